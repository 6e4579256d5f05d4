/*
 * Follows up to two fingers and turns their movement into position or scale changes of the owner.
 * The number of tracked touches selects the behaviour: one drags, two pinch. Each move is measured
 * against the last point or last distance, so both must be refreshed whenever the set of fingers
 * changes, or the node would jump.
 */
#include "kit/TouchMoveScale.h"

#include <algorithm>
#include <cmath>

#include "common/Registration.h"

REGISTER_CLASS(TouchMoveScale);

bool TouchMoveScale::isTracked(const eng::Touch* touch) const {
    return std::any_of(tracked_.begin(), tracked_.end(), [touch](const auto& t) { return t.get() == touch; });
}

void TouchMoveScale::move(const eng::Vec2& delta) {
    if (eng::Node* owner = getOwner()) owner->setPosition(owner->getPosition() + delta);
}

void TouchMoveScale::scale(float delta) {
    eng::Node* owner = getOwner();
    if (!owner) return;
    const eng::Size size = owner->getContentSize();
    const float diagonal = std::sqrt(size.width * size.width + size.height * size.height);
    if (diagonal <= 0) return;
    // The change in finger distance is taken relative to the unscaled diagonal: on a 300 by 400
    // node, fingers spreading by 50 add 50 / 500 = 0.1 to the scale.
    const float s = owner->getScale() + delta / diagonal;
    if (s >= minScale_ && s <= maxScale_) owner->setScale(s);
}

bool TouchMoveScale::touchBeganLis(eng::Touch* touch, eng::Event*) {
    // The first finger must have id 0 and land on the node. Once it is tracked, a second one may
    // land anywhere, so a small node can still be pinched.
    if (touch->getId() != 0 && tracked_.empty()) return false;
    if (!isCotain(touch) && tracked_.empty()) return false;
    // Further fingers are accepted but not tracked, so their moves are ignored.
    if (tracked_.size() >= 2) return true;
    if (isTracked(touch)) {
        lastPoint_ = touch->getLocation();
        return true;
    }
    tracked_.emplace_back(touch);
    if (tracked_.size() == 1) {
        lastPoint_ = touch->getLocation();
    } else {
        const eng::Vec2 a = tracked_[0]->getLocation(), b = tracked_[1]->getLocation();
        lastPoint_ = (a + b) * 0.5f;
        lastDistance_ = a.distance(b);
    }
    return true;
}

void TouchMoveScale::touchMoveLis(eng::Touch* touch, eng::Event*) {
    if (!isTracked(touch)) return;
    if (tracked_.size() == 1) {
        const eng::Vec2 delta = touch->getLocation() - lastPoint_;
        lastPoint_ = touch->getLocation();
        move(delta);
        return;
    }
    const eng::Vec2 a = tracked_[0]->getLocation(), b = tracked_[1]->getLocation();
    lastPoint_ = (a + b) * 0.5f;
    const float distance = a.distance(b);
    scale(distance - lastDistance_);
    // Updated even when scale dropped the step, so the next step is measured from the present
    // spread and not from the last accepted one.
    lastDistance_ = distance;
}

void TouchMoveScale::release(eng::Touch* touch) {
    std::erase_if(tracked_, [touch](const auto& t) { return t.get() == touch; });
    // Back to one finger: dragging restarts from where that finger is now. Otherwise its first
    // step would start from the old midpoint and the node would leap.
    if (tracked_.size() == 1) lastPoint_ = tracked_[0]->getLocation();
}

void TouchMoveScale::touchEndLis(eng::Touch* touch, eng::Event*) { release(touch); }
void TouchMoveScale::touchCanceLis(eng::Touch* touch, eng::Event*) { release(touch); }

void TouchMoveScale::setEnabled(bool enabled) {
    TouchMoveComponent::setEnabled(enabled);
    // Forgetting the fingers here means that enabling again starts with a fresh touch.
    if (!enabled) tracked_.clear();
}

void TouchMoveScale::onRemove() {
    tracked_.clear();
    TouchMoveComponent::onRemove();
}
