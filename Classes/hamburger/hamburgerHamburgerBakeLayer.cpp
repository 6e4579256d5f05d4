/*
 * Drives the oil and stove part of the frying step and sets up the state that the patty cycle
 * uses. The oil bottle flies in, is poured by startFall, and its fall end unlocks the stove; a
 * touch on the stove then starts the cycle through showGetPlate. friedCount and pattyHome are set
 * in init and read throughout that cycle. Leaving goes through the ad curtain, which opens the
 * next step by name.
 */
#include "hamburger/hamburgerHamburgerBakeLayer.h"

#include "common/AdLoadingLayerBase.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/component/DragFall.h"
#include "hamburger/hamburgerHamburgerFoodData.h"

REGISTER_SCREEN(hamburgerHamburgerBakeLayer);

namespace {

}  // namespace

bool hamburgerHamburgerBakeLayer::init() {
    if (!initMakeStep(sceneFile, hamburgerHamburgerFoodData::getMixPath(), {0.15f, 0.15f})) return false;
    thingWaves = {{"oil"}};
    addChild(studioLayer);
    friedCount = 0;
    if (eng::Node* sceneFinger = node("finger")) finger = sceneFinger;
    for (const char* name : {"bowl", "pot_meat", "getPlate", "putPlate", "meat0", "meat1", "meat2"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    for (const auto& wave : thingWaves)
        for (const std::string& name : wave)
            if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    if (eng::Node* pan = node("bowl")) {
        // Gives the children z-orders 0, 1, 2 and so on in their present order, so no two share a
        // layer. The loop runs over a copy of the list, which keeps it independent of reordering
        // in the pan.
        const std::vector<eng::Node*> children = pan->getChildren();
        for (size_t i = 0; i < children.size(); ++i) children[i]->setLocalZOrder(static_cast<int>(i));
    }
    // Taken before anything moves the patty; the shaking and serving code puts it back to this
    // spot.
    if (eng::Node* patty = node("pot_meat")) pattyHome = patty->getPosition();
    // The stove stays locked until the oil is in the pan; fallEnd unlocks it.
    if (auto* stove = dynamic_cast<eng::ui::Widget*>(node("btn"))) stove->setEnabled(false);
    return true;
}

void hamburgerHamburgerBakeLayer::onEnterTransitionDidFinish() {
    enterMakeStep();
    hamburger::bringFirstWave(thingWaves, hamburger::showThingOf(this));
}

void hamburgerHamburgerBakeLayer::showThing(const std::string& name, float delay, ActionHelper::ShowDirection dir) {
    eng::Node* item = node(name);
    DragFall* fall = prepareThing(item, true);
    if (!fall) return;
    // The single wave holds only oil, so the bottle's landing is what brings up the add prompt.
    const bool lastOfFirstWave = name == thingWaves.front().back();
    ActionHelper::delayFunc(delay, this, [this, item, fall, dir, lastOfFirstWave] {
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/ingredients_fly_in.mp3");
        ActionHelper::showRote(item, item->getPosition(), dir, [this, fall, lastOfFirstWave] {
            fall->setEnabled(true);
            if (lastOfFirstWave) showAddPrompt();
        });
        item->setVisible(true);
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    });
}

void hamburgerHamburgerBakeLayer::startFall(ZRComponent* component, OperateListner* listener) {
    BaseMakeLayer::startFall(component, listener);
    auto* fall = dynamic_cast<DragFall*>(component);
    eng::Node* bottle = fall ? fall->getOwner() : nullptr;
    if (!bottle) return;
    studioLayer->changeNode("oilInner", "Hamburger/PNG/hamburger_5/oil_fall.png");
    // The clipping follows changeNode, so it is applied to the falling-oil picture and not to the
    // one it replaces.
    changeNodeToClipping({"oilInner"});
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/add water.mp3");
    eng::Node* inPan = node(bottle->getName() + "Inbowl");
    if (!inPan) return;
    inPan->setVisible(true);
    eng::RefPtr<eng::Node> inner(bottle->findChild("inner"));
    eng::RefPtr<eng::Node> held(bottle);
    // These references keep the bottle, its content and its component alive for the whole sequence
    // of about 3.9 s: 0.4 s wait, 2.2 s spreading and 1.3 s for the last drops before the end
    // event.
    eng::RefPtr<DragFall> pour(fall);
    inPan->runAction(eng::Sequence::create(
        eng::CallFunc::create([inner] {
            if (inner)
                inner->runAction(eng::Spawn::create(
                    eng::Sequence::create(eng::MoveBy::create(2.4f, {-15, -74}), eng::Hide::create()),
                    eng::RotateTo::create(2.4f, 7)));
            setEventsOn(false);
        }),
        eng::DelayTime::create(0.4f),
        eng::Spawn::create(eng::FadeTo::create(2.2f, 255), eng::ScaleTo::create(2.2f, 1.0f)),
        eng::CallFunc::create([held] {
            if (auto* particles = dynamic_cast<eng::ParticleSystem*>(held->getChildByName("particle")))
                particles->stopSystem();
        }),
        eng::DelayTime::create(1.3f), eng::CallFunc::create([pour] { pour->dispatcherEvent(FallThingfallEnd); })));
}

void hamburgerHamburgerBakeLayer::fallEnd(ZRComponent* component, OperateListner* listener) {
    hamburger::bringNextWave(thingWaves, fallCount, hamburger::showThingOf(this));
    BaseMakeLayer::fallEnd(component, listener);
    hideThing(component->getOwner(), 0.6f);
    auto* stove = dynamic_cast<eng::ui::Widget*>(node("btn"));
    if (!stove) return;
    stove->setEnabled(true);
    pointAt(stove);
}

void hamburgerHamburgerBakeLayer::pointAt(eng::Node* target) {
    if (!finger || !target) return;
    // An earlier pulse or glide still running on the finger would fight with the new position, so
    // it is stopped first.
    finger->stopAllActions();
    finger->setPosition(hamburger::onCentreOf(finger, target));
    finger->runAction(hamburger::fingerPulse());
    finger->setVisible(true);
}

void hamburgerHamburgerBakeLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget || widget->getName() != "btn") return;
    // Makes the stove a one-time switch; another touch would start the patty cycle a second time.
    widget->setTouchEnabled(false);
    stopPrompt();  // the finger that pulsed on the stove
    if (auto* smoke = dynamic_cast<eng::ParticleSystem*>(node("smoke"))) smoke->resetSystem();
    showGetPlate();
}

void hamburgerHamburgerBakeLayer::leave() {
    // The callback captures nothing, so it does not depend on this layer still existing when the
    // curtain calls it.
    AdLoadingLayerBase::leaveThroughCurtain([] {
        openLayer("hamburgerHamburgerBakeLayer", nextStep, {SceneEntrance::PageTurn, pageTurnSeconds});
    });
}
