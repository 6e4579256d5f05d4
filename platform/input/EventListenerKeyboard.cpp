/*
 * Routes a key event to the pressed or released handler by its state; where that handler is unset,
 * nothing is called.
 */
#include "input/EventListenerKeyboard.h"

#include "core/Ref.h"

namespace eng {

EventListenerKeyboard* EventListenerKeyboard::create() { return eng::create<EventListenerKeyboard>(); }

void EventListenerKeyboard::onEvent(Event* event) {
    auto* key = static_cast<EventKeyboard*>(event);
    auto handler = key->isPressed() ? onKeyPressed : onKeyReleased;  // a copy: it may replace itself
    if (handler) handler(key->getKeyCode(), event);
}

}  // namespace eng
