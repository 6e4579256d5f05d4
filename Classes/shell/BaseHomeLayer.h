#pragma once
// A home-screen base: the title buttons, the play continuation behind the ad curtain, and the
// back key's question whether to leave the game.
#include <string>

#include "common/BaseStepLayer.h"

class BaseHomeLayer : public BaseStepLayer {
public:
    static const std::string exitQuestion;
    static constexpr float exitDelay = 0.5f;

    void touchEnd(eng::ui::Widget* widget) override;
    bool onBack() override;  // always takes the key

    virtual void showAdsCallBack() = 0;
    virtual void playClick();

    std::string nextLayerName;
    std::string playSound = "sound/start.mp3";
    std::string privacyUrl = "https://www.example.com/privacy";

protected:
    BaseHomeLayer();
    // Opens the scene of nextLayerName with a white fade; runs when the curtain finishes.
    void homeContinuation();
    void askToLeave();
};
