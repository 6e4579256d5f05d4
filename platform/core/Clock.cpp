#include "core/Clock.h"

#include <atomic>
#include <cmath>

namespace eng::PlatformClock {
namespace {
std::atomic<double> g_now{0.0};
}
double now() { return g_now.load(); }
int64_t nowMilliseconds() { return static_cast<int64_t>(std::llround(g_now.load() * 1000.0)); }
void advance(double seconds) { g_now.store(g_now.load() + seconds); }
void reset(double seconds) { g_now.store(seconds); }
}  // namespace eng::PlatformClock
