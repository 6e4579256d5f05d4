/*
 * Moves a node along Bezier curves and through the points of a spline. The Bezier actions evaluate
 * offsets_ in update: BezierBy takes them as given, while BezierTo derives them from absolute
 * positions at the start. The spline works with absolute points, picks the segment that t falls in
 * and blends four neighbouring points. Both kinds place the node through placeAtOffset, so
 * movement added by other actions is kept.
 */
#include "time/PathActions.h"

#include <algorithm>

#include "scene/Node.h"

namespace eng {
namespace {
// One coordinate of a cubic curve from a to d, pulled towards b and c. The weights add up to 1, so
// t = 0 gives a and t = 1 gives d; 0, 0, 10, 10 at t = 0.5 gives 3.75 + 1.25 = 5.
float bezierAt(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return eng::create<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    // config_ keeps the values as given, for clone and reverse; offsets_ is what update reads, and
    // BezierTo replaces it on each start.
    config_ = offsets_ = config;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, as offsets from the far end.
    const Vec2 back = -config_.endPosition;
    // The control points swap places because the walk meets them in the opposite order. End (10,
    // 0) with controls (2, 5) and (8, 5) becomes end (-10, 0) with controls (-2, 5) and (-8, 5).
    return create(duration_, {back, config_.controlPoint_2 + back, config_.controlPoint_1 + back});
}

void BezierBy::update(float t) {
    const BezierConfig& c = offsets_;
    placeAtOffset({bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                   bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t)});
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return eng::create<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    // config_ is left untouched, so a later start from another place gives the right offsets
    // again.
    offsets_ = {config_.endPosition - start, config_.controlPoint_1 - start, config_.controlPoint_2 - start};
}

BezierTo* BezierTo::clone() const { return create(duration_, config_); }

// A point between p1 (t = 0) and p2 (t = 1); p0 and p3 just shape the bend. At tension 1, s is 0
// and they drop out, leaving a straight line from p1 to p2.
Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t) {
    const float t2 = t * t, t3 = t2 * t;
    const float s = (1 - tension) / 2;
    const float b1 = s * (-t3 + 2 * t2 - t);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension) {
    return eng::create<CardinalSplineTo>(duration, points, tension);
}

bool CardinalSplineTo::init(float duration, const std::vector<Vec2>& points, float tension) {
    // update reads points_[0] and counts segments from the size, so at least one point is
    // required.
    if (points.empty()) return false;
    points_ = points;
    tension_ = tension;
    return initWithDuration(duration);
}

void CardinalSplineTo::startWithTarget(Node* target) {
    PositionAction::startWithTarget(target);
    // Must follow the base class's start, which sets origin_ to the node's position. previous_
    // keeps that position, so the first update puts the node on the path itself.
    origin_ = Vec2::ZERO;  // the points are positions, not offsets
}

CardinalSplineTo* CardinalSplineTo::clone() const { return create(duration_, points_, tension_); }

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return create(duration_, std::vector<Vec2>(points_.rbegin(), points_.rend()), tension_);
}

void CardinalSplineTo::update(float t) {
    const int last = static_cast<int>(points_.size()) - 1;
    // A single point has no segments, and the division below would be by zero.
    if (last == 0) {
        placeAtOffset(points_[0]);
        return;
    }
    // Segment `index` runs from point index to index + 1; t == 1 ends on the last point.
    const float perSegment = 1.0f / static_cast<float>(last);
    int index = last;
    float local = 1;
    if (t < 1) {
        // With 5 points there are 4 segments of 0.25 each: t = 0.6 falls in segment 2, at local
        // (0.6 - 0.5) / 0.25 = 0.4. A t above 1 skips this and stays on the last point.
        index = std::clamp(static_cast<int>(t / perSegment), 0, last);
        local = (t - perSegment * static_cast<float>(index)) / perSegment;
    }
    // Indices beyond either end repeat the end point, so the first and last segments also have
    // four points to blend.
    auto at = [&](int i) { return points_[static_cast<size_t>(std::clamp(i, 0, last))]; };
    placeAtOffset(cardinalSplineAt(at(index - 1), at(index), at(index + 1), at(index + 2), tension_, local));
}

CatmullRomTo* CatmullRomTo::create(float duration, const std::vector<Vec2>& points) {
    return eng::create<CatmullRomTo>(duration, points);
}

CatmullRomTo* CatmullRomTo::clone() const { return create(duration_, points_); }

CatmullRomTo* CatmullRomTo::reverse() const {
    return create(duration_, std::vector<Vec2>(points_.rbegin(), points_.rend()));
}

}  // namespace eng
