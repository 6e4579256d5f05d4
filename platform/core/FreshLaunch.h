#pragma once
// The two ways the game starts again, and what each takes back to its start:
//
// - A fresh launch is a new process: every registered reset runs, so every static (caches,
//   singletons' state, the game's progress) is back to its start value. The test harness's
//   set-up is one.
// - A relaunch in a live process (the start entry running again while the library stays loaded)
//   keeps the statics, which live until the process ends. Only what belonged to the old launch's
//   scenes goes: the resets registered as `RelaunchReset` run, after the old scenes have left.
//
// Each module registers, next to its state, how that state returns to its start value:
//
//   static const eng::FreshLaunchReset resetFries("frenchFoodData", [] { frenchFoodData::reset(); });
//   static const eng::RelaunchReset resetQuestion("open question", [] { openQuestion.reset(); });
#include <functional>
#include <string>
#include <vector>

namespace eng {

// State that lives until the process ends: reset by a fresh launch only.
class FreshLaunchReset {
public:
    // Registers the reset under a name (for the log and for tests); a static object registers
    // before main. The reset is dropped again when the object goes.
    FreshLaunchReset(const char* name, std::function<void()> reset);
    ~FreshLaunchReset();
    FreshLaunchReset(const FreshLaunchReset&) = delete;
    FreshLaunchReset& operator=(const FreshLaunchReset&) = delete;

protected:
    FreshLaunchReset(const char* name, std::function<void()> reset, bool atRelaunch);

private:
    int id_;
};

// State that holds the old launch's scenes (their objects, callbacks or timers): reset by a
// relaunch in a live process as well as by a fresh launch.
class RelaunchReset : public FreshLaunchReset {
public:
    RelaunchReset(const char* name, std::function<void()> reset) : FreshLaunchReset(name, std::move(reset), true) {}
};

// A new process: runs every registered reset, in the order they registered.
void freshLaunch();
// A relaunch in a live process: runs the relaunch resets alone, in that order.
void resetForRelaunch();
// The names of the registered resets, in that order: all of them, or the relaunch ones.
std::vector<std::string> freshLaunchResets();
std::vector<std::string> relaunchResets();

}  // namespace eng
