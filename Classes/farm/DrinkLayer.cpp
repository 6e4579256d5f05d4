/*
 * Lets the child choose one of the drinks at a machine and pours it into its cup. The work is a
 * chain of callbacks: the machine slides in, its spots become touchable, a tap flies the cup in,
 * showBowl raises the fill, and cupFull opens the decoration step. The drink's name is handed
 * along that chain and forms the names of the nodes and pictures used. _pourSoundId is shared by
 * showBowl, cupFull and the exit handler, so the pouring sound can be stopped from either end.
 */
#include "farm/DrinkLayer.h"

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/FillContainer.h"
#include "common/helper/NodalHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/DrinkNames.h"

REGISTER_SCREEN(DrinkLayer);

namespace {

std::string spotName(const std::string& drinkName) { return "machine_touch_" + drinkName; }

std::string streamPicture(const std::string& drinkName, int frame) {
    return "drink/fall/" + drinkName + std::to_string(frame) + ".png";
}

eng::Animation::Frame showPicture(const std::string& picture) {
    // The picture's name is captured by value because the frame runs later, when the string passed
    // in may be gone. A target that is not a sprite is left alone.
    return [picture](eng::Node* target) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(target)) sprite->setTexture(picture);
    };
}
}  // namespace

bool DrinkLayer::init() {
    if (!BaseStepLayer::init()) return false;
    leaveCornerButtonsAsPlaced();
    _pourSoundId = -1;
    studioLayer = StudioLayer::create(sceneFile);
    // Without the scene the step cannot open, so init fails; a missing finger, cup or machine is
    // only passed over.
    if (!studioLayer) return false;
    addChild(studioLayer, ZOrder::studioLayer);
    if (eng::Node* sceneFinger = node("finger")) {
        finger = sceneFinger;
        finger->setLocalZOrder(ZOrder::top);
    }
    for (const char* drinkName : drink::names)
        if (eng::Node* cup = node(drinkName)) cup->setVisible(false);
    if (eng::Node* machine = node("drink_machine")) machine->setVisible(false);
    return true;
}

void DrinkLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    // Waiting for the transition to finish keeps the machine's slide from playing while the
    // previous scene is still fading.
    ActionHelper::delayFunc(showDelay, this, [this] { showUI(); });
}

void DrinkLayer::onExitTransitionDidStart() {
    // A pour cut short by leaving must not go on sounding in the next scene.
    SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(_pourSoundId);
    BaseStepLayer::onExitTransitionDidStart();
}

void DrinkLayer::showUI() {
    eng::Node* machine = node("drink_machine");
    if (!machine) return;
    machine->setVisible(true);
    // The spots get their touch components only when the slide has ended, so the machine cannot be
    // tapped while it moves. The finger turns 10 degrees and back in 1 s, ending each round at the
    // angle it began with.
    ActionHelper::showEaseElastic(
        machine, machine->getPosition(), ActionHelper::kShowFromLeft,
        [this, machine] {
            if (finger) {
                finger->setPosition(NodalHelper::getLocationPosByOtherNode(finger, machine) -
                                    eng::Vec2(0, fingerBelowMachine));
                finger->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::RotateBy::create(0.5f, 10), eng::RotateBy::create(0.5f, -10))));
            }
            addOneCompoent();
        },
        machineSlide);
}

void DrinkLayer::addOneCompoent() {
    for (const char* drinkName : drink::names) {
        eng::Node* spot = node(spotName(drinkName));
        auto* tap = spot ? eng::create<TouchNodeComponent>() : nullptr;
        // A drink whose spot is not in the scene is skipped, and the others still work.
        if (!tap) continue;
        spot->addComponent(tap);
        tap->setEnabled(true);
        const std::string name = drinkName;
        tap->addListners(ComponentTouchBegan,
                         [this, name, spot](ZRComponent*, OperateListner*) { tapped(name, spot); });
    }
}

void DrinkLayer::tapped(const std::string& drinkName, eng::Node* spot) {
    stopPrompt();
    // Every spot goes quiet at once, so one drink is poured and no other.
    for (const char* each : drink::names) {
        eng::Node* other = node(spotName(each));
        if (auto* tap = other ? dynamic_cast<ZRComponent*>(other->getComponent("TouchNodeComponent")) : nullptr)
            tap->setEnabled(false);
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/choose.mp3");
    }
    if (eng::Node* star = node("cicleStar")) star->setPosition(NodalHelper::getLocationPosByOtherNode(star, spot));
    if (auto* lit = dynamic_cast<eng::Sprite*>(spot)) lit->setTexture(tappedPicture);
    eng::Node* cup = node(drinkName);
    if (!cup) return;
    cup->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    // The cup flies in from the left to the place it already has, and pouring starts only when it
    // is there.
    ActionHelper::showBezier(
        cup, cup->getPosition(), ActionHelper::kShowFromLeft, [this, drinkName] { showBowl(drinkName); }, cupFlight);
}

void DrinkLayer::showBowl(const std::string& drinkName) {
    eng::Node* cup = node(drinkName);
    if (!cup) return;
    eng::Node* stream = node(drink::part(drinkName, "_fall"));
    if (stream) {
        stream->setVisible(true);
        stream->runAction(eng::Animate::create(eng::Animation::create(
            {showPicture(streamPicture(drinkName, 0)), showPicture(streamPicture(drinkName, 1))}, streamFrame)));
    }
    // The rim goes in front so that the rising drink is seen behind the cup's edge.
    if (eng::Node* rim = node(drink::part(drinkName, "_up"))) rim->setLocalZOrder(ZOrder::front);
    const FillContainer fill = FillContainer::build(cup, node(drink::part(drinkName, "_in")));
    eng::ActionInterval* rise = fill.rise(pourSeconds);
    _pourSoundId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/add water.mp3");
    // DrinkDecLayer reads this name in its init to find the cup to decorate, so it has to be
    // stored before cupFull opens that step.
    meadowFoodData::setSelectGameName(drinkName);
    if (!rise) return;
    // Here the stencil moves and uncovers the drink, whereas the drinking step moves the content
    // itself. cupFull is tied to the end of this action, so the stream and its sound last exactly
    // as long as the rise.
    fill.stencil->runAction(
        eng::Sequence::create(rise, eng::CallFunc::create([this, drinkName] { cupFull(drinkName); })));
}

void DrinkLayer::cupFull(const std::string& drinkName) {
    if (eng::Node* stream = node(drink::part(drinkName, "_fall"))) stream->setVisible(false);
    SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(_pourSoundId);
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("particles/finish.plist")) {
        burst->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(burst, ZOrder::top);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/done.mp3");
    // The wait leaves time for the burst and the sound before the white fade. The callback
    // captures nothing, since the next step learns the drink from meadowFoodData.
    ActionHelper::delayFunc(leaveDelay, this, [] {
        openLayer("DrinkLayer", "DrinkDecLayer", {SceneEntrance::Fade, fadeSeconds, eng::Color3B::WHITE});
    });
}
