#include "common/component/ZREllipse.h"

ZREllipse* ZREllipse::create(const eng::Vec2& centre, float a, float b) { return createShape<ZREllipse>(centre, a, b); }

bool ZREllipse::initData(const eng::Vec2& centre, float a, float b) {
    centre_ = centre;
    a_ = a;
    b_ = b;
    return true;
}

bool ZREllipse::containsPoint(const eng::Vec2& p) const {
    // A zero axis would divide by zero: such an ellipse has no inside.
    if (a_ == 0 || b_ == 0) return false;
    float dx = p.x - centre_.x, dy = p.y - centre_.y;
    return dx * dx / (a_ * a_) + dy * dy / (b_ * b_) <= 1;
}
