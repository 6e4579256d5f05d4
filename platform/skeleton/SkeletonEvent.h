#pragma once
// What an armature display tells its listeners about its animation.
#include <functional>
#include <string>

namespace eng {

class ArmatureDisplay;

struct SkeletonEvent {
    static constexpr const char* START = "start";                 // at the first clock tick of a play
    static constexpr const char* LOOP_COMPLETE = "loopComplete";  // after every full cycle
    static constexpr const char* COMPLETE = "complete";           // after the last cycle of a finite play

    std::string type;
    std::string animationName;
    ArmatureDisplay* armature = nullptr;
};

using SkeletonEventCallback = std::function<void(const SkeletonEvent&)>;

}  // namespace eng
