/*
 * Turns points into move actions for the caller to run: a chain of cubic curves through a list, or
 * a single arc between two ends.
 */
#include "common/helper/BezierCreator.h"

#include <cmath>

eng::ActionInterval* BezierCreator::createAction(const std::vector<eng::Vec2>& points, float segmentDuration) {
    if (points.empty()) return nullptr;
    std::vector<eng::FiniteTimeAction*> steps{eng::Place::create(points[0])};
    // With 8 points, segments use points 1 to 3 and 4 to 6, and point 7 is left out. The end point
    // comes first in the Bézier configuration, before the two controls.
    for (size_t k = 0; 3 * k + 3 < points.size(); ++k)
        steps.push_back(
            eng::BezierTo::create(segmentDuration, {points[3 * k + 3], points[3 * k + 1], points[3 * k + 2]}));
    return eng::Sequence::create(steps);
}

eng::ActionInterval* BezierCreator::createParabola(float duration, const eng::Vec2& start, const eng::Vec2& end,
                                                   float height, float angle) {
    // From (0, 0) to (400, 0) with height 100 and angle 60 the cosine is about 0.5, giving
    // controls near (100, 150) and (200, 200).
    float c = std::cos(angle * 3.14159f / 180);
    float x1 = start.x + (end.x - start.x) * 0.25f;
    float x2 = start.x + (end.x - start.x) * 0.5f;
    eng::Vec2 first(x1, start.y + height + c * x1);
    eng::Vec2 second(x2, start.y + height + c * x2);
    return eng::BezierTo::create(duration, {end, first, second});
}
