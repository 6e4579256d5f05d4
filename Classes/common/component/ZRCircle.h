#pragma once
// A round target; its point list stays empty, so it never holds a check polygon.
#include "common/component/ZRPolygon.h"

class ZRCircle : public ZRPolygon {
public:
    static ZRCircle* create(const eng::Vec2& centre, float radius);

    bool containsPoint(const eng::Vec2& point) const override;
    float distanceToPoint(const eng::Vec2& point) const override;  // negative inside
    virtual bool initData(const eng::Vec2& centre, float radius);

    ZRCircle() = default;

private:
    float radius_ = 0;
    eng::Vec2 centre_;
};
