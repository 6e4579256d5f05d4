/*
 * Shows the map with an ox walking to and fro, and turns a tap on a spot into the opening of its
 * station. init builds the scene with its windmills, ox and bubbles; showUI starts the walk and
 * the sounds after the transition and oxStartDelay. Walk and sound loops are all actions of
 * niuNode, so touchEnd ends them with one stopAllActions, and openStation calls showUI again if
 * nothing opens. acceptTaps is the gate: an accepted tap closes it, and it opens again at once for
 * a spot that is no station, otherwise when openStation runs.
 */
#include "shell/MapLayer.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "shell/MapStations.h"

REGISTER_SCREEN(MapLayer);

namespace {

constexpr float whiteFade = 0.8f;
const char* const mooSound = "sound/meadow/nainiu.mp3";
const char* const stepSound = "sound/zoulu.mp3";
const char* const birdSound = "sound/meadow/niao.mp3";

eng::CallFunc* play(const char* file) {
    return eng::CallFunc::create([file] { SingleInstance<SoundPlayer>::getInstance()->playEffect(file); });
}

// A constant turn of -40 to 40 degrees a second, drawn once per windmill.
float windmillStep() { return (static_cast<float>(std::rand()) / 2147483648.0f * 2 - 1) * 20; }

}  // namespace

bool MapLayer::init() {
    if (!BaseStepLayer::init()) return false;
    leaveCornerButtonsAsPlaced();
    acceptTaps = true;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer, ZOrder::studioLayer);
    if (eng::Node* mapFinger = studioLayer->findChild("finger")) {
        finger = mapFinger;
        finger->setLocalZOrder(ZOrder::top);
    }
    turnWindmills();
    niuNode = studioLayer->getNodeByName("niuNode");
    loadOx();
    bobBubbles();
    return true;
}

void MapLayer::turnWindmills() {
    for (const char* name : {"fan", "fan_0"}) {
        eng::Node* fan = studioLayer->getNodeByName(name);
        eng::Node* sails = fan ? fan->getChildByName("fan_in") : nullptr;
        // Drawn once, so each fan keeps its speed and direction. A rand() of 1610612736 gives
        // 0.75, then 0.5, then a step of 10 degrees each half second, or 20 a second.
        if (sails) sails->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, windmillStep())));
    }
}

void MapLayer::loadOx() {
    if (!niuNode) return;
    auto* factory = eng::SkeletonFactory::getInstance();
    // Loaded only if the factory doesn't hold "niu" yet, so a later map can reuse the data.
    if (!factory->getSkeletonData("niu")) factory->loadSkeletonData("acg/niu_ske.json", "niu");
    if (!factory->getTextureAtlasData("niu")) factory->loadTextureAtlasData("acg/niu_tex.json", "niu");
    oxDisplay = factory->buildArmatureDisplay("Armatureox", "niu");
    if (!oxDisplay) return;
    niuNode->addChild(oxDisplay);
    oxDisplay->setScale(0.3f);
    oxDisplay->getAnimation()->play("wake", 0);
}

void MapLayer::bobBubbles() {
    for (int i = 0; i < 4; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "bubble%d", i);
        eng::Node* group = studioLayer->getNodeByName(name);
        eng::Node* bubble = group ? group->getChildByName("bubble_2") : nullptr;
        if (!bubble) continue;
        // Odd bubbles swell to 1.1 and return to 1.0; even ones rise 15 and sink 15, which cancels
        // out, so the loop doesn't drift.
        eng::ActionInterval* there =
            i % 2 ? static_cast<eng::ActionInterval*>(eng::ScaleTo::create(1, 1.1f)) : eng::MoveBy::create(1, {0, 15});
        eng::ActionInterval* back =
            i % 2 ? static_cast<eng::ActionInterval*>(eng::ScaleTo::create(1, 1.0f)) : eng::MoveBy::create(1, {0, -15});
        bubble->runAction(eng::RepeatForever::create(eng::Sequence::create(there, back)));
    }
}

void MapLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    ActionHelper::delayFunc(oxStartDelay, this, [this] { showUI(); });
}

// Adds to whatever niuNode is running, so a second call needs the old actions gone; touchEnd
// clears them before openStation calls this again. In a pass the steps sound at 0, 0.66, 0.99 and
// 7.29 s, the bird at 0.99 s.
void MapLayer::showUI() {
    if (!niuNode) return;
    walkCycle();
    niuNode->runAction(eng::RepeatForever::create(eng::Sequence::create(play(mooSound), eng::DelayTime::create(7))));
    // One pass of footsteps lasts 7.29 s; the next pass opens with its own step at once.
    niuNode->runAction(eng::RepeatForever::create(
        eng::Sequence::create(play(stepSound), eng::DelayTime::create(0.33f), eng::DelayTime::create(0.33f),
                              play(stepSound), eng::DelayTime::create(0.33f), play(stepSound), play(birdSound),
                              eng::DelayTime::create(3.3f), eng::DelayTime::create(3.0f), play(stepSound))));
}

void MapLayer::walkCycle() {
    std::vector<eng::Vec2> outward;
    for (int i = 0; i < 6; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "pos%d", i);
        // Missing markers are skipped; with none at all the ox stays where it is, though showUI
        // still starts the sounds.
        if (eng::Node* marker = studioLayer->getNodeByName(name))
            outward.push_back(NodalHelper::getLocationPosByOtherNode(niuNode, marker));
    }
    if (outward.empty()) return;
    const std::vector<eng::Vec2> homeward(outward.rbegin(), outward.rend());
    niuNode->setScaleX(-1);
    eng::Node* ox = niuNode;
    niuNode->runAction(eng::Sequence::create(
        eng::CardinalSplineTo::create(walkLeg, outward, 0), eng::CallFunc::create([ox] { ox->setScaleX(1); }),
        eng::CardinalSplineTo::create(walkLeg, homeward, 0), eng::CallFunc::create([this, ox] {
            ox->setScaleX(1);
            // The next lap is set up from here rather than by RepeatForever, so the markers are
            // converted afresh; stopAllActions removes this call too and so ends the chain.
            walkCycle();
        })));
}

void MapLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget || !acceptTaps) return;
    acceptTaps = false;
    eng::log("%s", widget->getName().c_str());
    const MapStation* station = MapStations::find(widget->getName());
    // Every accepted tap bursts, sounds and stops the ox's walk and its sound loops; a spot that
    // is no station leaves the ox standing and the map open to the next tap.
    burstAt(widget);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(tapSound);
    if (niuNode) niuNode->stopAllActions();
    if (!station) {
        acceptTaps = true;
        return;
    }
    widget->setEnabled(false);
    // A negative crop leaves the stored choice alone; 1 sets potato and 0 clears it. Done now, so
    // the choice stands before the station is built.
    if (station->crop >= 0) meadowFoodData::setIsPotato(station->crop == 1);
    const std::string stationClass = station->stationClass;
    // Keeps the widget alive through stationDelay, as the callback uses it afterwards.
    eng::RefPtr<eng::ui::Widget> spot(widget);
    ActionHelper::delayFunc(stationDelay, this, [this, stationClass, spot] { openStation(stationClass, spot.get()); });
}

void MapLayer::burstAt(eng::ui::Widget* widget) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create(tapBurst);
    if (!burst) return;
    burst->setAutoRemoveOnFinish(true);  // one burst a tap must not pile up on a map left open
    studioLayer->addChild(burst);
    const eng::Size size = widget->getContentSize();
    // The widget may sit under another parent than the burst, so its centre, (40, 30) for an 80 by
    // 60 spot, goes through world space into studioLayer's.
    const eng::Vec2 world = widget->convertToWorldSpace({size.width / 2, size.height / 2});
    burst->setPosition(studioLayer->convertToNodeSpace(world));
    burst->resetSystem();
}

void MapLayer::openStation(const std::string& stationClass, eng::ui::Widget* spot) {
    acceptTaps = true;
    // The stations that run in a physics scene open with a cut, every other one through white.
    const SceneEntrance entrance =
        needsPhysicsScene(stationClass) ? SceneEntrance{} : SceneEntrance{SceneEntrance::Fade, whiteFade};
    // A station that opened leaves its spot disabled.
    if (openLayer("MapLayer", stationClass, entrance)) return;
    // Nothing opened: the spot takes taps again and the ox walks on.
    if (spot) spot->setEnabled(true);
    showUI();
}
