/*
 * Heats the oil, brings in the plate of raw sticks and lets the child carry it to the fryer and
 * tip it. Control passes along a chain of callbacks: the thermometer reaches its top and leaves,
 * the plate flies in and becomes draggable, its drop starts the tilt, and the tilt sends the
 * sticks sliding into dropStick. Each component is added when its stage begins and disabled when
 * it ends, so a gesture can't set off a stage out of turn. The frying sound's id is shared state,
 * with -1 for no sound.
 */
#include "french/frenchFriesStep2Layer.h"

#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchAccleRoteComponent.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/ZRRect.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "eng.h"
#include "french/frenchHelp.h"
#include "french/frenchStepScene.h"

REGISTER_SCREEN(frenchFriesStep2Layer);

namespace {
// Where the falling sticks come to rest, in the space of "fries".
const eng::Vec2 kLandingPoints[frenchFriesStep2Layer::landingPointCount] = {
    {62, 42}, {64, 99}, {137, 165}, {190, 122}, {188, 68}, {197, 12}, {346, 47}, {326, 97}, {298, 154},
};
}  // namespace

// Sticks walk through the table backwards: stick 1 gets point 8, stick 8 gets point 1, stick 9
// gets point 0. Stick 10 begins again at point 8, so sticks nine apart share a landing point.
eng::Vec2 frenchFriesStep2Layer::landingPoint(int number) {
    // Every ninth stick would count one past the table; point 0 is the one no other stick takes.
    return kLandingPoints[(landingPointCount - number % landingPointCount) % landingPointCount];
}

bool frenchFriesStep2Layer::init() {
    if (!BaseStepLayer::init()) return false;
    // Armed from the start; a first downward pull on the colander clears it.
    failArmed = true;
    temperature = 0;
    return french::loadStepScene(this, sceneFile,
                                 {"fries", "fries1", "fries2", "fries3", "fries4", "fries5", "oil_plate", "plate",
                                  "incline", "thermometer", "smoke", "particle"});
}

void frenchFriesStep2Layer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    eng::Device::setAccelerometerEnabled(true);
    ActionHelper::delayFunc(0.1f, this, [this] { showThermometer(); });
}

void frenchFriesStep2Layer::onExit() {
    // A child who starts over with the fries in the oil takes no frying noise along.
    stopFryingLoop();
    BaseStepLayer::onExit();
}

// Can be called at any time and more than once: the id goes back to -1 after the stop, and a
// second call returns at once.
void frenchFriesStep2Layer::stopFryingLoop() {
    if (loopEffectId == -1) return;
    SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(loopEffectId);
    loopEffectId = -1;
}

void frenchFriesStep2Layer::showThermometer() {
    eng::Node* thermometer = node("thermometer");
    eng::Node* label = thermometer ? thermometer->getChildByName("text") : nullptr;
    if (!label) return;
    temperature = 0;
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    thermometer->setVisible(true);
    ActionHelper::showBezier(
        thermometer, thermometer->getPosition(), ActionHelper::kShowFromRight,
        [this, label] {
            // The ticking runs on the label rather than on the thermometer, so heatTick can stop
            // it with stopAllActions and leave the thermometer's own actions alone.
            label->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(0.01f), eng::CallFunc::create([this, label] { heatTick(label); }))));
        },
        1.25f);
}

// One tick of heating. A label that isn't a Text shows no numbers, but the temperature still
// climbs and the step goes on.
void frenchFriesStep2Layer::heatTick(eng::Node* label) {
    auto* text = dynamic_cast<eng::ui::Text*>(label);
    temperature += heatStep;
    // Testing for equality starts the oil's particles on a single tick. The temperature climbs
    // from 0 in steps of heatStep, so particleTemperature must be a multiple of that step or it is
    // skipped over.
    if (temperature == particleTemperature)
        if (auto* oil = dynamic_cast<eng::ParticleSystem*>(node("particle"))) {
            oil->setVisible(true);
            oil->resetSystem();
        }
    if (temperature < hottest) {
        if (text) text->setString(french::numbered("%d", temperature));
        return;
    }
    // Writes the limit itself, as the last step may overshoot: with a step of 3 and a limit of
    // 100, the tick after 99 gives 102 but the label reads 100.
    if (text) text->setString(std::to_string(hottest));
    // Without this, every later tick would send the thermometer away again and call showUI once
    // more.
    label->stopAllActions();
    if (eng::Node* thermometer = node("thermometer"))
        thermometer->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f),
                                                     eng::MoveBy::create(1.0f, {1000, 400}),
                                                     eng::CallFunc::create([this] { showUI(); })));
}

void frenchFriesStep2Layer::showUI() {
    eng::Node* plate = node("plate");
    if (!plate) return;
    plate->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        plate, plate->getPosition(), ActionHelper::kShowFromRight,
        [this, plate] {
            if (eng::Node* fries = node("fries"); fries && finger)
                ActionHelper::runMoveHideAction(finger, french::centreFor(finger, plate),
                                                french::centreFor(finger, fries), 0.8f);
            // The drag is added on arrival, so the plate can't be caught in flight. The finger's
            // hint is optional and doesn't hold this up.
            addCompoent();
        },
        1.25f);
}

void frenchFriesStep2Layer::addCompoent() {
    eng::Node* plate = node("plate");
    eng::Node* fries = node("fries");
    auto* drag = eng::create<TouchMoveComponent>();
    if (!plate || !fries || !drag) return;
    drag->setMoveType(0);
    drag->setBrintTop(true);
    // The drop target is the area of "fries" in world space, measured once when the drag is made.
    drag->setTarget(ZRRect::create(NodalHelper::getNodeRectInWorld(fries)));
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    drag->addListners(ComponentTouchEnd, [this](ZRComponent* c, OperateListner*) { plateOnFryer(c); });
    plate->addComponent(drag);
}

// The drag is switched off first, because the plate now moves by itself for a second and a touch
// would pull against it. The tilt is added after that move, so the plate can't be tipped before it
// stands over the oil.
void frenchFriesStep2Layer::plateOnFryer(ZRComponent* drag) {
    eng::log("ComponentTouchEnd");
    drag->setEnabled(false);
    eng::Node* plate = node("plate");
    eng::Node* spot = node("oil_plate");
    if (!plate || !spot) return;
    plate->runAction(eng::Sequence::create(
        eng::MoveTo::create(1.0f, NodalHelper::getLocationPosByOtherNode(plate, spot)),
        eng::CallFunc::create([this, plate] {
            if (eng::Node* hint = node("incline")) {
                hint->setVisible(true);
                hint->setLocalZOrder(ZOrder::top);
                hint->runAction(ActionHelper::createRoteAction(10, 0.18f));
            }
            auto* tilt = eng::create<TouchAccleRoteComponent>();
            if (!tilt) return;
            tilt->setEndRote(plateTilt);
            tilt->addListners(ACCLE_ROTE_END, [this](ZRComponent* c, OperateListner*) { plateTipped(c); });
            plate->addComponent(tilt);
        })));
}

// The plate slides 680 to the left over two seconds while the sticks leave it. The sound comes at
// 0.3 s, just ahead of the first stick at 0.5 s.
void frenchFriesStep2Layer::plateTipped(ZRComponent* tilt) {
    tilt->setEnabled(false);
    if (eng::Node* hint = node("incline")) hint->setVisible(false);
    eng::Node* plate = node("plate");
    if (!plate) return;
    plate->runAction(eng::Sequence::create(eng::MoveBy::create(1.0f, {-280, 0}), eng::MoveBy::create(1.0f, {-400, 0}),
                                           eng::DelayTime::create(0.25f), eng::Hide::create()));
    ActionHelper::delayFunc(0.3f, this, [] { SingleInstance<SoundPlayer>::getInstance()->playEffect(tipSound); });
    for (int i = 1; i <= stickCount; ++i) {
        eng::Node* stick = node(french::numbered("fries_%d", i));
        if (!stick) continue;
        // The slide's length depends on the number: stick 1 takes 0.1 s, stick 8 takes 0.8 s and
        // stick 9 none at all. The sticks therefore go over the edge between 0.5 and 1.3 s, a few
        // at a time, each keeping its own height until dropStick takes over.
        stick->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.5f),
                                  eng::MoveTo::create(float(i % 9) * 0.1f, {stickSlideX, stick->getPositionY()}),
                                  eng::CallFunc::create([this, i] { dropStick(i); })));
    }
}
