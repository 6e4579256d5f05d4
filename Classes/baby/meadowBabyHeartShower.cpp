// The heart shower that ends a room: six hearts jump out of "btn_heart", each waits for a tap,
// flies to the heart counter and is counted there.
#include "baby/meadowBabyCareLogic.h"
#include "baby/meadowBabyText.h"
#include "common/LoadingTo.h"
#include "common/SoundPlayer.h"
#include "common/component/ComponentEventKeys.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"

namespace {

// Heart i leaves after i * 0.35 seconds, so the sixth starts at 1.75 seconds, while the first is
// still in the air.
constexpr float kLaunchInterval = 0.35f;
constexpr float kJumpTime = 2.0f;
constexpr float kJumpHeight = 350;
constexpr float kFlightTime = 0.6f;
constexpr float kBarFillTime = 0.3f;
constexpr int kCounterParticleZOrder = 30;

// The hearts start in the middle of the heart button, or at the room's origin without one.
eng::Vec2 startPoint(StudioLayer* layer, eng::Node* heart) {
    eng::Vec2 world;
    if (eng::Node* button = layer->getNodeByName("btn_heart")) {
        const eng::Size size = button->getContentSize();
        // The middle is measured from the button's lower left corner, so the button's anchor point
        // plays no part.
        world = button->convertToWorldSpace({size.width / 2, size.height / 2});
    } else {
        eng::log("meadowBabyCareLogic: no \"btn_heart\" in the room; the hearts start at its origin");
        world = layer->convertToWorldSpace(eng::Vec2::ZERO);
    }
    // Positions are relative to the parent, so the world point is converted into the space of the
    // heart's own parent.
    return heart->getParent() ? heart->getParent()->convertToNodeSpace(world) : world;
}

// The callbacks below run on the heart, which lives in the room layer: while they can run, the
// layer is there. The rules are asked for afresh each time, since reset() may have replaced them.
void flyToCounter(StudioLayer* layer, eng::Node* heart, eng::Vec2 home) {
    // Ends the scaling started by waitForTap, which would otherwise go on during the flight.
    heart->stopAllActions();
    if (eng::Node* container = layer->getNodeByName("heartContainer")) container->setVisible(true);
    // Used as it is when the room has no counter: the heart then "flies" to its own place and
    // still lands, so the count stays complete.
    eng::Vec2 target = heart->getPosition();
    if (eng::Node* counter = layer->getNodeByName("pop_Text")) {
        const eng::Vec2 world = counter->convertToWorldSpaceAR(eng::Vec2::ZERO);
        target = heart->getParent() ? heart->getParent()->convertToNodeSpace(world) : world;
    } else {
        eng::log("meadowBabyCareLogic: no \"pop_Text\" in the room; the heart lands where it is");
    }
    heart->runAction(eng::Sequence::create(eng::MoveTo::create(kFlightTime, target), eng::CallFunc::create([=] {
                                               meadowBabyCareLogic::getInstance()->landHeart(layer, heart, home);
                                           })));
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
}

void waitForTap(StudioLayer* layer, eng::Node* heart, eng::Vec2 home) {
    heart->runAction(ActionHelper::createScaleAction());
    auto* tap = eng::create<TouchNodeComponent>();
    if (!tap) return;
    // A heart used in an earlier shower still carries its old touch component under this name; it
    // is taken off before the new one goes on.
    heart->removeComponent(tap->getName());
    tap->setSwallowTouches(true);
    heart->addComponent(tap);
    tap->addListners(ComponentTouchEnd, [layer, heart, home](ZRComponent* component, OperateListner*) {
        // One tap per heart: a second would land it twice and spoil the count of six. The
        // component is switched off, not removed, because it is still running this callback.
        component->setEnabled(false);
        flyToCounter(layer, heart, home);
    });
}

}  // namespace

void meadowBabyCareLogic::getHearts(StudioLayer* layer) {
    // Each shower counts from 0, since its end is recognised by the count being exactly
    // showerHearts.
    heartsCollected = 0;
    // Raised before any heart starts, so a step ended during the shower is parked by endOneStep.
    rewardShowing = true;
    if (!layer) eng::log("meadowBabyCareLogic: a heart shower without a room");
    for (int i = 0; i < showerHearts; ++i) {
        eng::Node* heart = layer ? layer->getNodeByName("gold" + std::to_string(i)) : nullptr;
        if (!heart) {
            // Counted as landed, so the shower still ends and the room's end can run.
            if (layer) eng::log("meadowBabyCareLogic: no \"gold%d\" in the room; it counts as landed", i);
            countLandedHeart();
            continue;
        }
        ActionHelper::delayFunc(i * kLaunchInterval, heart, [layer, heart, i] {
            meadowBabyCareLogic::getInstance()->launchHeart(layer, heart, i);
        });
    }
}

void meadowBabyCareLogic::launchHeart(StudioLayer* layer, eng::Node* heart, int index) {
    // The coin sound opens the shower once; the flying sound comes with every heart.
    if (index == 0) SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/coin.mp3");
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    // The place given in the room's layout is where the jump ends, so it is read before the heart
    // is moved to the button.
    const eng::Vec2 home = heart->getPosition();
    heart->setPosition(startPoint(layer, heart));
    heart->setScale(0.5f);
    heart->setVisible(true);
    heart->runAction(eng::JumpTo::create(kJumpTime, home, kJumpHeight, 1));
    // The negative width turns the heart over in mid-air and the second half turns it back. Both
    // halves add up to kJumpTime, so the wait for a tap begins when the heart is down.
    heart->runAction(eng::Sequence::create(eng::ScaleTo::create(kJumpTime / 2, -1.5f, 1.5f),
                                           eng::ScaleTo::create(kJumpTime / 2, 1.0f),
                                           eng::CallFunc::create([=] { waitForTap(layer, heart, home); })));
}

void meadowBabyCareLogic::landHeart(StudioLayer* layer, eng::Node* heart, eng::Vec2 home) {
    heart->setVisible(false);
    // Put back for the next shower, because launchHeart takes the heart's position as its landing
    // place.
    heart->setPosition(home);
    if (++heartsCollected == showerHearts) {
        rewardShowing = false;
        showReward();
    }
    // Stored before the display is refreshed, so bar and text show the new total: from 24 hearts
    // to 25 the bar goes to 55 percent.
    addCoin(1);
    const int hearts = getCoin();
    if (auto* bar = dynamic_cast<eng::ui::LoadingBar*>(layer->getNodeByName("heartLoading"))) {
        // Hearts may land faster than the bar fills; the running fill is replaced by one to the
        // newest total.
        bar->stopActionByTag(barActionTag);
        eng::Action* fill = LoadingTo::create(kBarFillTime, heartPercent(hearts));
        fill->setTag(barActionTag);
        bar->runAction(fill);
    }
    eng::Node* counter = layer->getNodeByName("pop_Text");
    if (counter) baby_text::setText(counter, std::to_string(hearts));
    if (eng::ParticleSystem* burst = eng::ParticleSystemQuad::create("particles/decorateParticle.plist")) {
        // Without a counter the burst appears at the heart, which by now is back at its home
        // position.
        const eng::Vec2 world =
            counter ? counter->convertToWorldSpaceAR(eng::Vec2::ZERO) : heart->convertToWorldSpaceAR(eng::Vec2::ZERO);
        burst->setPosition(layer->convertToNodeSpace(world));
        layer->addChild(burst, kCounterParticleZOrder);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/draw_success.mp3");
    runPendingStepEnd();
}

// Does the counting part of landHeart for a heart that does not exist: no coin is earned and
// nothing is shown.
void meadowBabyCareLogic::countLandedHeart() {
    if (++heartsCollected == showerHearts) {
        rewardShowing = false;
        showReward();
    }
    runPendingStepEnd();
}

void meadowBabyCareLogic::runPendingStepEnd() {
    // While the flag is up the layer stays parked. endOneStep empties the pending slot itself, so
    // a layer is ended once.
    if (!rewardShowing && pendingStepLayer) endOneStep(pendingStepLayer.get());
}
