/*
 * Maps each accepted tilt reading to an angle, limits it to the span between start and end, and
 * raises an event according to state_, which remembers whether the end was reached.
 */
#include "common/component/AccleRoteComponent.h"

#include "common/Registration.h"

#include <cmath>

REGISTER_CLASS(AccleRoteComponent);

AccleRoteComponent::AccleRoteComponent() { magnification_ = 90; }

void AccleRoteComponent::dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event* event) {
    eng::Node* owner = getOwner();
    if (!isEnabled() || !owner) return;
    // The owner's angle at the first reading becomes the start unless one was set before.
    if (originalRote_ == UNSET_ROTATION) originalRote_ = owner->getRotation();
    direction_ = originalRote_ <= endRote_ ? 1 : 0;
    // With start 0 and end -55, x = -0.5 gives -45 degrees; x = -0.7 gives -63, which
    // dispatcherRote limits to -55.
    double target = static_cast<double>(originalRote_) + static_cast<double>(magnification_) * acceleration->x;
    dispatcherRote(static_cast<float>(target));
}

void AccleRoteComponent::dispatcherRote(float target) {
    eng::Node* owner = getOwner();
    if (!owner) return;
    float previous = owner->getRotation();
    owner->setRotation(target);
    bool beyondStart = direction_ == 1 ? target < originalRote_ : target > originalRote_;
    bool atEnd = direction_ == 1 ? target >= endRote_ : target <= endRote_;
    if (beyondStart) {
        owner->setRotation(originalRote_);
        return;
    }
    if (atEnd) {
        owner->setRotation(endRote_);
        if (state_ == ACCLE_ROTE_END) {
            dispatcherEvent(ACCLE_ROTE_NULL);
        } else {
            state_ = ACCLE_ROTE_END;
            dispatcherEvent(ACCLE_ROTE_END);
        }
        return;
    }
    if (state_ != ACCLE_ROTE_END) {
        dispatcherEvent(ACCLE_ROTE_NULL);
        return;
    }
    // With end -55 and threshold 5, a target of -52 is held at the previous angle without an
    // event, while -49 lets go and raises ACCLE_ROTE_BACK.
    if (std::fabs(target - endRote_) >= backThreshold_) {
        state_ = ACCLE_ROTE_BACK;
        dispatcherEvent(ACCLE_ROTE_BACK);
    } else {
        owner->setRotation(previous);  // held at the end until it tips back far enough
    }
}
