#pragma once
// One accelerometer reading, in units of gravity.
#include "input/Event.h"

namespace eng {

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;  // platform-clock seconds
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acceleration)
        : Event(Type::ACCELERATION), acceleration_(acceleration) {}

    const Acceleration& getAcceleration() const { return acceleration_; }

private:
    Acceleration acceleration_;
};

}  // namespace eng
