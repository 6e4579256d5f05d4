/*
 * Builds point-list shapes and tests points against them, leaving the geometry to PolygonHelp
 * unless the list is empty.
 */
#include "common/component/ZRPolygon.h"

#include "common/component/PolygonHelp.h"

namespace {
ZRPolygon* makeZero() {
    auto* zero = new ZRPolygon();  // one reference kept for the life of the program
    return zero;
}
}  // namespace

// Set during static initialization, so a static initializer in another source file may still read
// null.
ZRPolygon* const ZRPolygon::ZERO = makeZero();

ZRPolygon* ZRPolygon::create(const std::vector<eng::Vec2>& points) {
    ZRPolygon* polygon = eng::create<ZRPolygon>();
    if (polygon) polygon->points_ = points;
    return polygon;
}

bool ZRPolygon::containsPoint(const eng::Vec2& point) const {
    if (points_.empty()) return true;
    return PolygonHelp::isPointInPolygon(point, points_);
}
