/*
 * Moves a node along a line or in arcs by turning t into an offset for placeAtOffset. MoveBy and
 * JumpBy are given their delta at init. MoveTo and JumpTo keep the end position and work out the
 * delta in startWithTarget, so they arrive there from wherever the node stands at that moment.
 */
#include "time/MoveActions.h"

#include <cmath>

#include "scene/Node.h"

namespace eng {

void PositionAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal, so the first step sees no outside movement. If other code then shifts the
    // node from x = 10 to 15, placeAtOffset moves the origin to 15 as well.
    origin_ = previous_ = target->getPosition();
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return eng::create<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return eng::create<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    // The zero delta holds the place until startWithTarget knows where the node is.
    return MoveBy::init(duration, Vec2::ZERO);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out anew on each start: an end at x = 100 and a node at 30 give 70.
    delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return eng::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// Just the travel is negated; the height keeps its sign, so the arcs still rise the same way.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::update(float t) {
    // With 2 jumps, t = 0.25 gives phase 0.5 and a lift of exactly height_. At t = 1 the phase
    // wraps to 0, so the node ends at delta_ with no lift.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = height_ * 4 * phase * (1 - phase);  // a parabola per jump, peaking at height
    placeAtOffset({delta_.x * t, delta_.y * t + lift});
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return eng::create<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

}  // namespace eng
