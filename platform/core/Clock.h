#pragma once
// The platform's monotonic clock. It moves only with frame time, so runs are repeatable;
// game code never reads the wall clock.
#include <cstdint>

namespace eng {
namespace PlatformClock {
double now();                 // seconds since the clock started
int64_t nowMilliseconds();    // the same, in whole milliseconds
void advance(double seconds); // the director calls this once a frame
void reset(double seconds = 0.0);
}  // namespace PlatformClock
}  // namespace eng
