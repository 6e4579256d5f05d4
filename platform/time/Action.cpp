#include "time/Action.h"

#include "time/detail/ActionTrack.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target_ = target;
    if (!trackRoleKnown_) ActionTrack::learnRole(this);  // once an object: its class is whole by now
}

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;  // the first step only starts the clock, as the engine does
    } else {
        elapsed_ += dt;
    }
    update(timeAt(elapsed_, duration_));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    done_ = true;
    update(1);
}

}  // namespace eng
