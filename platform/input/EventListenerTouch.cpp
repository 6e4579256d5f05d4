/*
 * Makes the two kinds of touch listener and tells, by the touch object itself and not its finger
 * id, whether a one-by-one listener holds it.
 */
#include "input/EventListenerTouch.h"

#include <algorithm>

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return eng::create<EventListenerTouchOneByOne>(); }

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::any_of(claimed_.begin(), claimed_.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return eng::create<EventListenerTouchAllAtOnce>();
}

}  // namespace eng
