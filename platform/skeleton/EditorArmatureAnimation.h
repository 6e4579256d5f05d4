#pragma once
// The animation player of an editor armature: one movement at a time, posing every bone from its
// keyframes each frame. A play blends from the pose the bones have into the new movement over
// the blend time.
#include <functional>
#include <string>
#include <vector>

#include "skeleton/EditorArmatureData.h"

namespace eng {

class EditorArmature;

class EditorArmatureAnimation {
public:
    enum class MovementEvent { START, COMPLETE, LOOP_COMPLETE };
    using MovementCallback = std::function<void(EditorArmature*, MovementEvent, const std::string& movement)>;

    explicit EditorArmatureAnimation(EditorArmature* owner) : owner_(owner) {}

    // blendSeconds: below 0 none. loop: below 0 the movement's own, 0 once, above 0 for ever.
    // False, with a log line, for an unknown name (what plays goes on).
    bool play(const std::string& name, float blendSeconds = -1, int loop = -1);
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    bool isPlaying() const { return playing_ && !paused_; }
    bool isComplete() const { return complete_; }
    const std::string& getCurrentMovementID() const { return current_; }
    bool isLooping() const { return loop_; }
    float getBlendTime() const { return blend_; }
    float getCurrentTime() const { return time_; }    // seconds into the current cycle
    unsigned getPlayCount() const { return plays_; }  // plays started since the armature was made
    void setSpeedScale(float scale) { speed_ = scale > 0 ? scale : 0; }
    float getSpeedScale() const { return speed_; }
    std::vector<std::string> getMovementNames() const;

    // Called with the armature on every start, completion and end of a cycle; it may play another
    // movement or remove the armature.
    void setMovementEventCallFunc(MovementCallback callback) { callback_ = std::move(callback); }

    void update(float dt);  // the armature's frame

private:
    void pose(float blendWeight);
    void raise(MovementEvent event);

    EditorArmature* owner_;
    std::string current_;
    bool playing_ = false, paused_ = false, complete_ = false, loop_ = false;
    float time_ = 0, blend_ = -1, blendElapsed_ = 0, speed_ = 1;
    unsigned plays_ = 0;
    std::vector<EditorBonePose> blendFrom_;  // each bone's pose when the play began, in bone order
    MovementCallback callback_;
};

}  // namespace eng
