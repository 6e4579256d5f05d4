// The spoon and the stirring of the make-step base: the spoon comes in after the last pour, and
// the stirring pictures, the ripple, the spoon's sound and the mix action run only while the
// child keeps moving the spoon inside the stirring area.
#include "common/BaseMakeLayer.h"
#include "common/SoundPlayer.h"
#include "common/component/MoveHideShade.h"
#include "common/component/TimerChangeComponent.h"
#include "common/component/ZRRect.h"
#include "common/helper/FrameStatus.h"
#include "common/helper/NodalHelper.h"

namespace {
// With 8 waves spread over 4 seconds the surface swings twice a second, and stirStep repeats this
// action for as long as the stirring lasts.
constexpr float rippleSeconds = 4;
constexpr unsigned rippleWaves = 8;
constexpr float rippleAmplitude = 7;
const eng::Size rippleGrid{4, 4};
}  // namespace

// Two nodes may bear the name "mixing": the spoon's own child and one elsewhere in the scene. This
// search skips the spoon's child by its parent, so that spoonIntoBowl and spoonOutOfBowl can
// switch both. Without a spoon the first match is taken.
eng::Node* BaseMakeLayer::sceneMixing() const {
    eng::Node* spoon = node("spoon");
    return NodalHelper::findNode_if(studioLayer, [spoon](eng::Node* each) {
        return each->getName() == "mixing" && (!spoon || each->getParent() != spoon);
    });
}

// Grid effects bend what hangs under a NodeGrid, so the mix layer gets one of its own and the
// ripple leaves the rest of the scene still. The grid takes over the layer's place and z order: a
// layer at (120, 80) becomes a child at (0, 0) of a grid at (120, 80) and does not move on screen.
// Once mixGrid is set, a further call does nothing.
void BaseMakeLayer::wrapMixLayerInGrid(eng::Node* mixLayer) {
    eng::Node* parent = mixLayer->getParent();
    if (mixGrid || !parent) return;
    // The parent may hold the last reference; this one keeps the layer alive between its removal
    // and its new place under the grid.
    eng::RefPtr<eng::Node> held(mixLayer);
    mixGrid = eng::NodeGrid::create();
    mixGrid->setPosition(mixLayer->getPosition());
    parent->addChild(mixGrid, mixLayer->getLocalZOrder());
    // Without cleanup the layer keeps its actions and scheduled callbacks through the move.
    mixLayer->removeFromParentAndCleanup(false);
    mixLayer->setPosition(eng::Vec2::ZERO);
    mixGrid->addChild(mixLayer);
}

void BaseMakeLayer::showSpoon() {
    eng::Node* spoon = node("spoon");
    if (!spoon) return;
    if (eng::Node* mixLayer = node("mixLayer")) {
        // The grid first: moving "mixLayer" later would take its timer out of the scene and back.
        wrapMixLayerInGrid(mixLayer);
        if (!mixTimer) {
            mixTimer = eng::create<TimerChangeComponent>();
            if (mixTimer) {
                mixTimer->setFrameFile(mixPaths);
                mixTimer->setDelayPerUnit(mixSecondsPerPicture);
                // The end of the pictures is what normally finishes the stirring; stirStep calls
                // mixEnd itself only when there are none.
                mixTimer->addListners(FrameChangeeEnd, [this](ZRComponent* c, OperateListner* l) { mixEnd(c, l); });
                mixLayer->addComponent(mixTimer);
            }
        }
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");

    spoonOperate = eng::create<MoveHideShade>();
    if (!spoonOperate) return;
    if (eng::Node* area = node("spoonLImit"))
        spoonOperate->setTarget(ZRRect::create(NodalHelper::getNodeRectInWorld(area)));
    spoonOperate->setCheckPoint(spoonCheckPoint);
    spoonOperate->setMoveType(0);
    spoonOperate->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner* l) { spoonFirstTouch(l); });
    spoon->addComponent(spoonOperate);
    // Dragging stays off until the slide-in has ended, or the finger and the action would both
    // move the spoon.
    spoonOperate->setEnabled(false);

    ActionHelper::showBackInOut(spoon, spoon->getPosition(), ActionHelper::kShowFromRight, [this] {
        if (eng::Node* prompt = node("mixPrompt")) {
            prompt->stopAllActions();
            prompt->setVisible(true);
            prompt->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 90)));
        }
        if (spoonOperate) spoonOperate->setEnabled(true);
    });
    spoon->setVisible(true);
}

// Runs on each move of the spoon until its check point lies inside the area, then hands over to
// the stirring. If the "mixing" frames can be made, the spoon plays them first and setUpStirring
// follows as the last part of the sequence; otherwise it is called at once.
void BaseMakeLayer::spoonFirstTouch(OperateListner* listener) {
    if (!spoonOperate || !spoonOperate->checkInlimit()) return;
    // Moves keep arriving while the finger is down, and each would start another intro.
    listener->setEnable(false);
    firstTouchListener = listener;
    eng::Node* spoon = node("spoon");
    eng::RefPtr<FrameStatus> frames(FrameStatus::create("spoon"));
    frames->setSearchAction(studioLayer->getAction());
    eng::FiniteTimeAction* intro = spoon ? frames->createAction(0.2f, "mixing") : nullptr;
    if (!intro) {
        setUpStirring();
        return;
    }
    // The spoon cannot be dragged during its intro; setUpStirring turns the dragging on again.
    spoonOperate->setEnabled(false);
    playOnBowls("mixing", 0.8f);
    spoon->runAction(eng::Sequence::create(intro, eng::CallFunc::create([this] { setUpStirring(); })));
}

// Turns the component that brought the spoon to the bowl into the one that stirs: a new move type,
// stirStep for every move, and stirPause for a lifted finger, a cancelled touch or a finger that
// stands still.
void BaseMakeLayer::setUpStirring() {
    spoonOperate->setEnabled(true);
    if (eng::Node* rim = node("bowlUp")) rim->setLocalZOrder(rimStirZOrder);
    // This listener hears the same move event as stirStep; left on, it would play the intro again
    // in the middle of the stirring.
    if (firstTouchListener) firstTouchListener->setEnable(false);
    spoonOperate->setBrintTop(false);
    // The limit is a rectangle in world coordinates, so it is measured again from where the area
    // lies now.
    if (eng::Node* area = node("spoonLImit"))
        spoonOperate->setTarget(ZRRect::create(NodalHelper::getNodeRectInWorld(area)));
    spoonOperate->setMoveType(3);
    spoonOperate->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { stirStep(); });
    for (const std::string* key : {&ComponentTouchEnd, &ComponentTouchCancle, &ComponentTouchMoveStand})
        spoonOperate->addListners(*key, [this](ZRComponent*, OperateListner*) { stirPause(); });
}

// The spoon's z order doubles as the record of where it is: 0 means in the bowl. Repeated moves
// inside the area therefore return at once and do not restart the fade below.
void BaseMakeLayer::spoonIntoBowl(eng::Node* spoon) {
    if (spoon->getLocalZOrder() == 0) return;
    spoon->setLocalZOrder(0);  // below the rim
    if (eng::Node* inBowl = spoon->getChildByName("mixing")) {
        // With the cascade off, opacity 0 hides only the spoon's own picture, while its child
        // "mixing" stays visible in its place.
        spoon->setCascadeOpacityEnabled(false);
        spoon->setOpacity(0);
        inBowl->setVisible(true);
    }
    if (eng::Node* mixing = sceneMixing()) mixing->setVisible(true);
    if (eng::Node* mixing0 = node("mixing0")) {
        mixing0->setOpacity(0);
        mixing0->setVisible(true);
        // Fully visible 0.4 seconds after the spoon goes in: 0.2 of waiting and 0.2 of fading.
        mixing0->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeTo::create(0.2f, 255)));
    }
}

// Undoes spoonIntoBowl, and only after it, as the z order tells. This works only while
// spoonOutsideZOrder differs from 0.
void BaseMakeLayer::spoonOutOfBowl(eng::Node* spoon) {
    if (spoon->getLocalZOrder() != 0) return;
    spoon->setLocalZOrder(spoonOutsideZOrder);
    if (eng::Node* inBowl = spoon->getChildByName("mixing")) {
        spoon->setOpacity(255);
        inBowl->setVisible(false);
    }
    if (eng::Node* mixing = sceneMixing()) mixing->setVisible(false);
    if (eng::Node* mixing0 = node("mixing0")) mixing0->setVisible(false);
}

// Called for every move of the spoon, so each part must bear being started again while it already
// runs. Outside the area the pictures stop and the spoon is shown out of the bowl; inside,
// everything starts or carries on.
void BaseMakeLayer::stirStep() {
    eng::Node* spoon = node("spoon");
    if (!spoon || stirringEnded) return;
    if (!spoonOperate->checkInlimit()) {
        if (mixTimer) mixTimer->stop();
        spoonOutOfBowl(spoon);
        return;
    }
    spoonIntoBowl(spoon);
    if (mixGrid) {
        // The tag tells whether the ripple was started before. Later moves only resume the grid
        // that stirPause paused, so ripples do not pile up and the wave goes on from where it
        // stood.
        if (!mixGrid->getActionByTag(rippleTag)) {
            eng::Action* ripple = eng::RepeatForever::create(
                eng::Liquid::create(rippleSeconds, rippleGrid, rippleWaves, rippleAmplitude));
            ripple->setTag(rippleTag);
            mixGrid->runAction(ripple);
        } else {
            mixGrid->resume();
        }
    }
    spoonOperate->playSound();
    if (mixTimer) mixTimer->start();
    if (eng::Node* mixLayer = node("mixLayer"); mixLayer && mixAction) {
        // Same pattern as the ripple: started once, then resumed.
        if (!mixLayer->getActionByTag(mixActionTag)) {
            mixAction->setTag(mixActionTag);
            mixLayer->runAction(mixAction.get());
        } else {
            mixLayer->resume();
        }
    }
    scaleBowl();
    if (eng::Node* prompt = node("mixPrompt")) {
        prompt->stopAllActions();
        prompt->setVisible(false);
    }
    // Without stirring pictures there is nothing to wait for: the first stir ends the stirring.
    if (!mixTimer || mixTimer->getFrameCount() == 0) mixEnd(mixTimer, nullptr);
}

// Pauses the grid and the mix layer instead of stopping their actions, so the next stirStep finds
// them by tag and continues them.
void BaseMakeLayer::stirPause() {
    eng::Node* spoon = node("spoon");
    if (!spoon || stirringEnded) return;
    spoonOutOfBowl(spoon);
    spoonOperate->stopSound();
    if (mixTimer) mixTimer->stop();
    scaleBackBowl();
    if (eng::Node* mixLayer = node("mixLayer"); mixLayer && mixAction) mixLayer->pause();
    if (mixGrid) mixGrid->pause();
}

// Neither argument is used, which is why stirStep can pass null. The end may be reported more than
// once; only the first report counts.
void BaseMakeLayer::mixEnd(ZRComponent*, OperateListner*) {
    if (stirringEnded) return;
    // From here on stirStep and stirPause return early, so a late touch cannot bring back the
    // ripple or the sound.
    stirringEnded = true;
    if (spoonOperate) {
        spoonOperate->setEnabled(false);
        spoonOperate->stopSound();  // the finger may still be on the spoon: no lift will stop it
    }
    if (mixGrid) mixGrid->stopAllActions();
    playOnBowls("addPos", 0.6f);
    if (auto* particles = dynamic_cast<eng::ParticleSystem*>(node("mixEndPraticle"))) {
        particles->resetSystem();
        studioLayer->playNodeSound("mixEndPraticle");
    }
    if (eng::Node* spoon = node("spoon")) ActionHelper::hide(spoon, ActionHelper::kShowFromRight, nullptr, true);
}
