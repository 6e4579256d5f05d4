#pragma once
// What the two eating steps share: the eat-again button's place, the cheering counter, the end
// buttons' entrance and the photo of the screen that opens the album pop-up.
#include <string>

#include "common/BaseStepLayer.h"

class BaseEatLayer : public BaseStepLayer {
public:
    static inline const std::string cameraSound = "sound/camera.mp3";
    static inline const std::string popUpSound = "sound/general/pop_up_open.mp3";
    static constexpr int albumZOrder = 30;

    // Draws the screen without "uiLayer" and shows it in the album pop-up, above the step.
    void saveAbumle();
    void playVoice();

protected:
    BaseEatLayer() = default;
    // "btn_next" in from the right; "eat_again" in from the top to `againPos` unless it is up
    // already. True when "eat_again" came in.
    bool bringInEndButtons();

    eng::Vec2 againPos;
    int voiceCount = 1;
    std::string photoMask;  // the album pop-up's mask over the photo; empty for none
};
