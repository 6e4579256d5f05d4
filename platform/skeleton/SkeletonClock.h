#pragma once
// The skeletal runtime's clock: every frame it advances the armature displays that are in the
// running scene. The factory schedules it on the director's scheduler under SCHEDULE_KEY.
#include <cstddef>
#include <vector>

namespace eng {

class ArmatureDisplay;

class SkeletonClock {
public:
    static constexpr const char* SCHEDULE_KEY = "skeletalClock";

    void advanceTime(float dt);
    float getTime() const { return time_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void add(ArmatureDisplay* display);  // not retained: a display leaves the clock when destroyed
    void remove(ArmatureDisplay* display);
    bool contains(const ArmatureDisplay* display) const;
    size_t size() const { return displays_.size(); }

private:
    std::vector<ArmatureDisplay*> displays_;
    float time_ = 0, timeScale_ = 1;
};

}  // namespace eng
