#include "input/EventListenerAcceleration.h"

#include "core/Ref.h"

namespace eng {

EventListenerAcceleration* EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> callback) {
    return eng::create<EventListenerAcceleration>(std::move(callback));
}

bool EventListenerAcceleration::init(std::function<void(Acceleration*, Event*)> callback) {
    onAccelerationEvent = std::move(callback);
    return true;
}

void EventListenerAcceleration::onEvent(Event* event) {
    // The listener gets its own copy, as a handler may adjust what it reads.
    Acceleration reading = static_cast<EventAcceleration*>(event)->getAcceleration();
    auto callback = onAccelerationEvent;  // a copy: it may replace itself
    if (callback) callback(&reading, event);
}

}  // namespace eng
