#pragma once
// The second fries step: the thermometer counts the oil up to 375, the child drags the plate of
// sticks onto the fryer and tips it, the sticks fall into the oil and bubble, and once they are
// cooked the child must pull the colander down in time. In time, the fries go on to the box
// decoration behind the ad curtain; too late, they burn and the step starts again.
#include <string>

#include "common/BaseStepLayer.h"

class ZRComponent;

class frenchFriesStep2Layer : public BaseStepLayer {
    DYN_DECLARE_CLASS(frenchFriesStep2Layer)
public:
    static inline const std::string sceneFile = "french/FriesStep2Layer.csb";
    static inline const std::string nextStep = "frenchFriesDecLayer";
    static inline const std::string flyInSound = "sound/general/ingredients_fly_in.mp3";
    static inline const std::string tipSound = "sound/scrape_ice.mp3";
    static inline const std::string fryLoopSound = "sound/fry.mp3";
    static inline const std::string doneSound = "sound/done.mp3";
    static inline const std::string burntSound = "sound/fry failed.mp3";
    static inline const std::string bubblePicture = "png/3/bubble.png";
    static inline const std::string cookedPicture = "png/3/fries1.png";
    static inline const std::string burntPicture = "png/3/fries2.png";
    static inline const std::string colanderBurst = "particles/decorateParticle.plist";
    static constexpr int hottest = 375;
    static constexpr int heatStep = 3;
    static constexpr int particleTemperature = 189;
    static constexpr int stickCount = 45;
    static constexpr int landingPointCount = 9;
    static constexpr int bubbleCount = 100;
    static constexpr float stickSlideX = 378;
    static constexpr float plateTilt = 30;
    static constexpr float cookedAfter = 2.3f;
    static constexpr float colanderPromptAfter = 7.3f;
    static constexpr float burnAfterPrompt = 9.3f;
    static constexpr float pullToSucceed = 20;
    static constexpr float restartAfterBurn = 2.3f;
    static constexpr float fadeSeconds = 0.8f;

    ENG_CREATE_FUNC(frenchFriesStep2Layer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void touchEnd(eng::ui::Widget* widget) override {}  // no button of its own

    void showThermometer();
    void showUI();
    void addCompoent();
    void startbubble();

    // Where stick `number` (1 to 45) lands in the fryer, in the space of "fries".
    static eng::Vec2 landingPoint(int number);
    int getTemperature() const { return temperature; }

protected:
    frenchFriesStep2Layer() = default;

    void heatTick(eng::Node* label);
    void plateOnFryer(ZRComponent* drag);
    void plateTipped(ZRComponent* tilt);
    void dropStick(int number);
    void startFrying();
    void promptColander();
    void colanderMoved(eng::Node* colander);
    void succeed(eng::Node* colander);
    void failureCheck();
    void stopFryingLoop();

    int temperature = 0;
    bool failArmed = true;
    eng::Vec2 colanderStart;
};
