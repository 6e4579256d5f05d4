#pragma once
// The patty mixture: eight ingredients in four waves of two, dragged to the bowl and poured (most
// by tilting the device, the egg by a tap that cracks it), then stirred with the spoon; then the
// patty rolling step. Only the class registry names this step; the meat choice opens it.
#include <string>

#include "common/BaseMakeLayer.h"
#include "hamburger/hamburgerStepHelp.h"

class DragFall;

class hamburgerHamburgerAddIngredients : public BaseMakeLayer {
    DYN_DECLARE_CLASS(hamburgerHamburgerAddIngredients)
public:
    static inline const std::string sceneFile = "Hamburger/AddIngredients.csb";
    static inline const std::string eggSheet = "hamburger/Hamburger/PNG/hamburger_2/Plist.plist";
    static constexpr int plateShrinkTag = 10;
    static constexpr float finishDelay = 1.8f;
    static constexpr float pageTurnSeconds = 1.8f;

    ENG_CREATE_FUNC(hamburgerHamburgerAddIngredients)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget*) override {}
    void startFall(ZRComponent* component, OperateListner* listener) override;
    void fallEnd(ZRComponent* component, OperateListner* listener) override;
    void mixEnd(ZRComponent* component, OperateListner* listener) override;
    void showSpoon() override;

    void showThing(const std::string& name, float delay, ActionHelper::ShowDirection dir);

protected:
    hamburgerHamburgerAddIngredients() = default;

private:
    void waitForEggTap(DragFall* fall);
    void crackEgg(DragFall* fall, ZRComponent* tap);
    // The first step of every pour visual: the content drains from the ingredient, input goes off.
    eng::FiniteTimeAction* drainStart(eng::Node* item);

    hamburger::Waves thingWaves;
};
