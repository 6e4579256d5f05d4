#pragma once
// Key presses and releases; the game listens for the back key's release.
#include <functional>

#include "input/EventKeyboard.h"
#include "input/EventListener.h"

namespace eng {

class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__keyboard";

    static EventListenerKeyboard* create();
    bool init() { return true; }

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    void onEvent(Event* event) override;

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

    EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}
};

}  // namespace eng
