#pragma once
// A one-by-one listener that hands all four phases to an object's own touch handlers.
#include "input/EventListenerTouch.h"

namespace eng::ui {

// Autoreleased; the handlers call back into the target, so it must outlive the listener's use.
template <class Target>
EventListenerTouchOneByOne* createForwardingTouchListener(Target* target, bool swallow) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    if (!listener) return nullptr;
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [target](Touch* t, Event* e) { return target->onTouchBegan(t, e); };
    listener->onTouchMoved = [target](Touch* t, Event* e) { target->onTouchMoved(t, e); };
    listener->onTouchEnded = [target](Touch* t, Event* e) { target->onTouchEnded(t, e); };
    listener->onTouchCancelled = [target](Touch* t, Event* e) { target->onTouchCancelled(t, e); };
    return listener;
}

}  // namespace eng::ui
