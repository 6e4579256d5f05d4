#pragma once
// Patty frying: oil poured into the pan by dragging the bottle over it and tilting the device,
// the stove switched on, then three patties, each dragged into the pan, fried 4 s, tapped to turn,
// fried 4 s more and served onto the plate. The served plate goes on, behind the ad curtain, to
// the bun cutting step.
#include <string>

#include "common/BaseMakeLayer.h"
#include "hamburger/hamburgerStepHelp.h"

class hamburgerHamburgerBakeLayer : public BaseMakeLayer {
    DYN_DECLARE_CLASS(hamburgerHamburgerBakeLayer)
public:
    static inline const std::string sceneFile = "Hamburger/BakeLayer.csb";
    static inline const std::string nextStep = "hamburgerCutHamburger";
    static inline const std::string turnedPatty = "hamburger/Hamburger/make0/pot_beef1.png";
    static constexpr int pattyCount = 3;
    static constexpr float fryingSeconds = 4;
    static constexpr float finishDelay = 1.8f;
    static constexpr float pageTurnSeconds = 1.8f;
    static constexpr int shakeTag = 31;

    ENG_CREATE_FUNC(hamburgerHamburgerBakeLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget* widget) override;
    void startFall(ZRComponent* component, OperateListner* listener) override;
    void fallEnd(ZRComponent* component, OperateListner* listener) override;

    void showThing(const std::string& name, float delay, ActionHelper::ShowDirection dir);
    void showGetPlate();
    void showPutPlate();
    void mvoeEnd(ZRComponent* component, OperateListner* listener);

protected:
    hamburgerHamburgerBakeLayer() = default;

private:
    void fry(eng::Node* patty);
    void turn(ZRComponent* tap);
    void serve(ZRComponent* drag);
    void served(eng::Node* patty, eng::Node* slot);
    void presentPlate(eng::Node* plate);
    void pointAt(eng::Node* target);
    void shake(eng::Node* patty);
    void stopShaking(eng::Node* patty);
    static void leave();

    hamburger::Waves thingWaves;
    int friedCount = 0;
    eng::Vec2 pattyHome;
};
