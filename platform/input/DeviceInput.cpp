/*
 * Turns key and tilt input into events built on the stack and sends them through the director's
 * dispatcher. Dispatch is synchronous, so each event outlives its listeners' calls.
 */
#include "input/DeviceInput.h"

#include "core/Clock.h"
#include "director/Director.h"
#include "input/Device.h"
#include "input/EventAcceleration.h"
#include "input/EventDispatcher.h"

namespace eng {
namespace {
void dispatch(Event& event) { Director::getInstance()->getEventDispatcher()->dispatchEvent(&event); }
}  // namespace

void DeviceInput::keyPressed(EventKeyboard::KeyCode keyCode) {
    EventKeyboard event(keyCode, true);
    dispatch(event);
}

void DeviceInput::keyReleased(EventKeyboard::KeyCode keyCode) {
    EventKeyboard event(keyCode, false);
    dispatch(event);
}

void DeviceInput::backKey() {
    keyPressed(EventKeyboard::KeyCode::KEY_BACK);
    keyReleased(EventKeyboard::KeyCode::KEY_BACK);
}

void DeviceInput::acceleration(double x, double y, double z) {
    // Tested before the event is built, so a reading that arrives while the accelerometer is off
    // is dropped, not queued.
    if (!Device::isAccelerometerEnabled()) return;
    EventAcceleration event(Acceleration{x, y, z, PlatformClock::now()});
    dispatch(event);
}

}  // namespace eng
