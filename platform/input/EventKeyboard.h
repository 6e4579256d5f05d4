#pragma once
// A key pressed or released. The Android back key arrives as KEY_BACK.
#include "input/Event.h"

namespace eng {

class EventKeyboard : public Event {
public:
    // Our own numbering; only the back key's code is fixed, by the platform it stands in for.
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_BACK = 6,
        KEY_ESCAPE = 6,  // the desktop's escape shares the back key's code
        KEY_MENU = 7,
        KEY_ENTER = 8,
        KEY_SPACE = 9,
    };

    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), keyCode_(keyCode), pressed_(pressed) {}

    KeyCode getKeyCode() const { return keyCode_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode keyCode_;
    bool pressed_;
};

}  // namespace eng
