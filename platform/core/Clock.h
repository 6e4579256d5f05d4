#pragma once
// The platform's monotonic clock. It moves only with frame time, so runs are repeatable;
// game code never reads the wall clock.
#include <cstdint>

namespace eng {
namespace PlatformClock {
double now();                  // seconds since the clock started
int64_t nowMilliseconds();     // the same, in whole milliseconds
void advance(double seconds);  // the director calls this once a frame
void reset(double seconds = 0.0);

// Calendar time for what the game stamps with "now" (its random seed, photo file names): a fixed
// base plus the platform clock, so that runs stay repeatable.
int64_t calendarSeconds();
int64_t calendarMilliseconds();
void setCalendarBase(int64_t secondsSinceEpoch);
}  // namespace PlatformClock
}  // namespace eng
