/*
 * Turns the action's progress into an angle on an ellipse and places the target there outright,
 * whatever its position before.
 */
#include "common/helper/MoveOvalBy.h"

#include <cmath>

namespace {
constexpr float kTurn = 6.2831852f;
}

MoveOvalBy* MoveOvalBy::create(float duration, const OvalConfig& config) {
    return eng::create<MoveOvalBy>(duration, config);
}

bool MoveOvalBy::init(float duration, const OvalConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

MoveOvalBy* MoveOvalBy::clone() const { return create(duration_, config_); }

MoveOvalBy* MoveOvalBy::reverse() const {
    OvalConfig reversed = config_;
    reversed.anticlockwise = !config_.anticlockwise;
    return create(duration_, reversed);
}

void MoveOvalBy::update(float t) {
    if (!target_) return;
    // Clockwise runs the angle back from a full turn: t = 0.25 gives u = 0.75, where y is centre.y
    // - b.
    float u = config_.anticlockwise ? t : 1 - t;
    target_->setPosition(config_.centre.x + config_.a * std::cos(u * kTurn),
                         config_.centre.y + config_.b * std::sin(u * kTurn));
    // The switch follows time, not angle, so a reversed oval also starts with firstZOrder.
    target_->setLocalZOrder(t <= 0.5f ? config_.firstZOrder : config_.secondZOrder);
}
