#pragma once
// An axis-aligned rectangle target: the polygon of its four corners, so its left and bottom edges
// are inside and its right and top edges outside.
#include "common/component/ZRPolygon.h"

class ZRRect : public ZRPolygon {
public:
    static ZRRect* create(const eng::Rect& rect);

    virtual bool initData(const eng::Rect& rect);
    eng::Vec2 getMidPos() const { return rect_.origin + eng::Vec2(rect_.size.width, rect_.size.height) * 0.5f; }
    const eng::Rect& getRect() const { return rect_; }
    // Signed, along the line from the centre through the point: positive outside, negative inside.
    float distanceToPoint(const eng::Vec2& point) const override;

    ZRRect() = default;

private:
    eng::Rect rect_;
    eng::Vec2 centre_;
    float cornerAngle_ = 0;
};
