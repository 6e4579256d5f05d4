/*
 * Each later call shifts the old location into previous, so getDelta spans one step.
 */
#include "input/Touch.h"

namespace eng {

void Touch::setTouchInfo(int id, Vec2 location) {
    id_ = id;
    previous_ = started_ ? location_ : location;
    if (!started_) start_ = location;
    location_ = location;
    started_ = true;
}

}  // namespace eng
