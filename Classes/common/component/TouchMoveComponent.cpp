/*
 * Each touch runs through began, move steps and then end or cancel. The first move step records
 * the start position and z-order where none is held; the move type then picks how the node is
 * placed and which event tells of it. A finger held still is caught by a one-shot timer that each
 * step restarts. Under type 0 a missed drop or a cancel springs the node back, and a timed
 * callback settles it on the start before raising the cancel event.
 */
#include "common/component/TouchMoveComponent.h"

#include "common/Registration.h"
#include "common/component/PolygonHelp.h"

REGISTER_CLASS(TouchMoveComponent);

const int TouchMoveComponent::backActionTag = 999;

namespace {
eng::Vec2 inParentSpace(eng::Node* owner, const eng::Vec2& world) {
    eng::Node* parent = owner->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}
}  // namespace

TouchMoveComponent::~TouchMoveComponent() = default;

// --- targets

void TouchMoveComponent::setTargets(const std::vector<ZRPolygon*>& targets) {
    // The new list takes its references before the old one lets go, so a polygon in both is not
    // freed in between.
    std::vector<eng::RefPtr<ZRPolygon>> kept;
    for (ZRPolygon* target : targets)
        if (target) kept.emplace_back(target);
    targets_.swap(kept);
}

void TouchMoveComponent::setTarget(ZRPolygon* target) {
    // Null leaves the present targets as they are; an empty list given to setTargets is what
    // clears them.
    if (target) setTargets({target});
}

void TouchMoveComponent::removeTargets(size_t index) {
    // Later targets move down by one, so an index reported earlier may now name a different
    // target.
    if (index < targets_.size()) targets_.erase(targets_.begin() + static_cast<long>(index));
}

void TouchMoveComponent::removeTargets(ZRPolygon* target) {
    for (auto it = targets_.begin(); it != targets_.end(); ++it) {
        if (it->get() != target) continue;
        targets_.erase(it);
        // Returning at once matters because the erase invalidates the iterator; a target listed
        // twice loses only its first entry.
        return;
    }
}

std::vector<ZRPolygon*> TouchMoveComponent::getTargets() const {
    std::vector<ZRPolygon*> targets;
    for (const auto& target : targets_) targets.push_back(target.get());
    return targets;
}

int TouchMoveComponent::getTargetIndex(const eng::Vec2& world) const {
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i]->containsPoint(world)) return static_cast<int>(i);
    return -1;
}

eng::Vec2 TouchMoveComponent::getCheckPointInPoints(const eng::Vec2& position) const {
    eng::Node* owner = getOwner();
    if (!owner) return position;
    const eng::Size& size = owner->getContentSize();
    // The check point is a fraction of the size: (0.5, 0.5) in an 80 by 40 node is the local point
    // (40, 20).
    eng::Vec2 local(size.width * checkPoint_.x, size.height * checkPoint_.y);
    // The point is found for the owner's present place, then shifted by the way to the asked
    // position; asking for the present position shifts nothing.
    return owner->convertToWorldSpace(local) + (position - owner->getPosition());
}

bool TouchMoveComponent::checkInlimit() const {
    eng::Node* owner = getOwner();
    if (!owner) return false;
    return getTargetIndex(getCheckPointInPoints(owner->getPosition())) >= 0;
}

// --- z-order

void TouchMoveComponent::reorderOwner(int zOrder) {
    eng::Node* owner = getOwner();
    if (owner && owner->getParent()) owner->getParent()->reorderChild(owner, zOrder);
}

void TouchMoveComponent::restoreZOrder() {
    if (!savedZOrder_) return;
    reorderOwner(*savedZOrder_);
    // Forgetting the value lets the next drag save a fresh one and makes a second restore
    // harmless.
    savedZOrder_.reset();
}

// --- touches

bool TouchMoveComponent::isCotain(eng::Touch* touch) { return isPointInNode(getOwner(), touch->getLocation()); }

bool TouchMoveComponent::touchBeganLis(eng::Touch* touch, eng::Event* event) {
    bool taken = isCotain(touch);
    if (taken) {
        // This flag makes moveBackSchedle give up its return while the finger holds the node.
        touching_ = true;
        returnTime_ = 0;
        locationPoint_ = touch->getLocation();
        dispatcherEvent(ComponentTouchBegan);
    }
    return taken;
}

int TouchMoveComponent::polygonTargetIndex(eng::Touch* touch) const {
    eng::Node* owner = getOwner();
    const eng::Size& size = owner->getContentSize();
    // The finger's distance from the node's centre; added to each corner, it places the check
    // polygon around the finger instead of the node.
    eng::Vec2 offset = owner->convertToNodeSpace(touch->getLocation()) - eng::Vec2(size.width / 2, size.height / 2);
    std::vector<eng::Vec2> placed;
    for (const eng::Vec2& q : checkPolygon_->getPolygonPoits())
        placed.push_back(owner->convertToWorldSpace(q + offset));
    // All the corners must lie in one and the same target; being spread over two does not count.
    for (size_t i = 0; i < targets_.size(); ++i)
        if (PolygonHelp::isPolygonInPolygon(placed, targets_[i]->getPolygonPoits())) return static_cast<int>(i);
    return -1;
}

void TouchMoveComponent::touchMoveLis(eng::Touch* touch, eng::Event* event) {
    eng::Node* owner = getOwner();
    if (!owner) return;
    // Saving only once matters: a later step would otherwise record the drag order as the one to
    // restore.
    if (bringTop_ && !savedZOrder_) {
        savedZOrder_ = owner->getLocalZOrder();
        reorderOwner(DRAG_Z_ORDER);
    }
    // A start already set, by an earlier drag or by setOrnagnalPos, is kept, and returns lead
    // there.
    if (!startPosition_) startPosition_ = owner->getPosition();

    eng::Vec2 step = touch->getDelta();
    // Converting both ends brings in the parent's scale: under a parent scaled by 2, a 10-point
    // finger step moves the node by 5.
    if (eng::Node* parent = owner->getParent())
        step =
            parent->convertToNodeSpace(touch->getLocation()) - parent->convertToNodeSpace(touch->getPreviousLocation());
    eng::Vec2 follow = owner->getPosition() + step;

    moved_ = step.length() > STILL_STEP;
    unSchedule(kCheckTouchMove);  // scheduling again restarts the wait
    if (!moved_) scheduleOnce([this](float dt) { checkTouchMove(dt); }, STILL_DELAY, kCheckTouchMove);
    locationPoint_ = touch->getLocation();

    // Listeners get the step in the touch's own coordinates, not the converted one that moves the
    // node.
    eng::Vec2 screenStep = touch->getDelta();
    if (moveType_ == 1) {
        // The node is put right at the finger instead of being moved by the step, so after refused
        // steps it catches up as soon as a place fits.
        eng::Vec2 candidate = inParentSpace(owner, touch->getLocation());
        int index = checkPolygon_ ? polygonTargetIndex(touch) : getTargetIndex(getCheckPointInPoints(candidate));
        if (index >= 0) {
            owner->setPosition(candidate);
            dispatcherEventWithData(ComponentTouchMove, screenStep);
        }
        // Raised even when the step was refused, so listeners can follow the finger while the node
        // stays put.
        dispatcherEventWithData(ComponentTouchMoveALL, screenStep);
    } else if (moveType_ == 2) {
        eng::Vec2 candidate = inParentSpace(owner, touch->getLocation());
        int index = getTargetIndex(getCheckPointInPoints(candidate));
        owner->setPosition(candidate);
        dispatcherEventWithData(ComponentTouchMoveInRect, index);
    } else {
        // Lifts the node again if its order was changed since the last step.
        if (bringTop_ && owner->getLocalZOrder() != DRAG_Z_ORDER) reorderOwner(DRAG_Z_ORDER);
        owner->setPosition(follow);
        dispatcherEventWithData(ComponentTouchMove, screenStep);
    }
}

void TouchMoveComponent::touchEndLis(eng::Touch* touch, eng::Event* event) {
    touching_ = false;
    unSchedule(kCheckTouchMove);
    eng::Node* owner = getOwner();
    if (!owner) return;
    if (moveType_ == 0) {
        int index = getTargetIndex(getCheckPointInPoints(owner->getPosition()));
        if (index < 0) {
            // No end event is raised for a miss; the cancel event follows once the return is over.
            backToStart();
            return;
        }
        // A hit forgets the saved order without restoring it, so the node keeps its raised place
        // after the drop.
        savedZOrder_.reset();
        dispatcherEventWithData(ComponentTouchEnd, index);
    } else if (moveType_ == 2) {
        int index = getTargetIndex(getCheckPointInPoints(owner->getPosition()));
        // A miss keeps the saved order, so a later restore can still use it.
        if (index >= 0) savedZOrder_.reset();
        dispatcherEventWithData(ComponentTouchEnd, index);
    } else {
        savedZOrder_.reset();
        dispatcherEvent(ComponentTouchEnd);
    }
}

void TouchMoveComponent::touchCanceLis(eng::Touch* touch, eng::Event* event) {
    touching_ = false;
    unSchedule(kCheckTouchMove);
    if (moveType_ == 0) {
        backToStart();
        return;
    }
    restoreZOrder();
    dispatcherEvent(ComponentTouchCancle);
}

// --- going back

void TouchMoveComponent::backToStart() {
    eng::Node* owner = getOwner();
    if (!startPosition_ || !owner) return;
    // A return already under way is ended first, so two moves never pull at the position together.
    owner->stopActionByTag(backActionTag);
    auto* back =
        eng::Sequence::create(eng::EaseElasticOut::create(eng::MoveTo::create(BACK_TIME, *startPosition_), BACK_PERIOD),
                              eng::CallFunc::create([] {}));
    back->setTag(backActionTag);
    owner->runAction(back);
    // The old timer is removed so that the wait counts from this call.
    unSchedule(kBackToStartEnd);
    scheduleOnce([this](float dt) { bakeToStartEnd(dt); }, BACK_TIME, kBackToStartEnd);
}

void TouchMoveComponent::bakeToStartEnd(float elapsed) {
    restoreZOrder();
    if (eng::Node* owner = getOwner(); owner && startPosition_) {
        // The spring's last frame would land on top of this placement, a little off the start.
        owner->stopActionByTag(backActionTag);
        owner->setPosition(*startPosition_);
    }
    dispatcherEvent(ComponentTouchCancle);
}

void TouchMoveComponent::checkTouchMove(float elapsed) {
    if (!moved_) dispatcherEvent(ComponentTouchMoveStand);
}

void TouchMoveComponent::moveBackSchedle(float elapsed) {
    eng::Node* owner = getOwner();
    // A new touch takes over from the return, and without an owner or a start there is nowhere to
    // go.
    if (touching_ || !owner || !startPosition_) {
        unSchedule(kMoveBack);
        return;
    }
    returnTime_ += elapsed;
    float t = returnTime_ / BACK_TIME;
    eng::Vec2 position = owner->getPosition();
    // Each step covers a growing share of the way left: from 100 to 0 in steps of 0.05 s, t runs
    // 0.25, 0.5, 0.75, 1 and the position 75, 37.5, 9.375, 0.
    eng::Vec2 p = position + (*startPosition_ - position) * t;
    // Closer than one unit counts as arrived, and the node is then set on the exact start.
    if (p.distance(*startPosition_) < 1) {
        unSchedule(kMoveBack);
        restoreZOrder();
        owner->setPosition(*startPosition_);
        dispatcherEvent(ComponentTouchCancle);
        return;
    }
    owner->setPosition(p);
}
