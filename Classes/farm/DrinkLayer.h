#pragma once
// The drink machine: it slides in with five taps; the first tap lights its tap, flies the cup of
// that drink in under it and pours the drink for 2 s, which becomes the chosen drink. 2.5 s after
// the cup is full the drink decoration step takes over.
#include <string>

#include "common/BaseStepLayer.h"

class DrinkLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(DrinkLayer)
public:
    static inline const std::string sceneFile = "DrinkLayer.csb";
    static inline const std::string tappedPicture = "drink/drink_machine2.png";
    static constexpr float showDelay = 0.1f;
    static constexpr float machineSlide = 0.9f;
    static constexpr float fingerBelowMachine = 130;
    static constexpr float cupFlight = 1.25f;
    static constexpr float streamFrame = 0.3f;
    static constexpr float pourSeconds = 2.0f;
    static constexpr float leaveDelay = 2.5f;
    static constexpr float fadeSeconds = 0.8f;

    ENG_CREATE_FUNC(DrinkLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void touchEnd(eng::ui::Widget*) override {}  // the machine has no buttons of its own

    void showUI();
    void addOneCompoent();
    void showBowl(const std::string& drinkName);

protected:
    DrinkLayer() = default;

private:
    void tapped(const std::string& drinkName, eng::Node* spot);
    void cupFull(const std::string& drinkName);

    int _pourSoundId = -1;
};
