#pragma once
// Per-target timed callbacks. A target is any object (a node, a component); entries are keyed
// by (target, key), so scheduling a pair again never adds a second entry.
#include <climits>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

using SchedulerFunc = std::function<void(float)>;

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Fires after `delay`, then every `interval` (0: every frame), `repeat` more times after the first.
    void schedule(SchedulerFunc callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(SchedulerFunc callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    void update(float dt);

private:
    struct Timer {
        void* target;
        std::string key;
        SchedulerFunc callback;
        float interval, delay;
        double elapsed = 0;  // summed in double: sixty float frames of 1/60 s fall short of 1 s
        unsigned repeat, timesFired = 0;
        bool useDelay, removed = false;
    };
    Timer* find(const std::string& key, const void* target);
    const Timer* find(const std::string& key, const void* target) const;

    std::vector<Timer*> timers_;  // in scheduling order
    // Nodes that left the stage wait here until they come back or go: thousands as a large scene ends.
    std::unordered_set<const void*> pausedTargets_;
    float timeScale_ = 1.0f;
};

}  // namespace eng
