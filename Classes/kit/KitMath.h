#pragma once
// Small geometry shared by the kit's components.
#include <cmath>

#include "eng.h"

namespace kit {

// The signed angle, in radians, that turns `from` onto `to` (counter-clockwise positive).
inline float signedAngle(const eng::Vec2& from, const eng::Vec2& to) {
    return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
}

}  // namespace kit
