#pragma once
// An elliptic target; with a zero semi-axis it contains no point.
#include "common/component/ZRPolygon.h"

class ZREllipse : public ZRPolygon {
public:
    static ZREllipse* create(const eng::Vec2& centre, float a, float b);

    bool containsPoint(const eng::Vec2& point) const override;
    bool initData(const eng::Vec2& centre, float a, float b);

    ZREllipse() = default;

private:
    eng::Vec2 centre_;
    float a_ = 0, b_ = 0;
};
