/*
 * Slides nodes onto and off the visible screen with ready-made easings. An entrance puts the node
 * at an off-screen start, moves it to its target and then runs the callback; the plain ones share
 * runEntrance, while showBezier and showRote build their own motion. edgePoint works in world
 * space, and toWorld and toParent convert to and from the parent's space, in which node positions
 * and moves are given. showTitle chains an entrance, an idle bob and a hide on the first touch.
 */
#include "common/helper/ActionHelper.h"

// Marks the idle bob so that it can be stopped without disturbing the node's other actions.
const int ActionHelper::titleActionTag = 9112;

namespace {
// Gives null for an empty callback, so no call action is made for it.
eng::CallFunc* callOrNothing(const ActionHelper::Callback& callback) {
    return callback ? eng::CallFunc::create(callback) : nullptr;
}

eng::Vec2 toWorld(eng::Node* node, const eng::Vec2& parentPoint) {
    eng::Node* parent = node->getParent();
    // A node without a parent is treated as if its position were already in world space.
    return parent ? parent->convertToWorldSpace(parentPoint) : parentPoint;
}

eng::Vec2 toParent(eng::Node* node, const eng::Vec2& world) {
    eng::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

// The offsets -5, +10, -10 and +5 add up to zero, so repeated bobs do not make the title drift.
// One bob takes 0.6 s.
eng::ActionInterval* titleBob() {
    return eng::Sequence::create(eng::MoveBy::create(0.1f, {0, -5}), eng::MoveBy::create(0.2f, {0, 10}),
                                 eng::MoveBy::create(0.2f, {0, -10}), eng::MoveBy::create(0.1f, {0, 5}));
}
}  // namespace

void ActionHelper::delayFunc(float delay, eng::Node* node, const Callback& callback) {
    // The wait is an action of the node, so it pauses with the node and is lost if the node's
    // actions are stopped.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), callOrNothing(callback)));
}

// Moves the point just past the chosen side and keeps its other coordinate. The anchor sets how
// far: for the top, a node 100 high with anchor y 0.5 is placed 50 above the visible edge, so its
// lower border touches that edge.
eng::Vec2 ActionHelper::edgePoint(eng::Node* node, const eng::Vec2& world, int side) {
    eng::Director* director = eng::Director::getInstance();
    eng::Vec2 origin = director->getVisibleOrigin();
    eng::Size visible = director->getVisibleSize();
    float w = node->getContentSize().width, h = node->getContentSize().height;
    eng::Vec2 anchor = node->getAnchorPoint();
    switch (side) {
        case kShowFromTop:
            return {world.x, origin.y + visible.height + h * anchor.y};
        case kShowFromBottom:
            return {world.x, origin.y - h * (1 - anchor.y)};
        case kShowFromLeft:
            return {origin.x - w * (1 - anchor.x), world.y};
        case kShowFromRight:
            return {origin.x + visible.width + w * anchor.x, world.y};
        default:
            return {0, 0};
    }
}

void ActionHelper::setStartPostion(eng::Node* node, const eng::Vec2& target, int side) {
    node->setPosition(toParent(node, edgePoint(node, toWorld(node, target), side)));
}

// The eased move must be built before this call, as the callers do: target may refer to the node's
// own position, which setStartPostion overwrites. The start is set before runAction because a
// MoveTo reads its starting point when it begins to run.
void ActionHelper::runEntrance(eng::Node* node, const eng::Vec2& target, int side, eng::ActionInterval* eased,
                               const Callback& callback) {
    setStartPostion(node, target, side);
    node->runAction(eng::Sequence::create(eased, callOrNothing(callback)));
}

void ActionHelper::showEaseElastic(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback,
                                   float duration) {
    runEntrance(node, target, side, eng::EaseElasticOut::create(eng::MoveTo::create(duration, target), 1.0f), callback);
}

void ActionHelper::showBackInOut(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback,
                                 float duration) {
    runEntrance(node, target, side, eng::EaseBackInOut::create(eng::MoveTo::create(duration, target)), callback);
}

void ActionHelper::showBackOut(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback,
                               float duration) {
    runEntrance(node, target, side, eng::EaseBackOut::create(eng::MoveTo::create(duration, target)), callback);
}

void ActionHelper::showBouce(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback,
                             float duration) {
    runEntrance(node, target, side, eng::EaseBounceOut::create(eng::MoveTo::create(duration, target)), callback);
}

void ActionHelper::show(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback, float duration,
                        float period) {
    runEntrance(node, target, side, eng::EaseElasticInOut::create(eng::MoveTo::create(duration, target), period),
                callback);
}

void ActionHelper::showBezier(eng::Node* node, const eng::Vec2& targetPosition, int side, const Callback& callback,
                              float duration) {
    const eng::Vec2 target = targetPosition;  // a copy: callers pass the node's own position
    // Only the visible size counts here, not its origin.
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    float w = node->getContentSize().width, h = node->getContentSize().height;
    eng::Vec2 anchor = node->getAnchorPoint();
    eng::Vec2 start;
    // Here the position names the lower left corner, so the anchor plays no part in the offset. In
    // both branches any side other than left starts at the lower right.
    if (node->isIgnoreAnchorPointForPosition())
        start = side == kShowFromLeft ? eng::Vec2(-w, -h) : eng::Vec2(visible.width + w, -h);
    else
        start = side == kShowFromLeft ? eng::Vec2(-w * (1 - anchor.x), -h * (1 - anchor.y))
                                      : eng::Vec2(visible.width + w * anchor.x, -h * (1 - anchor.y));
    node->setPosition(start);
    // Both control points coincide, halfway across and 150 above the target, so the node arrives
    // from above: from (-50, -50) to (350, 200) the control is (150, 350).
    eng::Vec2 control((start.x + target.x) / 2, target.y + 150);
    node->runAction(
        eng::Sequence::create(eng::BezierTo::create(duration, {target, control, control}), callOrNothing(callback)));
}

void ActionHelper::showRote(eng::Node* node, const eng::Vec2& targetPosition, int side, const Callback& callback,
                            float duration) {
    const eng::Vec2 target = targetPosition;  // a copy: callers pass the node's own position
    eng::Vec2 anchor = node->getAnchorPoint();
    // The node is to swing about its bottom edge, so that point's world position is read before
    // the anchor moves; afterwards the same point would convert differently.
    eng::Vec2 bottom = node->convertToWorldSpace({node->getContentSize().width * anchor.x, 0});
    node->setAnchorPoint({anchor.x, 0});
    // The resting point for the new anchor comes from where the node stands now, so it should
    // already be at target, or it would jump there when the swing ends.
    eng::Vec2 q = toParent(node, bottom);
    setStartPostion(node, q, side);
    node->runAction(eng::EaseBackOut::create(eng::MoveTo::create(duration, q)));
    float swing = side == kShowFromLeft ? 10.0f : -10.0f;
    eng::RefPtr<eng::Node> keep(node);
    // Runs beside the move and lasts longer, 2 * 0.58 = 1.16 times the duration, so the anchor and
    // position are restored only after the move has finished. The second turn undoes the first,
    // leaving the rotation as it was.
    node->runAction(eng::Sequence::create(eng::RotateBy::create(0.58f * duration, swing),
                                          eng::EaseBackInOut::create(eng::RotateBy::create(0.58f * duration, -swing)),
                                          eng::CallFunc::create([keep, anchor, target, callback] {
                                              // Anchor and position change together: either one
                                              // alone would visibly shift the node.
                                              keep->setAnchorPoint(anchor);
                                              keep->setPosition(target);
                                              if (callback) callback();
                                          })));
    node->setVisible(true);
}

void ActionHelper::showTitle(eng::Node* node, int side) {
    // A bob left from an earlier call would pull against the new entrance.
    node->stopActionByTag(titleActionTag);
    eng::Node* title = node;
    showBackInOut(
        node, node->getPosition(), side,
        [title] {
            // One round is a 5 s pause and two bobs, 6.2 s in all.
            auto* bob =
                eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(5.0f), titleBob(), titleBob()));
            bob->setTag(titleActionTag);
            title->runAction(bob);
            auto* listener = eng::EventListenerTouchOneByOne::create();
            listener->setSwallowTouches(false);
            listener->onTouchBegan = [title, listener](eng::Touch*, eng::Event*) {
                // Switched off at the first touch, so further taps cannot start a second hide
                // during the 0.8 s exit.
                listener->setEnabled(false);
                title->stopActionByTag(titleActionTag);
                hide(title, kShowFromRight, nullptr, true, 0.8f);
                return false;  // the touch goes on to the screen
            };
            // Registered only when the entrance is over, so touches during it do not send the
            // title away. Being bound to the title, the listener goes when the title does.
            eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, title);
        },
        1.1f);
    // Shown only after it has been moved to its start, so a title passed in hidden does not flash
    // at its resting place.
    node->setVisible(true);
}

void ActionHelper::hide(eng::Node* node, int side, const Callback& callback, bool removeAtEnd, float duration) {
    // The end is the same edge point that an entrance starts from, taken from the node's present
    // position, so it leaves straight across the chosen side.
    eng::Vec2 end = toParent(node, edgePoint(node, toWorld(node, node->getPosition()), side));
    node->runAction(eng::Sequence::create(eng::EaseExponentialIn::create(eng::MoveTo::create(duration, end)),
                                          removeAtEnd ? eng::RemoveSelf::create(true) : nullptr,
                                          callOrNothing(callback)));
}
