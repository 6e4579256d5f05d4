/*
 * Holds the elapsed seconds and a calendar base in two atomics and computes the other readings
 * from them.
 */
#include "core/Clock.h"

#include <atomic>
#include <cmath>

namespace eng::PlatformClock {
namespace {
std::atomic<double> g_now{0.0};
std::atomic<int64_t> g_calendarBase{1767225600};  // 2026-01-01 00:00:00 UTC
}  // namespace
double now() { return g_now.load(); }
int64_t nowMilliseconds() { return static_cast<int64_t>(std::llround(g_now.load() * 1000.0)); }
void advance(double seconds) { g_now.store(g_now.load() + seconds); }
void reset(double seconds) { g_now.store(seconds); }
// The fraction is dropped here but kept in milliseconds: at 1.6 seconds this adds 1 to the base,
// calendarMilliseconds adds 1600.
int64_t calendarSeconds() { return g_calendarBase.load() + static_cast<int64_t>(g_now.load()); }
int64_t calendarMilliseconds() { return g_calendarBase.load() * 1000 + nowMilliseconds(); }
void setCalendarBase(int64_t secondsSinceEpoch) { g_calendarBase.store(secondsSinceEpoch); }
}  // namespace eng::PlatformClock
