#pragma once
// Random play in the spirit of Android's Monkey: each built screen brought up by its route, then
// a seeded stream of a child's events. Crashes (under the sanitizers), uncaught exceptions and
// stuck states are reported with the route, the seed and the event index that replay them; the
// error lines of the log are listed at the end, a figure to read rather than a fault.
#include <set>
#include <string>

namespace host::monkey {

struct Route;

struct Figures {
    long events = 0;
    double gameSeconds = 0;
    long sceneChanges = 0;
    std::set<std::string> screens;  // the layer classes seen
    long relaunches = 0;            // the events' own and the child's reopening after an exit
    long reroutes = 0;              // the route brought the screen up again
    long faults = 0;
    std::set<std::string> errorLines;  // distinct error-priority log lines: faults that only log
};

Figures run(const Route& route, long events, unsigned seed);

// Every built route in turn (or the one named, or the share "K/N" of the table); returns the process exit code (0 when no fault was found).
int runAll(const std::string& onlyRoute, long eventsPerScreen, unsigned seed);

}  // namespace host::monkey
