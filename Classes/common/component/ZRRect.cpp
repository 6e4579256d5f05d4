/*
 * Keeps a rectangle as four corners for the inherited containment test, and as origin, size and
 * centre for the signed distance.
 */
#include "common/component/ZRRect.h"

#include <cmath>
#include <numbers>

ZRRect* ZRRect::create(const eng::Rect& rect) { return createShape<ZRRect>(rect); }

bool ZRRect::initData(const eng::Rect& rect) {
    float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    points_ = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    rect_ = rect;
    centre_ = {x + w / 2, y + h / 2};
    // The top right corner's angle from the centre; its mirror images divide the plane into four
    // sectors, one per edge.
    cornerAngle_ = std::atan2(h / 2, w / 2);
    return true;
}

float ZRRect::distanceToPoint(const eng::Vec2& p) const {
    eng::Vec2 d = p - centre_;
    float length = d.length();
    // At the centre every direction is as good: the way out to the nearest edge.
    if (length == 0) return -std::min(rect_.size.width, rect_.size.height) / 2;
    float theta = std::atan2(d.y, d.x);
    float alpha = cornerAngle_;
    constexpr float pi = std::numbers::pi_v<float>;
    float x = rect_.origin.x, y = rect_.origin.y, w = rect_.size.width, h = rect_.size.height;
    // Scales the length by the share of the ray beyond the edge: for a 4 by 2 rectangle at the
    // origin, point (6, 1) gives 4 * 2 / 4 = 2.
    if (-alpha < theta && theta <= alpha) return length * (p.x - (x + w)) / (p.x - centre_.x);
    if (alpha < theta && theta <= pi - alpha) return length * (p.y - (y + h)) / (p.y - centre_.y);
    if (theta > 0 || theta < alpha - pi) return length * (p.x - x) / (p.x - centre_.x);
    return length * (p.y - y) / (p.y - centre_.y);
}
