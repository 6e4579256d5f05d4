/*
 * Turns ease names from scene files into curves and bends a tween's progress t along them. Both
 * name lookups walk the one table kEases, so reading and writing agree on the spelling. applyEase
 * knows only ease-in formulas and derives the out and in-out forms by mirroring them. Nothing here
 * keeps state, so calls may come in any order.
 */
#include "studio/KeyframeEase.h"

#include <cmath>
#include <numbers>

namespace eng::studio {

namespace {
struct NamedEase {
    const char* name;
    KeyframeEase ease;
};
// A new ease needs a row here and a case in applyEase. Without the row its name is not recognised,
// and nameOf reports it as "linear".
constexpr NamedEase kEases[] = {
    {"linear", KeyframeEase::Linear},         {"sineIn", KeyframeEase::SineIn},   {"sineOut", KeyframeEase::SineOut},
    {"sineInOut", KeyframeEase::SineInOut},   {"quadIn", KeyframeEase::QuadIn},   {"quadOut", KeyframeEase::QuadOut},
    {"quadInOut", KeyframeEase::QuadInOut},   {"cubicIn", KeyframeEase::CubicIn}, {"cubicOut", KeyframeEase::CubicOut},
    {"cubicInOut", KeyframeEase::CubicInOut}, {"backIn", KeyframeEase::BackIn},   {"backOut", KeyframeEase::BackOut},
    {"backInOut", KeyframeEase::BackInOut},
};

constexpr float kBack = 1.70158f;  // the usual 10% overshoot

// Starts at 0 and ends at 1 but dips below zero on the way: at t = 0.5 it gives 0.25 * (1.35079 -
// 1.70158), about -0.088.
float backIn(float t) { return t * t * ((kBack + 1) * t - kBack); }
// The in-out form of an ease-in curve: the first half eases in, the second mirrors it.
template <class In>
float inOut(In in, float t) {
    // With quadIn, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. Both
    // halves meet at 0.5 because the ease-in curve ends at 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

std::optional<KeyframeEase> keyframeEaseNamed(const std::string& name) {
    for (const NamedEase& entry : kEases)
        if (name == entry.name) return entry.ease;
    return std::nullopt;
}

const char* nameOf(KeyframeEase ease) {
    for (const NamedEase& entry : kEases)
        if (entry.ease == ease) return entry.name;
    return "linear";
}

float applyEase(KeyframeEase ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    auto sineIn = [](float x) { return 1 - std::cos(x * pi / 2); };
    auto quadIn = [](float x) { return x * x; };
    auto cubicIn = [](float x) { return x * x * x; };
    switch (ease) {
        case KeyframeEase::Linear:
            return t;
        case KeyframeEase::SineIn:
            return sineIn(t);
        case KeyframeEase::SineOut:
            return 1 - sineIn(1 - t);
        case KeyframeEase::SineInOut:
            return inOut(sineIn, t);
        case KeyframeEase::QuadIn:
            return quadIn(t);
        case KeyframeEase::QuadOut:
            // An ease-out is the ease-in run backwards from the end: t = 0.25 gives 1 - 0.75 *
            // 0.75 = 0.4375, already ahead of linear.
            return 1 - quadIn(1 - t);
        case KeyframeEase::QuadInOut:
            return inOut(quadIn, t);
        case KeyframeEase::CubicIn:
            return cubicIn(t);
        case KeyframeEase::CubicOut:
            return 1 - cubicIn(1 - t);
        case KeyframeEase::CubicInOut:
            return inOut(cubicIn, t);
        case KeyframeEase::BackIn:
            return backIn(t);
        case KeyframeEase::BackOut:
            return 1 - backIn(1 - t);
        case KeyframeEase::BackInOut:
            return inOut(backIn, t);
    }
    // Reached only by a value that is none of the enumerators; it then moves linearly.
    return t;
}

}  // namespace eng::studio
