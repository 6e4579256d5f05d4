/*
 * Casts a ray upwards from a point and flips a flag at each edge it crosses; the polygon test and
 * the two converters apply single-point steps over a list.
 */
#include "common/component/PolygonHelp.h"

bool PolygonHelp::isPointInPolygon(const eng::Vec2& p, const std::vector<eng::Vec2>& points) {
    size_t n = points.size();
    if (n == 0) return false;
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const eng::Vec2& a = points[i];
        const eng::Vec2& b = points[(i + 1) % n];
        // Counting only one end of the x range makes a vertex shared by two edges count once, and
        // it skips vertical edges, so the division below never meets a zero width.
        bool straddles = (a.x > p.x && b.x <= p.x) || (a.x <= p.x && b.x > p.x);
        if (straddles && p.y < a.y + (b.y - a.y) / (b.x - a.x) * (p.x - a.x)) inside = !inside;
    }
    return inside;
}

bool PolygonHelp::isPolygonInPolygon(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b) {
    for (const eng::Vec2& p : a)
        if (!isPointInPolygon(p, b)) return false;
    return true;
}

std::vector<eng::Vec2> PolygonHelp::convertoNodePoints(eng::Node* node, const std::vector<eng::Vec2>& points) {
    std::vector<eng::Vec2> local;
    if (!node) return local;
    // Points count from the node's centre but node space starts at a corner: in a 100 by 60 node,
    // (0, 0) becomes (50, 30).
    eng::Vec2 half(node->getContentSize().width / 2, node->getContentSize().height / 2);
    for (const eng::Vec2& p : points) local.push_back(p + half);
    return local;
}

std::vector<eng::Vec2> PolygonHelp::convertoWordPoints(eng::Node* node, const std::vector<eng::Vec2>& points) {
    std::vector<eng::Vec2> world;
    // A null node yields an empty list, so the loop body never reaches it.
    for (const eng::Vec2& p : convertoNodePoints(node, points)) world.push_back(node->convertToWorldSpace(p));
    return world;
}
