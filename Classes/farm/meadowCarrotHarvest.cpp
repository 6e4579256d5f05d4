// Growth, harvest and the end of the farm: a watered plot grows its crop for 20 s, the child pulls
// the ripe crop into the basket, and the next button leaves for the fries step or the map.
#include "common/AdLoadingLayerBase.h"
#include "common/LoadingTo.h"
#include "common/OpenLayer.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TimerChangeComponent.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/meadowCarrotLayer.h"
#include "farm/meadowFarmHelp.h"
#include "shell/TipManager.h"

namespace {
constexpr const char* kFriesStep = "frenchFriesStep1Layer";
constexpr const char* kMap = "MapLayer";
// Tints the plot grey as its crop leaves, which sets it apart from plots still in use.
const eng::Color3B kHarvestedPlot{180, 180, 180};

void openThroughWhite(const char* className) {
    openLayer("meadowCarrotLayer", className, {SceneEntrance::Fade, meadowCarrotLayer::fadeSeconds});
}
}  // namespace

// Starts the growth of a watered plot. The bar and the crop run side by side over growSeconds, so
// the bar is full when ripen is called. Without a crop the bar still fills, but nothing ripens.
void meadowCarrotLayer::progressFood(eng::Node* plot) {
    if (!plot) return;
    if (eng::Node* barBg = plot->findChild("progressBarBg")) {
        barBg->setVisible(true);
        if (auto* bar = dynamic_cast<eng::ui::LoadingBar*>(barBg->findChild("LoadingBar"))) {
            bar->setPercent(0);
            bar->runAction(LoadingTo::create(growSeconds, 100.0f));
        }
    }
    eng::Node* crop = plot->getChildByName("seed");
    if (!crop) return;
    crop->stopAllActions();
    if (auto* timer = eng::create<TimerChangeComponent>()) {
        timer->setDelayPerUnit(growFrameSeconds);
        timer->setFrameFile(growthFrames(_isPotato));
        crop->addComponent(timer);
        // The throw in pour left the seed at a random angle; the sprouts have to stand upright.
        crop->setRotation(0);
        timer->start();
    }
    // The crop rises by 25 during the second growFrameSeconds: the wait takes one such span and
    // the move another.
    ActionHelper::delayFunc(growFrameSeconds, crop, [crop] {
        crop->runAction(eng::MoveBy::create(growFrameSeconds, {0, 25}));
    });
    ActionHelper::delayFunc(growSeconds, crop, [this, plot, crop] { ripen(plot, crop); });
}

// Celebrates a grown crop and brings in the basket if it is still hidden, so later crops find it
// in place. The crop cannot be pulled yet; that begins with ripe.
void meadowCarrotLayer::ripen(eng::Node* plot, eng::Node* crop) {
    eng::Node* basket = node("basket");
    if (basket && !basket->isVisible()) {
        basket->setVisible(true);
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
        ActionHelper::showEaseElastic(basket, basket->getPosition(), ActionHelper::kShowFromLeft, nullptr, 0.9f);
    }
    // The stretch and settle below take 0.3 s and 0.6 s, so they are over before ripe changes the
    // picture and the rotation at 1 s.
    ActionHelper::delayFunc(1.0f, this, [this, plot, crop] { ripe(plot, crop); });
    crop->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.0f, 1.2f),
                                          eng::EaseBackOut::create(eng::ScaleTo::create(0.6f, 1.0f))));
    addParticle(crop->convertToWorldSpace(farm::middleOf(crop)));
}

// Turns the grown plant into a crop that can be pulled. The last entry of growthFrames is the ripe
// picture, so that list must keep it at the end.
void meadowCarrotLayer::ripe(eng::Node* plot, eng::Node* crop) {
    if (eng::Node* barBg = plot->findChild("progressBarBg")) barBg->setVisible(false);
    for (eng::Node* child : crop->getChildren()) child->setVisible(false);
    farm::showPicture(crop, growthFrames(_isPotato).back());
    crop->setOpacity(255);
    crop->setRotation(static_cast<float>(std::rand() % 360));
    // The grip is added only now, so a touch on a growing plant cannot start the harvest.
    if (auto* grip = eng::create<TouchNodeComponent>()) {
        crop->addComponent(grip);
        grip->addListners(ComponentTouchMove,
                          [this, plot, crop](ZRComponent* component, OperateListner*) { pull(plot, crop, component); });
    }
    stopPrompt();
    // Shows the pull by moving the finger from the crop's middle 150 upwards. The start is
    // converted first, since the crop and the finger can have different parents.
    if (finger) {
        const eng::Vec2 at = NodalHelper::getNodePosLocation(finger, crop->convertToWorldSpace(farm::middleOf(crop)));
        finger->setPosition(at);
        ActionHelper::runMoveHideAction(finger, at, at + eng::Vec2(0, 150), 0.8f);
    }
}

void meadowCarrotLayer::pull(eng::Node* plot, eng::Node* crop, ZRComponent* grip) {
    // Move events keep coming during one drag. Without this, a single drag could start several
    // pulls and count the same crop more than once.
    grip->setEnabled(false);
    stopPrompt();
    // The pull's later steps run on the layer: the crop's growth timer stops every action of the
    // crop when its last picture comes, and the crop must still reach the basket.
    ActionHelper::delayFunc(0.4f, this, [crop] {
        // At 0.4 s the 0.8 s jump is at its top. Raising the crop there from order 2 to 4 brings
        // it in front of the rim, which has order 3, as if it came out of the soil.
        if (crop->getParent()) crop->getParent()->reorderChild(crop, 4);
    });
    crop->runAction(eng::JumpTo::create(0.8f, crop->getPosition() + eng::Vec2(0, 20), 60, 1));
    // The squash and the bounce take 0.3 s and 0.5 s, as long as the jump. The last scale action
    // starts after the landing.
    crop->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.0f, 0.8f),
                                          eng::EaseBounceOut::create(eng::ScaleTo::create(0.5f, 1.0f)),
                                          ActionHelper::getScaleBtnAction()));
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/lachang.mp3");
    ActionHelper::delayFunc(1.5f, this, [this, plot, crop] { flight(plot, crop); });
}

// Sends a copy of the crop to the basket. The copy is a child of the layer at the top order, so
// the plot's own layering cannot cover it on the way.
void meadowCarrotLayer::flight(eng::Node* plot, eng::Node* crop) {
    plot->setColor(kHarvestedPlot);
    eng::Node* slot = node(farm::numbered(_isPotato ? "potato1_%d" : "tomato1_%d", _harvestCount));
    auto* picture = dynamic_cast<eng::Sprite*>(crop);
    eng::Sprite* flyer = picture ? eng::Sprite::createWithSpriteFrame(picture->getSpriteFrame()) : nullptr;
    // The crop is shrunk to nothing and not removed; from here the flyer stands in for it.
    crop->setScale(0);
    // Without a picture there is nothing to fly, but the crop must still be counted, or the
    // harvest would never reach plotCount.
    if (!flyer) {
        arrival(slot);
        return;
    }
    addChild(flyer, ZOrder::top);
    flyer->setPosition(NodalHelper::getLocationPosByOtherNode(flyer, crop));
    // If the basket has no slot for this crop, the flyer stays where it is and fades out there.
    const eng::Vec2 into = slot ? NodalHelper::getLocationPosByOtherNode(flyer, slot) : flyer->getPosition();
    // Growing and hopping take 1 s, the move 1 s and the fade 0.05 s, so the crop is counted 2.05
    // s after the flight begins.
    flyer->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpBy::create(1.0f, {0, 0}, 150, 1), eng::ScaleTo::create(1.0f, 2.0f)),
        eng::MoveTo::create(1.0f, into), eng::FadeOut::create(0.05f),
        eng::CallFunc::create([this, slot] { arrival(slot); })));
}

// Counts a crop once it is in the basket. Testing for equality makes each milestone fire on one
// arrival: the next button at nextAfterHarvest, the closing scene at plotCount.
void meadowCarrotLayer::arrival(eng::Node* slot) {
    TipManager::getInstance()->playEffect();
    if (slot) slot->setVisible(true);
    ++_harvestCount;
    if (_harvestCount == nextAfterHarvest) showNext();
    if (_harvestCount != plotCount) return;
    if (eng::Node* basket = node("basket")) {
        const eng::Vec2 middle = NodalHelper::getNodePosLocation(basket, convertToWorldSpace(farm::middleOf(this)));
        basket->runAction(
            eng::Sequence::create(eng::MoveTo::create(1.0f, middle), eng::CallFunc::create([this] { finishBurst(); })));
    }
    // The basket needs 1 s to reach the middle, which leaves 1 s for the burst before the next
    // button is called for.
    ActionHelper::delayFunc(2.0f, this, [this] { backFood(nullptr); });
}

void meadowCarrotLayer::finishBurst() {
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("particles/finish.plist")) {
        burst->setPosition(farm::middleOf(this));
        addChild(burst, ZOrder::top);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/done.mp3");
}

// Can be reached twice, from arrival and from backFood. While the button is on screen the second
// call does nothing; if a tap has hidden it, the button comes back.
void meadowCarrotLayer::showNext() {
    eng::Node* next = node("btn_next");
    if (!next || next->isVisible()) return;
    next->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    ActionHelper::showEaseElastic(next, next->getPosition(), ActionHelper::kShowFromRight, nullptr, 0.9f);
}

void meadowCarrotLayer::backFood(eng::Node*) {
    // Lets the closing call through once; repeats end here.
    if (_nextShown) return;
    _nextShown = true;
    showNext();
}

// Clears the farm away and shows the award. touchEnd takes this way for potatoes while getIsDone
// is false; otherwise it goes straight to gotonext.
void meadowCarrotLayer::showtomato() {
    if (eng::Node* basket = node("basket")) basket->runAction(eng::MoveBy::create(1.0f, {1000, 0}));
    for (const char* name : {"shovel", "seedbag", "wateringcan", "ScrollView"})
        if (eng::Node* away = node(name)) away->runAction(eng::FadeOut::create(0.5f));
    eng::Node* award = node("award");
    // Without the award picture its callbacks would never run, so the screen moves on at once.
    if (!award) {
        gotonext();
        return;
    }
    award->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    ActionHelper::showEaseElastic(
        award, award->getPosition(), ActionHelper::kShowFromTop,
        [this, award] {
            if (eng::Node* glow = node("light_reward")) {
                glow->setVisible(true);
                glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 30.0f)));
            }
            for (int i = 0; i <= 6; ++i) {
                eng::Node* packet = node(farm::numbered("tomato0_%d", i));
                if (!packet) continue;
                packet->setVisible(true);
                packet->setOpacity(0);
                // Packets start 0.4 s apart. The last, index 6, waits 2.4 s, then fades in for
                // 0.25 s and jumps for 0.5 s, landing at 3.15 s.
                packet->runAction(eng::Sequence::create(eng::DelayTime::create(i * 0.4f), eng::FadeIn::create(0.25f),
                                                        eng::JumpTo::create(0.5f, farm::middleOf(award), 100, 1),
                                                        eng::CallFunc::create([this, i] { packetLanded(i); })));
            }
        },
        0.9f);
}

// Hides the packet that has landed and lets the award picture swell briefly. The packet with index
// 6 also carries the ending, so the steps after the index check run once.
void meadowCarrotLayer::packetLanded(int index) {
    if (eng::Node* packet = node(farm::numbered("tomato0_%d", index))) packet->setVisible(false);
    if (eng::Node* packetPicture = node("award_0"))
        packetPicture->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.25f, 1.1f), eng::ScaleTo::create(0.25f, 1.0f)));
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/choose.mp3");
    if (index != 6) return;
    farm::showPicture(node("award"), "meadow/PNG/carrot_1/Tomato_seeds0.png");
    farm::showPicture(node("award_0"), "meadow/PNG/carrot_1/Tomato_seeds0.png");
    finishBurst();
    // Leaves time for the burst; gotonext then adds leaveDelay on top of these 3.5 s.
    ActionHelper::delayFunc(3.5f, this, [this] { gotonext(); });
}

void meadowCarrotLayer::gotonext() {
    ActionHelper::delayFunc(leaveDelay, this, [this] { leave(); });
}

// Chooses the next screen: the map when getIsDone is true, otherwise the fries step behind the
// curtain.
void meadowCarrotLayer::leave() {
    // A second ending (the next button is back once the ninth crop lands) would otherwise put up a
    // second curtain, or open the next screen again, while the first leave is under way.
    if (_leaving) return;
    // Set before either screen is opened, so a second delayed call already finds it.
    _leaving = true;
    if (meadowFoodData::getIsDone()) {
        openThroughWhite(kMap);
        return;
    }
    AdLoadingLayerBase::leaveThroughCurtain([] { openThroughWhite(kFriesStep); });
}
