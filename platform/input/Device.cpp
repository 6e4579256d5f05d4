/*
 * Keeps the accelerometer switch and reading interval in two file-local globals.
 * DeviceInput::acceleration tests the switch; the interval is stored and handed back.
 */
#include "input/Device.h"

namespace eng {
namespace {
bool g_accelerometerEnabled = false;
float g_accelerometerInterval = 1.0f / 60;
}  // namespace

void Device::setAccelerometerEnabled(bool enabled) { g_accelerometerEnabled = enabled; }
bool Device::isAccelerometerEnabled() { return g_accelerometerEnabled; }
void Device::setAccelerometerInterval(float seconds) { g_accelerometerInterval = seconds; }
float Device::getAccelerometerInterval() { return g_accelerometerInterval; }

}  // namespace eng
