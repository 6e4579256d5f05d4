/*
 * Carries one phase and the touches it concerns to the listeners; both are set before the event is
 * dispatched.
 */
#pragma once
// A touch phase for one or more fingers.
#include <vector>

#include "input/Event.h"
#include "input/Touch.h"

namespace eng {

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}

    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

private:
    EventCode code_ = EventCode::BEGAN;
    // Plain pointers without a reference: whoever builds the event keeps the touches alive during
    // dispatch.
    std::vector<Touch*> touches_;
};

}  // namespace eng
