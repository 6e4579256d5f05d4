/*
 * Drives an action by distance while a drag lasts and lets it run out afterwards. A per-frame
 * update calls whichever tick is set: one that adds up time between Invoke calls, or one that
 * slows the motion. Invoke turns distance and time into a speed, and stopInvoke hands that speed
 * to the slowing tick.
 */
#include "kit/InertiaComponent.h"

#include <algorithm>
#include <cmath>

#include "common/Registration.h"

REGISTER_CLASS(InertiaComponent);

namespace {
const std::string kUpdateKey = "updateS";
}

InertiaComponent::~InertiaComponent() {
    if (invokeAction_) invokeAction_->release();
}

void InertiaComponent::setInvokeAction(eng::ActionInterval* action) {
    // Retaining first matters when the same action is set again: releasing first could free it.
    if (action) action->retain();
    if (invokeAction_) invokeAction_->release();
    invokeAction_ = action;
}

void InertiaComponent::onAdd() {
    ZRComponent::onAdd();
    if (!isSchedule(kUpdateKey)) schedule([this](float dt) { updateS(dt); }, 0, kUpdateKey);
}

void InertiaComponent::onRemove() {
    unSchedule(kUpdateKey);
    ZRComponent::onRemove();
}

void InertiaComponent::updateS(float dt) {
    if (!isEnabled() || !tick_) return;
    auto tick = tick_;  // the tick may replace itself
    tick(dt);
}

void InertiaComponent::checkSpeed(float dt) { elapsed_ += dt; }

void InertiaComponent::apply(float amount) {
    eng::Node* owner = getOwner();
    if (!owner || !invokeAction_) return;
    // Restarting makes each step begin at the owner's present state. The amount is used as
    // progress: 0.1 of a move by 100 points shifts it by 10.
    invokeAction_->startWithTarget(owner);
    invokeAction_->update(amount);
}

void InertiaComponent::Invoke(float distance) {
    if (!isEnabled() || !invokeAction_) return;
    invoking_ = true;
    tick_ = [this](float dt) { checkSpeed(dt); };
    // Without elapsed time there is no speed to compute, and dividing would give infinity.
    if (elapsed_ != 0) {
        sampleIndex_ = (sampleIndex_ + 1) % SAMPLES;
        samples_[sampleIndex_] = distance / elapsed_;
        float mean = 0;
        for (float s : samples_) mean += s;
        mean /= SAMPLES;
        float sorted[SAMPLES];
        std::copy(std::begin(samples_), std::end(samples_), sorted);
        // Drops outliers: fifteen samples of 100 and one of 900 have a mean of 150, and the six
        // nearest are all 100.
        std::sort(std::begin(sorted), std::end(sorted),
                  [mean](float a, float b) { return std::fabs(a - mean) < std::fabs(b - mean); });
        float sum = 0;
        for (int i = 0; i < KEPT_SAMPLES; ++i) sum += sorted[i];
        speed_ = sum / KEPT_SAMPLES;
        dispatcherEventWithData(InertiaInvoking, speed_ * elapsed_);
    }
    apply(speed_ * elapsed_);
    elapsed_ = 0;
}

void InertiaComponent::stopInvoke() {
    invoking_ = false;
    sampleIndex_ = 0;
    elapsed_ = 0;
    // Old samples must not leak into the next drag; speed_ stays, as the slowing starts from it.
    std::fill(std::begin(samples_), std::end(samples_), 0.0f);
    tick_ = [this](float dt) { inertia(dt); };
}

void InertiaComponent::inertia(float dt) {
    if (invoking_) return;
    KeepAlive keep(this);
    // At 60 frames a second, a speed of 600 falls below the limit after about 342 frames.
    if (std::fabs(speed_ * dt) > STOP_STEP) {
        speed_ *= FRICTION;
        apply(dt * speed_);
        dispatcherEventWithData(Inertiaing, dt * speed_);
    } else {
        tick_ = nullptr;
        dispatcherEvent(InertiaStop);
    }
}
