/*
 * Passes the event name to the base as the listener ID, so the dispatcher finds these listeners by
 * the name of the event it sends.
 */
#pragma once
// Listens for custom events of one name.
#include <functional>
#include <string>

#include "input/EventCustom.h"
#include "input/EventListener.h"

namespace eng {

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    bool init(std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return getListenerID(); }
    // An empty callback survives creation but is refused at registration.
    bool checkAvailable() const override { return static_cast<bool>(onCustomEvent); }
    void onEvent(Event* event) override;

    std::function<void(EventCustom*)> onCustomEvent;

    explicit EventListenerCustom(const std::string& eventName) : EventListener(Type::CUSTOM, eventName) {}
};

}  // namespace eng
