#include "Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

#include "Boot.h"
#include "Events.h"
#include "Routes.h"
#include "common/AdLoadingLayerBase.h"
#include "eng.h"
#include "harness/Harness.h"

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace h = eng::harness;

namespace host::monkey {

namespace {

constexpr double stuckAfter = 90.0;         // game seconds a stuck state holds, no scene change
constexpr double curtainStuckAfter = 60.0;  // game seconds of one curtain
constexpr long leftScreenReroute = 300;     // events spent away from the route's screen

// Where the monkey is, kept ready so a dying process can still say it.
char where[256] = "monkey: not started\n";

void sayWhere() {
    ssize_t ignored = write(STDERR_FILENO, where, std::strlen(where));
    (void)ignored;
}

void onFatalSignal(int signal) {
    sayWhere();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watchForCrashes() {
#ifdef MONKEY_SANITIZED
    __sanitizer_set_death_callback(sayWhere);
#endif
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, onFatalSignal);
    std::set_terminate([] {
        sayWhere();
        std::abort();
    });
}

bool anyTouchTarget() {
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    return dispatcher->countActiveListeners(eng::EventListenerTouchOneByOne::LISTENER_ID) +
               dispatcher->countActiveListeners(eng::EventListenerTouchAllAtOnce::LISTENER_ID) >
           0;
}

// What would leave the child unable to go on, if it lasted; null when nothing is wrong.
const char* stuckState() {
    if (!eng::Director::getInstance()->getEventDispatcher()->isEnabled()) return "input stays off";
    if (h::transition()) return "a transition never ends";
    if (!anyTouchTarget()) return "nothing takes a touch";
    return nullptr;
}

using RouteLines = std::pair<const char*, std::set<std::string>>;

// The lines every route logged (the launch's own) once, then each route's others.
void printErrorLines(const std::vector<RouteLines>& byRoute) {
    if (byRoute.empty()) return;
    std::set<std::string> everywhere = byRoute.front().second;
    for (const auto& [route, lines] : byRoute)
        std::erase_if(everywhere, [&lines](const std::string& line) { return !lines.count(line); });
    auto list = [](const char* where, const std::set<std::string>& lines, const std::set<std::string>& leaveOut) {
        bool said = false;
        for (const std::string& line : lines) {
            if (leaveOut.count(line)) continue;
            if (!said) std::printf("monkey: error lines %s:\n", where);
            said = true;
            std::printf("monkey:   %s\n", line.c_str());
        }
    };
    if (byRoute.size() > 1) list("on every route", everywhere, {});
    for (const auto& [route, lines] : byRoute)
        list((std::string("on ") + route).c_str(), lines, byRoute.size() > 1 ? everywhere : std::set<std::string>{});
    std::fflush(stdout);
}

}  // namespace

Figures run(const Route& route, long events, unsigned seed) {
    Figures figures;
    Events hands(seed);
    auto report = [&](long index, const char* what, const std::string& detail) {
        ++figures.faults;
        std::printf("monkey: FAULT on %s, seed %u, event %ld: %s (%s) on %s\n", route.name, seed, index, what,
                    detail.c_str(), h::layerClass().c_str());
        std::fflush(stdout);
    };
    // A fresh launch empties the log, so its lines are read after every event and before a launch.
    size_t logRead = 0;
    auto readErrors = [&] {
        const std::vector<eng::LogLine>& lines = eng::LogCapture::lines();
        if (lines.size() < logRead) logRead = 0;
        for (; logRead < lines.size(); ++logRead)
            if (lines[logRead].priority >= eng::LogPriority::Error)
                figures.errorLines.insert(lines[logRead].tag + ": " + lines[logRead].text);
    };
    auto bringUp = [&](long index) {
        std::snprintf(where, sizeof where, "monkey: crash on %s, seed %u, bringing the screen up before event %ld\n",
                      route.name, seed, index);
        readErrors();
        const bool up = monkey::bringUp(route);
        logRead = 0;
        readErrors();
        return up;
    };
    if (!bringUp(0)) {
        report(0, "the route does not reach the screen", route.layerClass);
        return figures;
    }
    size_t changesSeen = 0;  // of the current launch
    double lastChange = h::now();
    double curtainSince = -1;
    const char* heldState = nullptr;
    double heldSince = 0;
    long awayFor = 0;
    // After a fresh launch of the harness its record of scene changes starts again.
    auto relaunched = [&](bool freshHarness) {
        if (freshHarness) changesSeen = 0;
        lastChange = h::now();
        curtainSince = -1;
        heldState = nullptr;
        awayFor = 0;
    };
    for (long index = 1; index <= events; ++index) {
        std::snprintf(where, sizeof where,
                      "monkey: crash on %s, seed %u, event %ld (replay: host --monkey %ld %u %s)\n", route.name, seed,
                      index, index, seed, route.name);
        const double clockBefore = h::now();
        std::string event;
        try {
            event = hands.playOne();
        } catch (const std::exception& error) {
            report(index, "uncaught exception", error.what());
        } catch (...) {
            report(index, "uncaught exception", "not a std::exception");
        }
        ++figures.events;
        readErrors();
        // A fresh launch starts the platform clock again.
        const double clockAfter = h::now();
        figures.gameSeconds += clockAfter >= clockBefore ? clockAfter - clockBefore : clockAfter;
        if (event == "relaunch") {
            ++figures.relaunches;
            relaunched(false);
        }

        const auto& changes = h::sceneChanges();
        for (; changesSeen < changes.size(); ++changesSeen) {
            figures.screens.insert(changes[changesSeen].layerClass);
            ++figures.sceneChanges;
            lastChange = h::now();
        }
        if (!eng::Director::getInstance()->getRunningScene()) {
            // The child said yes to leaving the game: it opens the game again.
            ++figures.relaunches;
            if (!bringUp(index)) {
                report(index, "the route does not reach the screen again", route.layerClass);
                break;
            }
            relaunched(true);
            continue;
        }
        // Stuck only when one such state has held, with no scene change, for a long game time:
        // input is off for a moment after "yes" to leaving, until the game ends.
        const char* state = stuckState();
        if (state != heldState) {
            heldState = state;
            heldSince = h::now();
        }
        std::string stuck;
        if (heldState && h::now() - std::max(heldSince, lastChange) > stuckAfter) stuck = heldState;
        if (AdLoadingLayerBase::s_currentInstance) {
            if (curtainSince < 0) curtainSince = h::now();
            if (h::now() - curtainSince > curtainStuckAfter) stuck = "the curtain never finishes";
        } else {
            curtainSince = -1;
        }
        awayFor = h::layerClass() == route.layerClass ? 0 : awayFor + 1;
        if (!stuck.empty() || awayFor > leftScreenReroute) {
            if (!stuck.empty()) report(index, "stuck", stuck);
            ++figures.reroutes;
            if (!bringUp(index)) {
                report(index, "the route does not reach the screen again", route.layerClass);
                break;
            }
            relaunched(true);
        }
    }
    readErrors();
    eng::harness::tearDown();
    return figures;
}

int runAll(const std::string& onlyRoute, long eventsPerScreen, unsigned seed) {
    watchForCrashes();
    eng::LogCapture::setEcho(false);
    long faults = 0;
    bool ranAny = false;
    std::vector<RouteLines> errorLines;  // by route, for the end
    // "K/N" runs the K-th of N shares of the route table, so the tests can run shares side by side.
    unsigned share = 0, shares = 0;
    const bool sharded = std::sscanf(onlyRoute.c_str(), "%u/%u", &share, &shares) == 2 && share < shares;
    size_t index = 0;
    for (const Route& route : routes()) {
        const size_t position = index++;
        if (sharded ? position % shares != share : !onlyRoute.empty() && onlyRoute != route.name) continue;
        ranAny = true;
        if (!isBuilt(route)) {
            std::printf("monkey: %s: %s is not built, no route\n", route.name, route.layerClass);
            continue;
        }
        const Figures figures = run(route, eventsPerScreen, seed);
        faults += figures.faults;
        const eng::Size frame = frameOf(route);
        std::printf(
            "monkey: %-9s at %gx%g, %ld events, %.0f game seconds, %ld scene changes over %zu screens, %ld relaunches, "
            "%ld reroutes, %ld faults, %zu error lines\n",
            route.name, frame.width, frame.height, figures.events, figures.gameSeconds, figures.sceneChanges,
            figures.screens.size(), figures.relaunches, figures.reroutes, figures.faults, figures.errorLines.size());
        std::fflush(stdout);
        errorLines.emplace_back(route.name, figures.errorLines);
    }
    printErrorLines(errorLines);
    if (!ranAny) {
        std::printf("monkey: no route named \"%s\"\n", onlyRoute.c_str());
        return 2;
    }
    return faults ? 1 : 0;
}

}  // namespace host::monkey
