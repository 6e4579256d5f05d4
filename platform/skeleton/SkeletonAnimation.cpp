/*
 * Keeps the time and cycle count of one animation and sends its events. fadeIn sets up a play and
 * advanceTime moves it on, sending START on the first tick and the cycle events as time passes
 * their ends. Listeners may call play or stop in the middle of a tick, so both raise generation_,
 * and advanceTime gives up as soon as dispatch reports a change.
 */
#include "skeleton/SkeletonAnimation.h"

#include <cmath>

#include "core/Log.h"
#include "skeleton/ArmatureDisplay.h"

namespace eng {

const SkeletonAnimationData* SkeletonAnimation::find(const std::string& name) const {
    for (const SkeletonAnimationData& animation : animations_)
        if (animation.name == name) return &animation;
    return nullptr;
}

bool SkeletonAnimation::play(const std::string& name, int playTimes) { return fadeIn(name, -1, playTimes); }

bool SkeletonAnimation::fadeIn(const std::string& name, float fadeInTime, int playTimes) {
    std::string wanted = name;
    if (wanted.empty())
        wanted = !current_.name.empty() ? current_.name : animations_.empty() ? "" : animations_[0].name;
    const SkeletonAnimationData* animation = find(wanted);
    if (!animation) {
        logError("SkeletonAnimation: armature \"%s\" has no animation \"%s\"", owner_->getArmatureName().c_str(),
                 wanted.c_str());
        return false;
    }
    // A copy, so replacing the list through setAnimations leaves the current play as it was.
    current_ = *animation;
    playTimes_ = playTimes < 0 ? animation->playTimes : playTimes;
    fadeInTime_ = fadeInTime;
    cyclesDone_ = 0;
    time_ = 0;
    playing_ = true;
    completed_ = false;
    // START waits for the next tick, so listeners added right after play still hear it.
    startPending_ = true;
    ++generation_;
    return true;
}

// time_ is kept, so getCurrentTime still tells where the play stopped. Stopping before the first
// tick also cancels START.
void SkeletonAnimation::stop(const std::string& name) {
    if (!name.empty() && name != current_.name) return;
    playing_ = false;
    startPending_ = false;
    ++generation_;
}

float SkeletonAnimation::getCurrentTime() const {
    if (current_.duration <= 0) return 0;
    // After the last cycle time_ is a whole number of durations, and fmod would give 0 instead of
    // the end.
    if (completed_) return current_.duration;
    return std::fmod(time_, current_.duration);
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const { return find(name) != nullptr; }

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const SkeletonAnimationData& animation : animations_) names.push_back(animation.name);
    return names;
}

float SkeletonAnimation::getDuration(const std::string& name) const {
    const SkeletonAnimationData* animation = find(name);
    return animation ? animation->duration : -1;
}

// False means a listener started or stopped a play during the event, and the caller must then
// leave the state alone, as it belongs to the new play.
bool SkeletonAnimation::dispatch(const char* type, unsigned generation) {
    owner_->dispatchEvent(SkeletonEvent{type, current_.name, owner_});
    return generation == generation_;
}

void SkeletonAnimation::advanceTime(float dt) {
    if (!playing_) return;
    unsigned generation = generation_;
    if (startPending_) {
        startPending_ = false;
        if (!dispatch(SkeletonEvent::START, generation)) return;
    }
    time_ += dt * timeScale_;
    bool finite = playTimes_ > 0;
    float duration = current_.duration;
    if (duration <= 0) {
        // A still animation has no cycles to count: a finite play of it ends at once.
        if (!finite) return;
        cyclesDone_ = playTimes_;
        playing_ = false;
        completed_ = true;
        dispatch(SkeletonEvent::COMPLETE, generation);
        return;
    }
    // One long tick may end several cycles, and each gets its event. With duration 0.5 and 2
    // plays, time 1.7 gives 3 cycles, cut to 2: two LOOP_COMPLETE events, time_ set back to 1.0,
    // then COMPLETE.
    int cycles = static_cast<int>(std::floor(time_ / duration));
    if (finite && cycles > playTimes_) cycles = playTimes_;
    while (cyclesDone_ < cycles) {
        ++cyclesDone_;
        bool last = finite && cyclesDone_ == playTimes_;
        // The end state is set before the events, so listeners see a finished play and one they
        // start is not overwritten.
        if (last) {
            playing_ = false;
            completed_ = true;
            time_ = duration * playTimes_;
        }
        if (!dispatch(SkeletonEvent::LOOP_COMPLETE, generation)) return;
        if (last) {
            dispatch(SkeletonEvent::COMPLETE, generation);
            return;
        }
    }
}

}  // namespace eng
