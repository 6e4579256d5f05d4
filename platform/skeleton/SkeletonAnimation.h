#pragma once
// The animation player of one armature display: one animation at a time, timed by the skeletal
// clock. Nothing is posed: the state (name, cycles, time) and its events are what the game sees.
#include <string>
#include <vector>

#include "skeleton/SkeletonData.h"

namespace eng {

class ArmatureDisplay;

class SkeletonAnimation {
public:
    explicit SkeletonAnimation(ArmatureDisplay* owner) : owner_(owner) {}

    // Starts the animation from its beginning. playTimes: 0 repeats until another animation starts,
    // -1 takes the animation's own count, n > 0 plays n cycles. An empty name replays the last
    // animation (or the first one). False, with a log line, for an unknown name.
    bool play(const std::string& name = "", int playTimes = -1);
    // As play, blending in over fadeInTime seconds (-1: none). The fade changes no timing here.
    bool fadeIn(const std::string& name, float fadeInTime = -1, int playTimes = -1);
    // Stops the current animation where it is (only when it is the named one, if a name is given).
    void stop(const std::string& name = "");

    bool isPlaying() const { return playing_; }
    bool isCompleted() const { return completed_; }
    const std::string& getLastAnimationName() const { return current_.name; }
    int getPlayTimes() const { return playTimes_; }          // of the current play; 0 endless
    int getCurrentPlayTimes() const { return cyclesDone_; }  // full cycles done so far
    float getCurrentTime() const;                            // seconds into the current cycle
    float getFadeInTime() const { return fadeInTime_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    bool hasAnimation(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;
    float getDuration(const std::string& name) const;  // seconds; -1 for an unknown name

    void setAnimations(const std::vector<SkeletonAnimationData>& animations) { animations_ = animations; }
    // The clock's tick; events go to the owner's listeners, which may start, stop or drop it.
    void advanceTime(float dt);

private:
    const SkeletonAnimationData* find(const std::string& name) const;
    bool dispatch(const char* type, unsigned generation);  // false when a listener changed the play

    ArmatureDisplay* owner_;
    std::vector<SkeletonAnimationData> animations_;
    SkeletonAnimationData current_;
    int playTimes_ = 0, cyclesDone_ = 0;
    float time_ = 0, fadeInTime_ = -1, timeScale_ = 1;
    bool playing_ = false, completed_ = false, startPending_ = false;
    unsigned generation_ = 0;  // bumped by every play and stop
};

}  // namespace eng
