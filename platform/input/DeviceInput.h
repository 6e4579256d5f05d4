#pragma once
// Where keys and tilt enter the engine: the host and the test harness feed them here.
#include "input/EventKeyboard.h"

namespace eng {

class DeviceInput {
public:
    static void keyPressed(EventKeyboard::KeyCode keyCode);
    static void keyReleased(EventKeyboard::KeyCode keyCode);
    static void backKey();  // pressed, then released
    // Reaches listeners only while the accelerometer is switched on; stamped with the platform clock.
    static void acceleration(double x, double y, double z);
};

}  // namespace eng
