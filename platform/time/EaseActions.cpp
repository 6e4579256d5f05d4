/*
 * Ties an ease to its inner action: same duration, started after the ease itself and stopped
 * before it; null is refused.
 */
#include "time/EaseActions.h"

namespace eng {

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    inner_.reset(inner);
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

}  // namespace eng
