/*
 * Runs an inner action on the same node for the same duration and, after each update, hands the
 * callback the node's position before and after it.
 */
#include "common/helper/PositionChange.h"

PositionChange* PositionChange::create(eng::ActionInterval* inner) { return eng::create<PositionChange>(inner); }

bool PositionChange::init(eng::ActionInterval* inner) {
    if (!inner) return false;
    inner_.reset(inner);
    return initWithDuration(inner->getDuration());
}

void PositionChange::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void PositionChange::stop() {
    inner_->stop();
    eng::ActionInterval::stop();
}

void PositionChange::update(float t) {
    if (!target_) return;
    // Read before the inner update, which may move the node; the callback also runs when nothing
    // moved.
    eng::Vec2 old = target_->getPosition();
    inner_->update(t);
    if (callback_) callback_(target_, old, target_->getPosition());
}
