#pragma once
// Point-in-polygon and polygon-in-polygon tests, and centre-relative point lists made local or world.
#include <vector>

#include "eng.h"

class PolygonHelp {
public:
    PolygonHelp() = delete;

    // Even-odd rule with a half-open straddle test; false for an empty list.
    static bool isPointInPolygon(const eng::Vec2& point, const std::vector<eng::Vec2>& points);
    // Every point of a lies in b; true for an empty a.
    static bool isPolygonInPolygon(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b);
    static std::vector<eng::Vec2> convertoNodePoints(eng::Node* node, const std::vector<eng::Vec2>& points);
    static std::vector<eng::Vec2> convertoWordPoints(eng::Node* node, const std::vector<eng::Vec2>& points);
};
