#pragma once
// Curved paths: a chain of cubic Bézier moves through a list of points, and one arc.
#include <vector>

#include "eng.h"

class BezierCreator {
public:
    BezierCreator() = delete;

    // A placement on the first point, then one segment per full group of three further points
    // (two controls and an end), each over the segment duration; null for no points.
    static eng::ActionInterval* createAction(const std::vector<eng::Vec2>& points, float segmentDuration);
    // The controls sit at a quarter and a half of the way, raised by height plus cos(angle) times
    // their own x, so the arc depends on where the points lie.
    static eng::ActionInterval* createParabola(float duration, const eng::Vec2& start, const eng::Vec2& end,
                                               float height, float angle);
};
