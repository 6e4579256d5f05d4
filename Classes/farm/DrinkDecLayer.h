#pragma once
// The drink decoration and drinking step, the last of the first-play story: the poured cup jumps
// to the middle and gets its lid, the child picks a straw (or none) from a list, then drinks by
// holding a finger on the cup for 6 s in all. After the drink: drink again (a fresh copy of the
// step pushed over this one) or the next button, which ends the story behind the curtain and
// pushes the map over the root scene.
#include <string>

#include "common/BaseStepLayer.h"

class DrinkDecLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(DrinkDecLayer)
public:
    static inline const std::string sceneFile = "DrinkDecLayer.csb";
    static inline const eng::Color3B pushColour{47, 150, 180};  // what the pushed steps fade through
    static constexpr int strawCount = 15;
    static constexpr float jumpSeconds = 1.0f, jumpHeight = 100, lidPause = 1.0f, lidFlight = 1.25f;
    static constexpr float panelSlide = 0.9f;
    static constexpr float strawRise = 200, strawLeg = 0.5f;
    static constexpr float clickGuard = 1.0f;
    static constexpr float drinkSeconds = 6.0f;
    static constexpr float afterDrink = 2.5f;
    static constexpr float fadeSeconds = 0.8f;
    static constexpr int noSound = -1, cupEmpty = -11;  // values of the drinking sound's id

    ENG_CREATE_FUNC(DrinkDecLayer)
    bool init() override;
    void onExitTransitionDidStart() override;
    void touchEnd(eng::ui::Widget* widget) override;
    void stopPrompt() override { BaseStepLayer::stopPrompt(); }

    void showUI();
    void showDecBg(const std::string& prefix);
    void hideDecBg(const std::string& category);
    void selectedItemEvent(eng::Ref* sender, eng::ui::ListView::EventType type);
    void clickItemEvent(eng::ui::ListView* list, int index);
    static bool isContain(const std::string& name);
    void initDrink();
    void showTouchPrompt();

    static std::string strawPicture(int straw);  // the straw put on the cup, 0 to 14
    const std::string& drinkName() const { return _drinkName; }

protected:
    DrinkDecLayer() = default;

private:
    void lidOn(int drinkIndex);
    void strawLanded(eng::Sprite* flyer, int straw);
    void bringNextIn();
    void holdStarts();
    void holdEnds();
    void drinkFinished();
    void leave();
    void askReset();

    eng::ui::ListView* _listView = nullptr;
    bool _canClick = true;
    eng::Sprite* _selectMark = nullptr;
    std::string _drinkName;
    int _nextStep = 0;
    int _drinkSoundId = noSound;
    eng::Sprite* _drinkFill = nullptr;
    eng::Vec2 _panelPlace;  // the straw panel's place in the scene file, where it slides back to
};
