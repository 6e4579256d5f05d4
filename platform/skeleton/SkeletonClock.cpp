#include "skeleton/SkeletonClock.h"

#include <algorithm>

#include "core/Ref.h"
#include "skeleton/ArmatureDisplay.h"

namespace eng {

void SkeletonClock::advanceTime(float dt) {
    dt *= timeScale_;
    time_ += dt;
    // Events may add displays or drop the last reference to one: tick a retained copy.
    std::vector<RefPtr<ArmatureDisplay>> displays(displays_.begin(), displays_.end());
    for (auto& display : displays)
        if (display->isRunning()) display->advanceTime(dt);
}

void SkeletonClock::add(ArmatureDisplay* display) {
    if (display && !contains(display)) displays_.push_back(display);
}

void SkeletonClock::remove(ArmatureDisplay* display) { std::erase(displays_, display); }

bool SkeletonClock::contains(const ArmatureDisplay* display) const {
    return std::find(displays_.begin(), displays_.end(), display) != displays_.end();
}

}  // namespace eng
