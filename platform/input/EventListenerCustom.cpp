/*
 * Creates listeners for named events and passes each event to the stored callback.
 */
#include "input/EventListenerCustom.h"

#include <new>

namespace eng {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new (std::nothrow) EventListenerCustom(eventName);
    if (listener && listener->init(std::move(callback))) {
        // The caller owns no reference, so the listener must be registered or retained to last.
        listener->autorelease();
        return listener;
    }
    // Reached with null when allocation fails; deleting null does nothing.
    delete listener;
    return nullptr;
}

bool EventListenerCustom::init(std::function<void(EventCustom*)> callback) {
    onCustomEvent = std::move(callback);
    return true;
}

void EventListenerCustom::onEvent(Event* event) {
    auto callback = onCustomEvent;  // a copy: it may replace itself
    if (callback) callback(static_cast<EventCustom*>(event));
}

}  // namespace eng
