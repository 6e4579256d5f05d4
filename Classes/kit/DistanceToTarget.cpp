/*
 * Measures how far the owner's check point is from the target's edge, along the line to the
 * target's centre, and sends the covered share of the first distance as an event. startUpdate
 * measures once immediately, and the first step that has a target fixes firstDistance_, which
 * pausing does not reset. A target node, when set, replaces the rectangle on each step, so a
 * moving target is followed.
 */
#include "kit/DistanceToTarget.h"

#include <cmath>

#include "common/Registration.h"

REGISTER_CLASS(DistanceToTarget);

namespace {
const std::string kUpdateKey = "updatePos";
}

void DistanceToTarget::setTargetRect(const eng::Rect& rect) {
    targetRect_ = rect;
    centre_ = rect.origin + eng::Vec2{rect.size.width / 2, rect.size.height / 2};
    // The angle from the centre to the top right corner decides which side the line crosses. For a
    // 200 by 100 rectangle it is about 0.46 rad: directions within 0.46 of the x axis cross the
    // right side, those up to 2.68 the top.
    cornerAngle_ = std::atan2(rect.size.height / 2, rect.size.width / 2);
}

eng::Vec2 DistanceToTarget::getTargetPos() const {
    eng::Node* owner = getOwner();
    if (!owner) return eng::Vec2::ZERO;
    const eng::Size size = owner->getContentSize();
    return owner->convertToWorldSpace({size.width * checkPoint_.x, size.height * checkPoint_.y});
}

void DistanceToTarget::startUpdate() {
    if (isSchedule(kUpdateKey)) return;
    updatePos(0);
    schedule([this](float dt) { updatePos(dt); }, 0, kUpdateKey);
}

void DistanceToTarget::pauseUpdate() { unSchedule(kUpdateKey); }

void DistanceToTarget::onRemove() {
    unSchedule(kUpdateKey);
    ZRComponent::onRemove();
}

void DistanceToTarget::updatePos(float) {
    if (!isEnabled() || !getOwner()) return;
    if (targetNode_) {
        const eng::Vec2 origin = targetNode_->convertToWorldSpace(eng::Vec2::ZERO);
        const eng::Size size = targetNode_->getContentSize();
        const eng::Vec2 corner = targetNode_->convertToWorldSpace({size.width, size.height});
        targetRect_ = {origin, {corner.x - origin.x, corner.y - origin.y}};
    }
    if (!hasTarget()) return;  // nothing to measure against
    setTargetRect(targetRect_);

    const eng::Vec2 p = getTargetPos();
    const eng::Vec2 v = p - centre_;
    const float a = std::atan2(v.y, v.x);
    const float length = v.length();
    const float pi = static_cast<float>(M_PI);
    float d = 0;
    if (a > -cornerAngle_ && a <= cornerAngle_) {
        // The fraction is the part of the line that lies outside. With the centre at 0,0, the
        // right edge at 100 and the point at 200,50, half of the length 206 remains, so d is 103.
        d = (p.x - targetRect_.getMaxX()) * length / (p.x - centre_.x);
    } else if (a > cornerAngle_ && a <= pi - cornerAngle_) {
        d = (p.y - targetRect_.getMaxY()) * length / (p.y - centre_.y);
    } else if (a > pi - cornerAngle_ || a < cornerAngle_ - pi) {
        d = (p.x - targetRect_.getMinX()) * length / (p.x - centre_.x);
    } else {
        d = (p.y - targetRect_.getMinY()) * length / (p.y - centre_.y);
    }
    // Written as a negation so that it also catches the NaN of 0/0 when the point is on the
    // centre.
    if (!(d > 0)) d = 0;  // inside, or at the centre itself
    if (firstDistance_ < 0) firstDistance_ = d;
    // Starting inside, there is no way left to go: the report is that it has arrived.
    const float percent = firstDistance_ > 0 ? 1 - d / firstDistance_ : 1.0f;
    // There is no lower bound: a node that moves from 100 away to 150 away reports 1 - 1.5 = -0.5.
    dispatcherEventWithData(MoveDistancePercent, percent);
}
