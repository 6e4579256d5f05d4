#pragma once
// The device's sensors as the game switches them. The accelerometer starts off.
namespace eng {

class Device {
public:
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    static void setAccelerometerInterval(float seconds);  // recorded: readings come from the input feed
    static float getAccelerometerInterval();
};

}  // namespace eng
