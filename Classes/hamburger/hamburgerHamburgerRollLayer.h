#pragma once
// Patty rolling: three balls of minced meat, one after another, turn through four pictures into
// patties while the child's finger moves over them (a resting or lifted finger pauses the rolling;
// the ball itself never moves); then the patties jump to three spots and the frying step follows.
#include <string>
#include <vector>

#include "common/BaseStepLayer.h"

class OperateListner;
class ZRComponent;

class hamburgerHamburgerRollLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(hamburgerHamburgerRollLayer)
public:
    static inline const std::string sceneFile = "Hamburger/RollLayer.csb";
    static constexpr int ballCount = 3;
    static constexpr float secondsPerPicture = 1.8f;
    static constexpr float finishDelay = 1.8f;
    static constexpr float pageTurnSeconds = 1.8f;

    ENG_CREATE_FUNC(hamburgerHamburgerRollLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget*) override {}

    void showMeat();
    void timerEnd(ZRComponent* component, OperateListner* listener);
    // The four pictures of a ball becoming a patty, for the chosen meat.
    static std::vector<std::string> rollingPictures();

protected:
    hamburgerHamburgerRollLayer() = default;

private:
    void armBall(eng::Node* ball);
    void goOn();
    void toSpots();

    int rollIndex = 0;
};
