#include "time/Scheduler.h"

#include <algorithm>

namespace eng {
namespace {
// A mark met within a microsecond counts as met, so a timer whose period is a whole number of
// frames fires on that frame and not one later.
bool reached(double elapsed, float mark) { return elapsed + std::min(1e-6, mark * 1e-3) >= mark; }
}  // namespace

Scheduler::~Scheduler() {
    for (Timer* timer : timers_) delete timer;
}

Scheduler::Timer* Scheduler::find(const std::string& key, const void* target) {
    for (Timer* timer : timers_)
        if (!timer->removed && timer->target == target && timer->key == key) return timer;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const std::string& key, const void* target) const {
    return const_cast<Scheduler*>(this)->find(key, target);
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (Timer* existing = find(key, target)) {
        // Same (target, key): keep the one entry and take the new timing, as the engine does.
        existing->interval = interval;
        return;
    }
    timers_.push_back(new Timer{target, key, std::move(callback), interval, delay, 0, repeat, 0, delay > 0});
    // As in the engine, pausing is per target: a paused entry pauses its whole target.
    if (paused) pauseTarget(target);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = find(key, target)) timer->removed = true;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (Timer* timer : timers_)
        if (timer->target == target) timer->removed = true;
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (Timer* timer : timers_) timer->removed = true;
    pausedTargets_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const { return find(key, target); }

void Scheduler::pauseTarget(const void* target) { pausedTargets_.insert(target); }

void Scheduler::resumeTarget(const void* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const {
    return !pausedTargets_.empty() && pausedTargets_.count(target) != 0;
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    // Timers added during this pass start with the next frame.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = timers_[i];
        if (timer->removed || isTargetPaused(timer->target)) continue;
        timer->elapsed += dt;
        if (timer->useDelay) {
            if (!reached(timer->elapsed, timer->delay)) continue;
            timer->elapsed -= timer->delay;
            timer->useDelay = false;
            timer->timesFired++;
            SchedulerFunc callback = timer->callback;  // the callback may unschedule itself
            callback(timer->delay);
            if (timer->timesFired > timer->repeat) timer->removed = true;
            continue;
        }
        if (timer->interval <= 0) {
            timer->timesFired++;
            SchedulerFunc callback = timer->callback;
            callback(static_cast<float>(timer->elapsed));
            timer->elapsed = 0;
            if (timer->repeat != REPEAT_FOREVER && timer->timesFired > timer->repeat) timer->removed = true;
            continue;
        }
        // Keep the remainder, so a timer does not drift from its period.
        while (!timer->removed && reached(timer->elapsed, timer->interval)) {
            timer->elapsed -= timer->interval;
            timer->timesFired++;
            SchedulerFunc callback = timer->callback;
            callback(timer->interval);
            if (timer->repeat != REPEAT_FOREVER && timer->timesFired > timer->repeat) timer->removed = true;
        }
    }
    std::erase_if(timers_, [](Timer* timer) {
        if (!timer->removed) return false;
        delete timer;
        return true;
    });
}

}  // namespace eng
