#include "time/RepeatActions.h"

#include <cmath>

namespace eng {

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return eng::create<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_.reset(action);
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

// The inner action is stopped here only if a round is under way, as update already stopped it
// after the last one. Setting done_ to times_ makes a second stop or a late update leave it alone.
void Repeat::stop() {
    if (done_ < times_) inner_->stop();
    done_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!target_) return;
    float local = 0;
    if (FiniteTimeAction* inner = withinCurrentRound(t, local)) {
        inner->update(local);
        return;
    }
    const float rounds = t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_);
    // Closes each round that t has passed, so a long frame skips none. With 3 times and t = 0.5,
    // rounds is 1.5: round one gets its final update(1) and a stop, round two starts, and the line
    // below the loop updates it to 0.5.
    while (done_ < times_ && rounds >= static_cast<float>(done_ + 1)) {
        inner_->update(1);
        inner_->stop();
        if (++done_ < times_) inner_->startWithTarget(target_);
    }
    if (done_ < times_ && inner_->getDuration() > 0) inner_->update(rounds - static_cast<float>(done_));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = inner_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) { return eng::create<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_.reset(action);
    return initWithDuration(action->getDuration());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    inner_->step(dt);
    if (!inner_->isDone()) return;
    const float length = inner_->getDuration();
    float over = inner_->getElapsed() - length;
    inner_->stop();
    inner_->startWithTarget(target_);
    if (length <= 0) return;  // a round of no length runs once a frame
    // With a length of 1, an overrun of 2.5 becomes 0.5, so one call restarts the inner action
    // once at most.
    if (over > length) over = std::fmod(over, length);
    inner_->step(0);  // the first step of a round only starts its clock
    inner_->step(over);
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

// Null when the inner action has no reverse.
RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? create(reversed) : nullptr;
}

// --- Speed

Speed* Speed::create(ActionInterval* action, float speed) { return eng::create<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
    if (!action) return false;
    inner_.reset(action);
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? create(reversed, speed_) : nullptr;
}

}  // namespace eng
