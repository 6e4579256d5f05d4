#pragma once
// A fresh launch: every module with process-wide state (caches, singletons' state, static
// continuations) registers, next to that state, how it returns to its launch values; the start
// entry's relaunch and the test harness run them all.
//
//   static const eng::FreshLaunchReset resetFries("frenchFoodData", [] { frenchFoodData::reset(); });
#include <functional>
#include <string>
#include <vector>

namespace eng {

class FreshLaunchReset {
public:
    // Registers the reset under a name (for the log and for tests); a static object registers
    // before main. The reset is dropped again when the object goes.
    FreshLaunchReset(const char* name, std::function<void()> reset);
    ~FreshLaunchReset();
    FreshLaunchReset(const FreshLaunchReset&) = delete;
    FreshLaunchReset& operator=(const FreshLaunchReset&) = delete;

private:
    int id_;
};

// Runs every registered reset, in the order they registered.
void freshLaunch();
// The names of the registered resets, in that order.
std::vector<std::string> freshLaunchResets();

}  // namespace eng
