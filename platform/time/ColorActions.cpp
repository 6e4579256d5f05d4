/*
 * Fades a node's opacity and tints its colour by interpolating from a value read off the node.
 * init keeps just the destination or the delta; startWithTarget captures the node's present value,
 * so it has to run before update, and update writes start plus change times t through channel.
 * Each step is worked out from the captured start, so rounding does not build up, and a value set
 * by other code in the meantime is overwritten.
 */
#include "time/ColorActions.h"

#include <algorithm>

#include "scene/Node.h"

namespace eng {
namespace {
// Channels truncate like the engine's and stay in range when an ease overshoots.
uint8_t channel(float from, float delta, float t) {
    // The clamp comes before the cast because converting an out-of-range float to uint8_t is
    // undefined. From 200 with delta 100, t = 1 gives 300 and is stored as 255; from 10 with delta
    // -5, t = 0.5 gives 7.5 and is stored as 7.
    return static_cast<uint8_t>(std::clamp(from + delta * t, 0.0f, 255.0f));
}
}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return eng::create<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(channel(from_, static_cast<float>(to_) - from_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

FadeIn* FadeIn::create(float duration) { return eng::create<FadeIn>(duration, uint8_t{255}); }
// Fades to 0, not back to the opacity the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return eng::create<FadeOut>(duration, uint8_t{0}); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, const Color3B& color) { return eng::create<TintTo>(duration, color); }

bool TintTo::init(float duration, const Color3B& color) {
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({channel(from_.r, static_cast<float>(to_.r) - from_.r, t),
                       channel(from_.g, static_cast<float>(to_.g) - from_.g, t),
                       channel(from_.b, static_cast<float>(to_.b) - from_.b, t)});
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return eng::create<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    delta_[0] = deltaRed;
    delta_[1] = deltaGreen;
    delta_[2] = deltaBlue;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The deltas are signed, so a channel can go down as well as up. Clamping affects the written
    // colour alone; from_ and delta_ stay as they were.
    target_->setColor({channel(from_.r, delta_[0], t), channel(from_.g, delta_[1], t), channel(from_.b, delta_[2], t)});
}

TintBy* TintBy::clone() const { return create(duration_, delta_[0], delta_[1], delta_[2]); }

TintBy* TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-delta_[0]), static_cast<int16_t>(-delta_[1]),
                  static_cast<int16_t>(-delta_[2]));
}

}  // namespace eng
