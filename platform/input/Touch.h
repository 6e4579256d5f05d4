#pragma once
// One finger on the screen, in design coordinates with y up.
#include "core/Math.h"
#include "core/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    Touch() = default;  // public: the input feed makes one per finger

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // The first call starts the touch (previous and start take the point too); later calls move it.
    void setTouchInfo(int id, Vec2 location);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    bool started_ = false;
};

}  // namespace eng
