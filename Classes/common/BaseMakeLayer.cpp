/*
 * Runs the pouring half of a make step, from the bowl's entrance to the moment the spoon is
 * called. createDraOperate makes an ingredient draggable and counts it; a drag into the limit
 * leads to moveToTarget, the pour to startFall and then fallEnd, which counts it as done. When
 * both counts match, the stirring begins, so the ingredients have to be registered before the last
 * pour can end. `isPouring` spans the time from moveToTarget to fallEnd and keeps the bowl's
 * pouring animation from restarting.
 */
#include "common/BaseMakeLayer.h"

#include <memory>

#include "common/SoundPlayer.h"
#include "common/component/DragFall.h"
#include "common/component/MoveHideShade.h"
#include "common/component/TouchAccleRoteComponent.h"
#include "common/helper/BezierCreator.h"
#include "common/helper/FrameStatus.h"
#include "common/helper/NodalHelper.h"

namespace {

const char* const flyInSound = "sound/general/ingredients_fly_in.mp3";
constexpr float bowlBump = 1.05f;
constexpr float bumpSeconds = 0.17f;
constexpr float gravityHintAngle = 30;

eng::Vec2 middleOf(const eng::Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

// Both scales are absolute, so bumps that overlap still settle at 1 instead of adding up.
eng::Action* bump() {
    return eng::Sequence::create(eng::ScaleTo::create(bumpSeconds, bowlBump), eng::ScaleTo::create(bumpSeconds, 1));
}

}  // namespace

BaseMakeLayer::~BaseMakeLayer() = default;

bool BaseMakeLayer::initMakeStep(const std::string& sceneFile, const std::vector<std::string>& stirPictures,
                                 eng::Vec2 checkPoint) {
    if (!BaseStepLayer::init()) return false;
    mixPaths = stirPictures;
    spoonCheckPoint = checkPoint;
    studioLayer = StudioLayer::create(sceneFile);
    return studioLayer != nullptr;
}

// Calls the base's entrance itself, so a step's own override calls this in place of the base.
void BaseMakeLayer::enterMakeStep() {
    BaseStepLayer::onEnterTransitionDidFinish();
    eng::Device::setAccelerometerEnabled(true);
    showBowl();
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
}

DragFall* BaseMakeLayer::prepareThing(eng::Node* item, bool needGravity) {
    DragFall* fall = createDraOperate(item);
    if (!fall) return nullptr;
    fall->setEnabled(false);
    fall->setNeedGravity(needGravity);
    return fall;
}

// The dispatcher belongs to the director, not to this layer: while it is off the whole app gets no
// input, so a step that switches it off must make sure it comes on again.
void BaseMakeLayer::setEventsOn(bool on) { eng::Director::getInstance()->getEventDispatcher()->setEnabled(on); }

void BaseMakeLayer::onEnter() {
    BaseStepLayer::onEnter();
    // Looked up here, so the tilt hint is skipped for drags before the layer has entered, or when
    // the scene has no such node.
    gravityPrompt = node("gravityPrompt");
    // Particles run only when a step restarts them, and stay where they were emitted.
    NodalHelper::visitAllNode(studioLayer, [](eng::Node* each) {
        if (auto* particles = dynamic_cast<eng::ParticleSystem*>(each)) {
            particles->setPositionType(eng::ParticleSystem::PositionType::FREE);
            particles->stopSystem();
        }
    });
}

// Any widget with "rote" somewhere in its name wobbles when tapped. The old wobble is stopped and
// the angle zeroed first, or quick taps would start from a tilted position.
void BaseMakeLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget || widget->getName().find("rote") == std::string::npos) return;
    widget->stopAllActions();
    widget->setRotation(0);
    widget->runAction(ActionHelper::createRoteAction(10, 0.22f));
}

void BaseMakeLayer::stopPrompt() {
    BaseStepLayer::stopPrompt();
    // The prompt's looping action switches "down" on and off, so it may be visible at the moment
    // the prompt stops.
    if (eng::Node* down = node("down")) down->setVisible(false);
}

// A bowl without the named animation yields no action and stays as it is; the other one still
// plays.
void BaseMakeLayer::playOnBowls(const std::string& animation, float seconds) {
    if (!studioLayer) return;
    for (const char* name : {"bowl", "bowlUp"}) {
        eng::Node* bowl = node(name);
        if (!bowl) continue;
        eng::RefPtr<FrameStatus> frames(FrameStatus::create(name));
        frames->setSearchAction(studioLayer->getAction());
        if (eng::FiniteTimeAction* action = frames->createAction(seconds, animation)) bowl->runAction(action);
    }
}

void BaseMakeLayer::layerScale() { playOnBowls("pouring", 0.3f); }

void BaseMakeLayer::layerScaleBack() { playOnBowls("start", 0.3f); }

void BaseMakeLayer::showBowl() {
    eng::Node* bowl = node("bowl");
    if (!bowl) return;
    const bool seeThrough = bowl->getChildByName("noshade") != nullptr;
    if (seeThrough) {
        // Only the "noshade" picture is seen in flight.
        bowl->setCascadeOpacityEnabled(false);
        bowl->setOpacity(0);
    }
    auto landed = [bowl, seeThrough] {
        if (seeThrough) bowl->setOpacity(255);
    };
    if (eng::Node* rim = node("bowlUp")) {
        rim->setLocalZOrder(3);
        ActionHelper::showBezier(bowl, bowl->getPosition(), ActionHelper::kShowFromLeft, landed);
        ActionHelper::showBezier(rim, rim->getPosition(), ActionHelper::kShowFromLeft);
        rim->setVisible(true);
    } else {
        // Without a rim the bowl also rolls in: from 200 to 360 degrees, a turn of 160 in 1.1
        // seconds, which ends upright.
        ActionHelper::showBackInOut(bowl, bowl->getPosition(), ActionHelper::kShowFromLeft, landed, 1.1f);
        bowl->setRotation(200);
        bowl->runAction(eng::EaseBackInOut::create(eng::RotateTo::create(1.1f, 360)));
    }
    bowl->setVisible(true);
}

DragFall* BaseMakeLayer::createDraOperate(eng::Node* item) {
    auto* fall = item ? eng::create<DragFall>() : nullptr;
    if (!fall) return nullptr;
    if (eng::Node* rim = node("bowlUp")) {
        // The first pour goes behind the rim; later starts leave the item where it is.
        auto first = std::make_shared<bool>(true);
        fall->addListners(FallThingstartFall, [rim, first](ZRComponent* pour, OperateListner*) {
            if (!*first || !pour->getOwner()) return;
            *first = false;
            // The rim's order is read at the pour: with the 3 that showBowl sets, the ingredient
            // goes to 2.
            pour->getOwner()->setLocalZOrder(rim->getLocalZOrder() - 1);
        });
    }
    fall->addListners(FallThingfallEnd, [this](ZRComponent* c, OperateListner* l) { fallEnd(c, l); });
    fall->addListners(FallThingstartFall, [this](ZRComponent* c, OperateListner* l) { startFall(c, l); });
    // The rectangle is taken once, in world coordinates, so "limit" must already be in its final
    // place.
    if (eng::Node* limit = node("limit")) fall->setTargetRect(NodalHelper::getNodeRectInWorld(limit));
    if (MoveHideShade* drag = fall->getMoveHideShade())
        drag->addListners(ComponentTouchMove, [this, fall, drag](ZRComponent* c, OperateListner* l) {
            if (!drag->checkInlimit()) return;
            stopPrompt();
            showGravityHint(fall);
            moveToTarget(c, l);
        });
    ++operateCount;
    item->addComponent(fall);
    if (FrameStatus* frames = fall->getFrameStatus()) frames->setSearchAction(studioLayer->getAction());
    return fall;
}

// Only ingredients poured by tilting get the hint, and the tag keeps a running one from starting
// twice. A positive end rotation mirrors the picture and swings it to 30 degrees; otherwise, also
// without a tilt component, it swings to -30. One round lasts 3.7 seconds: two swings in 1.2, then
// 2.5 hidden.
void BaseMakeLayer::showGravityHint(DragFall* fall) {
    if (!fall->getNeedGravity() || !gravityPrompt || gravityPrompt->getActionByTag(gravityHintTag)) return;
    auto* tilt =
        dynamic_cast<TouchAccleRoteComponent*>(fall->getComponent(TouchAccleRoteComponent::_classInfo.getClassName()));
    const bool tiltRight = tilt && tilt->getEndRote() > 0;
    const float angle = tiltRight ? gravityHintAngle : -gravityHintAngle;
    gravityPrompt->setScaleX(tiltRight ? -1 : 1);
    eng::Action* hint = eng::RepeatForever::create(
        eng::Sequence::create(eng::Show::create(), eng::RotateTo::create(0, 0), eng::RotateTo::create(0.5f, angle),
                              eng::DelayTime::create(0.2f), eng::RotateTo::create(0, 0),
                              eng::RotateTo::create(0.5f, angle), eng::Hide::create(), eng::DelayTime::create(2.5f)));
    hint->setTag(gravityHintTag);
    gravityPrompt->runAction(hint);
}

void BaseMakeLayer::moveToTarget(ZRComponent*, OperateListner*) {
    if (isPouring) return;
    isPouring = true;
    layerScale();
}

void BaseMakeLayer::startFall(ZRComponent* component, OperateListner*) {
    auto* fall = dynamic_cast<DragFall*>(component);
    if (!fall || !fall->getNeedGravity() || !gravityPrompt) return;
    // Stopping the action also frees its tag, so the next ingredient can start the hint again; it
    // may stop mid-swing, hence the explicit hiding.
    gravityPrompt->stopAllActions();
    gravityPrompt->setVisible(false);
}

void BaseMakeLayer::fallEnd(ZRComponent*, OperateListner*) {
    isPouring = false;
    stopPrompt();
    ++fallCount;
    if (studioLayer) studioLayer->playNodeSound("bowl");
    for (const char* name : {"bowl", "bowlUp"})
        if (eng::Node* bowl = node(name)) bowl->runAction(bump());
    // Pours are counted, not ingredients: with three registered, the third pour to end calls the
    // spoon, and a fourth would no longer match. The bump takes 0.34 seconds, so it is over before
    // the 0.4 second wait ends.
    if (fallCount != operateCount) return;
    ActionHelper::delayFunc(spoonAfterLastPour, this, [this] {
        playOnBowls("mixPos", 0.8f);
        showSpoon();
    });
}

// Gives input back after the delay and sends the item off on the side of the bowl where it then
// is: an item at x 300 and a bowl at 480 means left; without a bowl it goes right. A node named
// like the item plus "bowl", such as "milkbowl" for "milk", leaves the same way. A null item
// schedules nothing, so input stays as it was.
void BaseMakeLayer::hideThing(eng::Node* item, float delay) {
    if (!item) return;
    eng::RefPtr<eng::Node> held(item);
    ActionHelper::delayFunc(delay, this, [this, held] {
        setEventsOn(true);
        eng::Node* bowl = node("bowl");
        const float itemX = held->convertToWorldSpace(middleOf(held.get())).x;
        const bool toLeft = bowl && itemX < bowl->convertToWorldSpace(middleOf(bowl)).x;
        const int side = toLeft ? ActionHelper::kShowFromLeft : ActionHelper::kShowFromRight;
        eng::Node* holder = node(held->getName() + "bowl");
        held->runAction(eng::RotateTo::create(0.6f, 0));
        ActionHelper::hide(held.get(), side, nullptr, true);
        if (holder) ActionHelper::hide(holder, side, nullptr, true);
    });
}

// The target is the node's position when the flight starts, not when it was requested. A zero or
// negative delay starts it within this call.
void BaseMakeLayer::showNode(const std::string& name, ActionHelper::ShowDirection dir, float delay) {
    eng::Node* shown = node(name);
    if (!shown) return;
    auto flyIn = [shown, dir] {
        SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
        ActionHelper::showBezier(shown, shown->getPosition(), dir);
        shown->setVisible(true);
    };
    if (delay >= 0.0001f)
        ActionHelper::delayFunc(delay, this, flyIn);
    else
        flyIn();
}

// Turns a sprite into an unseen holder of a clipped copy of itself, so that what is added under
// the clip shows only where the picture's alpha passes 0.5.
void BaseMakeLayer::changeNodeToClipping(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node(name));
        if (!sprite) continue;
        eng::SpriteFrame* frame = sprite->getSpriteFrame();
        eng::Sprite* stencil = eng::Sprite::createWithSpriteFrame(frame);
        eng::Sprite* inner = eng::Sprite::createWithSpriteFrame(frame);
        eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
        // Checked before the sprite is touched, so a failed creation leaves it as it was.
        if (!stencil || !inner || !clip) continue;
        sprite->setCascadeOpacityEnabled(false);
        sprite->setName("");
        sprite->setOpacity(0);
        stencil->setPosition(middleOf(sprite));
        inner->setPosition(middleOf(sprite));
        inner->setName("inner");
        clip->setAlphaThreshold(0.5f);
        clip->addChild(inner);
        sprite->addChild(clip);
    }
}

// Loops a hand from the finger's place to the bowl: from (600, 200) it curves by way of (460, 330)
// and (270, 290). A round is 1 second of travel and 2.7 of pause, in which the hand is hidden by
// opacity. The path is worked out once, so the finger and bowl must already be in place.
void BaseMakeLayer::showAddPrompt() {
    eng::Node* bowl = node("bowl");
    if (!finger || !bowl) return;
    eng::Node* down = node("down");
    const eng::Vec2 start = finger->getPosition();
    const std::vector<eng::Vec2> path{start, start + eng::Vec2(-140, 130), start + eng::Vec2(-330, 90),
                                      NodalHelper::getLocationPosByOtherNode(finger, bowl)};
    eng::Node* hand = finger;
    auto showDown = [down](bool shown) {
        return eng::CallFunc::create([down, shown] {
            if (down) down->setVisible(shown);
        });
    };
    finger->setVisible(true);
    if (down) down->setVisible(true);
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create(showDown(true), eng::CallFunc::create([hand] { hand->setOpacity(255); }),
                              BezierCreator::createAction(path, 1.0f), showDown(false),
                              eng::CallFunc::create([hand] { hand->setOpacity(0); }), eng::DelayTime::create(2.7f))));
}
