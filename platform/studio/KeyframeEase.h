#pragma once
// The curve a keyframe's tween follows to the next keyframe, named in the scene file.
#include <optional>
#include <string>

namespace eng::studio {

enum class KeyframeEase {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
};

std::optional<KeyframeEase> keyframeEaseNamed(const std::string& name);  // "linear", "sineIn", ...
const char* nameOf(KeyframeEase ease);
float applyEase(KeyframeEase ease, float t);  // t in 0..1; back eases overshoot

}  // namespace eng::studio
