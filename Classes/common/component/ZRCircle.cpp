/*
 * Tests points against a circle kept as a centre and a radius, which create sets through initData.
 */
#include "common/component/ZRCircle.h"

ZRCircle* ZRCircle::create(const eng::Vec2& centre, float radius) { return createShape<ZRCircle>(centre, radius); }

bool ZRCircle::initData(const eng::Vec2& centre, float radius) {
    centre_ = centre;
    radius_ = radius;
    return true;
}

bool ZRCircle::containsPoint(const eng::Vec2& p) const {
    eng::Vec2 d = p - centre_;
    // Comparing squares avoids a root; the rim counts as inside.
    return d.x * d.x + d.y * d.y <= radius_ * radius_;
}

float ZRCircle::distanceToPoint(const eng::Vec2& p) const { return p.distance(centre_) - radius_; }
