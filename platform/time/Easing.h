/*
 * Computes eased time with pure functions that keep no state, so a curve can be evaluated at any t
 * in any order. Most out forms are the in form turned round in time and value, and the in-out
 * forms join two half-size curves at t 0.5.
 */
#pragma once
// Easing curves: each maps the linear time t (0 to 1) to eased time; back and elastic overshoot.
#include <cmath>
#include <numbers>

namespace eng::easing {

inline constexpr float BACK_OVERSHOOT = 1.70158f;
inline constexpr float DEFAULT_ELASTIC_PERIOD = 0.3f;

inline float easeIn(float t, float rate) { return std::pow(t, rate); }
// The inverse power: at t 0.25 and rate 2 this gives 0.5 where easeIn gives 0.0625.
inline float easeOut(float t, float rate) { return std::pow(t, 1 / rate); }
// With rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875.
inline float easeInOut(float t, float rate) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1.0f - 0.5f * std::pow(2 - t, rate);
}

inline float sineIn(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
inline float sineOut(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }
inline float sineInOut(float t) { return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1); }

// The power alone would start at 2^-10, about 0.001, so 0 is returned outright; exponentialOut
// treats its end likewise.
inline float exponentialIn(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
inline float exponentialOut(float t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t); }
inline float exponentialInOut(float t) {
    if (t == 0 || t == 1) return t;
    return t < 0.5f ? 0.5f * std::exp2(10 * (2 * t - 1)) : 0.5f * (2 - std::exp2(-10 * (2 * t - 1)));
}

inline float backIn(float t) {
    constexpr float s = BACK_OVERSHOOT;
    // Negative until t reaches s / (s + 1), about 0.63, which is the pull backwards.
    return t * t * ((s + 1) * t - s);
}
inline float backOut(float t) {
    constexpr float s = BACK_OVERSHOOT;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
inline float backInOut(float t) {
    constexpr float s = BACK_OVERSHOOT * 1.525f;  // the in-out curve overshoots as far as the halves do
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    // Now runs from -1 to 0, and both halves give 0.5 where they meet.
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

inline float elasticIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    // A quarter-period shift puts the sine at its peak when t is 1, so the wave lands on 1.
    const float s = period / 4;
    t -= 1;
    return -std::exp2(10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period);
}
inline float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    const float s = period / 4;
    return std::exp2(-10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period) + 1;
}
inline float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    // The period is a divisor below, so 0 is replaced, here by 0.45.
    if (period == 0) period = DEFAULT_ELASTIC_PERIOD * 1.5f;
    const float s = period / 4;
    t = t * 2 - 1;
    const float wave = std::sin((t - s) * 2 * std::numbers::pi_v<float> / period);
    return t < 0 ? -0.5f * std::exp2(10 * t) * wave : 0.5f * std::exp2(-10 * t) * wave + 1;
}

// Four parabolic arcs, each lower than the one before, landing on 1.
inline float bounceOut(float t) {
    // This is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75; the later arcs dip to
    // 0.75, 0.9375 and 0.984375.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
inline float bounceIn(float t) { return 1 - bounceOut(1 - t); }
inline float bounceInOut(float t) { return t < 0.5f ? 0.5f * bounceIn(2 * t) : 0.5f * bounceOut(2 * t - 1) + 0.5f; }

}  // namespace eng::easing
