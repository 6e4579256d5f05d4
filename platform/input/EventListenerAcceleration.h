/*
 * Ties a callback for accelerometer readings to one fixed listener ID, the key under which the
 * dispatcher looks up this kind.
 */
#pragma once
// Accelerometer readings; they arrive only while the device's accelerometer is switched on.
#include <functional>

#include "input/EventAcceleration.h"
#include "input/EventListener.h"

namespace eng {

class EventListenerAcceleration : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__acceleration";

    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> callback);
    bool init(std::function<void(Acceleration*, Event*)> callback);

    // create and init accept an empty callback; the dispatcher calls this when adding and refuses
    // the listener.
    bool checkAvailable() const override { return static_cast<bool>(onAccelerationEvent); }
    void onEvent(Event* event) override;

    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

    EventListenerAcceleration() : EventListener(Type::ACCELERATION, LISTENER_ID) {}
};

}  // namespace eng
