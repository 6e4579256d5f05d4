/*
 * Keeps one process-wide list of named callbacks and runs either all of them or just those flagged
 * for a relaunch. An object adds its entry when constructed and erases it when destroyed. Running
 * and listing names filter by the same flag and keep the order of registration.
 */
#include "core/FreshLaunch.h"

#include <utility>

namespace eng {
namespace {

struct Entry {
    int id;
    std::string name;
    std::function<void()> reset;
    bool atRelaunch;
};

// Never freed: resets register from static initialisers in any order and may go at exit.
std::vector<Entry>& entries() {
    static auto* list = new std::vector<Entry>();
    return *list;
}

// An entry added during the run waits for the next run; one dropped during it still gets its turn
// from the copy.
void runResets(bool relaunchOnly) {
    // A copy: a reset may register or drop another one.
    const std::vector<Entry> list = entries();
    for (const Entry& entry : list)
        if (entry.reset && (entry.atRelaunch || !relaunchOnly)) entry.reset();
}

// Also lists entries whose callback is empty, which a run skips.
std::vector<std::string> namesOf(bool relaunchOnly) {
    std::vector<std::string> names;
    for (const Entry& entry : entries())
        if (entry.atRelaunch || !relaunchOnly) names.push_back(entry.name);
    return names;
}

}  // namespace

FreshLaunchReset::FreshLaunchReset(const char* name, std::function<void()> reset)
    : FreshLaunchReset(name, std::move(reset), false) {}

FreshLaunchReset::FreshLaunchReset(const char* name, std::function<void()> reset, bool atRelaunch) {
    static int nextId = 0;
    id_ = ++nextId;
    entries().push_back({id_, name ? name : "", std::move(reset), atRelaunch});
}

FreshLaunchReset::~FreshLaunchReset() {
    auto& list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Matched by id, since two entries may share a name.
        if (it->id != id_) continue;
        list.erase(it);
        return;
    }
}

void freshLaunch() { runResets(false); }

void resetForRelaunch() { runResets(true); }

std::vector<std::string> freshLaunchResets() { return namesOf(false); }

std::vector<std::string> relaunchResets() { return namesOf(true); }

}  // namespace eng
