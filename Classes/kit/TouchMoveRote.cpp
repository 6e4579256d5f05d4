/*
 * Sorts a drag into moving or turning, then applies it step by step. The begin handler picks a
 * starting mode from the distance to the node's middle; the move handler gathers points while that
 * mode is undecided, and decide settles it for the rest of the touch. The early points outlive the
 * decision: they are read first for curvature, then the oldest one lets a moving node catch up
 * with the finger.
 */
#include "kit/TouchMoveRote.h"

#include <cmath>

#include "common/Registration.h"
#include "kit/KitMath.h"

REGISTER_CLASS(TouchMoveRote);

bool TouchMoveRote::touchBeganLis(eng::Touch* touch, eng::Event*) {
    eng::Node* owner = getOwner();
    if (!owner) return false;
    const eng::Size size = owner->getContentSize();
    const eng::Vec2 middle{size.width / 2, size.height / 2};
    const float radius = middle.length();
    if (radius <= 0) return false;
    const float d = owner->convertToNodeSpace(touch->getLocation()).distance(middle) / radius;
    if (d >= TAKE_RADIUS) return false;
    samples_.clear();
    // Distances are in half diagonals: a 300 by 400 node has a radius of 250, so a touch within 50
    // units moves it at once and one from 50 up to 275 has to be decided.
    mode_ = d < MOVE_RADIUS ? kMove : kDeciding;
    return true;
}

// Ten points give nine steps and eight bends between them. The bends are summed with their sign,
// so a wobble cancels out while steady circling adds up: eight bends of 0.06 radians make 0.48 and
// choose rotation.
void TouchMoveRote::decide() {
    float turn = 0;
    for (size_t i = 1; i + 1 < samples_.size(); ++i)
        turn += kit::signedAngle(samples_[i + 1] - samples_[i], samples_[i] - samples_[i - 1]);
    mode_ = std::fabs(turn) >= TURN_TO_ROTATE ? kRotate : kMove;
}

void TouchMoveRote::touchMoveLis(eng::Touch* touch, eng::Event*) {
    eng::Node* owner = getOwner();
    if (!owner) return;
    KeepAlive keep(this);
    const eng::Vec2 screenStep = touch->getDelta();
    if (mode_ == kDeciding) {
        if (samples_.size() < SAMPLES) samples_.push_back(touch->getLocation());
        if (samples_.size() == SAMPLES) decide();
    } else if (mode_ == kRotate) {
        const eng::Size size = owner->getContentSize();
        const eng::Vec2 c = owner->convertToWorldSpace({size.width / 2, size.height / 2});
        const float turn = kit::signedAngle(touch->getPreviousLocation() - c, touch->getLocation() - c);
        owner->setRotation(owner->getRotation() - turn * 57.29578f);
    } else {
        eng::Vec2 step = screenStep;
        // The node stood still while points were gathered, so the first moving step covers the
        // whole way from the first sample. Clearing the samples makes that jump happen once; later
        // steps use the plain delta.
        if (!samples_.empty()) {
            step = touch->getLocation() - samples_.front();
            samples_.clear();
        }
        const eng::Vec2 target = owner->getPosition() + step;
        if (moveType_ == 1) {
            if (getTargetIndex(getCheckPointInPoints(target)) >= 0) {
                owner->setPosition(target);
                dispatcherEventWithData(ComponentTouchMove, screenStep);
            }
            dispatcherEventWithData(ComponentTouchMoveALL, screenStep);
        } else {
            if (bringTop_ && owner->getLocalZOrder() != DRAG_Z_ORDER && owner->getParent())
                owner->getParent()->reorderChild(owner, DRAG_Z_ORDER);
            owner->setPosition(target);
        }
    }
    dispatcherEventWithData(ComponentTouchMove, screenStep);
}
