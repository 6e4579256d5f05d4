/*
 * Shifts a screen position by a fixed margin when the machine name reported by uname matches a
 * listed model, and hands it back unchanged otherwise.
 */
#include "farm/meadowIphoneXAdapter.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>

#include "eng.h"

namespace {
constexpr std::array<const char*, 6> kNotchModels = {"iPhone10,3", "iPhone10,6", "iPhone11,2",
                                                     "iPhone11,4", "iPhone11,6", "iPhone11,8"};
}  // namespace

bool meadowIphoneXAdapter::isNotchModel(const std::string& machine) {
    return std::any_of(kNotchModels.begin(), kNotchModels.end(),
                       [&machine](const char* model) { return machine == model; });
}

bool meadowIphoneXAdapter::isIphoneX() {
    utsname system{};
    // A failed uname counts as no notch, so the position stays put.
    if (uname(&system) != 0) return false;
    return isNotchModel(system.machine);
}

eng::Vec2 meadowIphoneXAdapter::notchMargin(const eng::Vec2& position, bool towardRight, const eng::Size& visible) {
    eng::Vec2 moved = position;
    // On a portrait screen y 1300 becomes 1220; in landscape x 100 becomes 180 with towardRight
    // set and 20 without it.
    if (visible.width < visible.height)
        moved.y -= margin;
    else
        moved.x += towardRight ? margin : -margin;
    return moved;
}

eng::Vec2 meadowIphoneXAdapter::marginPosInIphoneX(const eng::Vec2& position, bool towardRight) {
    if (!isIphoneX()) return position;
    return notchMargin(position, towardRight, eng::Director::getInstance()->getVisibleSize());
}
