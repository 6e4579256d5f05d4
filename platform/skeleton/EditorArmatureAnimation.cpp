/*
 * Runs one movement at a time and poses the owner's bones from its keyframes, fading in from the
 * poses they had when play was called. play saves those poses, resets the times and poses once;
 * update then moves the time on, wraps or ends it, and poses again. Events are raised last, after
 * the state and bones are settled, so a callback may start another movement.
 */
#include "skeleton/EditorArmatureAnimation.h"

#include <cmath>

#include "core/Log.h"
#include "skeleton/EditorArmature.h"

namespace eng {
namespace {

EditorBonePose mix(const EditorBonePose& a, const EditorBonePose& b, float t) {
    EditorBonePose pose;
    pose.position = a.position + (b.position - a.position) * t;
    // Rotation is mixed as a plain number, not the short way round: halfway from 350 to 10 is 180.
    pose.rotation = a.rotation + (b.rotation - a.rotation) * t;
    pose.scale = a.scale + (b.scale - a.scale) * t;
    return pose;
}

// The track's pose at the time, and the display index of the last keyframe at or before it that
// names one (-2 when none does).
EditorBonePose sample(const EditorBoneTrack& track, float time, int& displayIndex) {
    // The track needs at least one keyframe, as front and back are read without a check.
    const std::vector<EditorBoneFrame>& frames = track.frames;
    displayIndex = -2;
    for (const EditorBoneFrame& frame : frames)
        if (frame.time <= time && frame.displayIndex != -2) displayIndex = frame.displayIndex;
    if (time <= frames.front().time) return frames.front().offset;
    for (size_t i = 1; i < frames.size(); ++i) {
        // The strict test means a.time <= time < b.time, so the divisor below is above zero even
        // when keyframes share a time. With keys at 0, 1, 1 and 2, time 1 gives the third key's
        // pose. Between keys at 0 and 0.5, time 0.2 gives a weight of 0.4.
        if (time < frames[i].time) {
            const EditorBoneFrame& a = frames[i - 1];
            const EditorBoneFrame& b = frames[i];
            return mix(a.offset, b.offset, (time - a.time) / (b.time - a.time));
        }
    }
    return frames.back().offset;
}

}  // namespace

std::vector<std::string> EditorArmatureAnimation::getMovementNames() const {
    std::vector<std::string> names;
    for (const EditorMovementData& movement : owner_->getArmatureData()->getMovements()) names.push_back(movement.name);
    return names;
}

bool EditorArmatureAnimation::play(const std::string& name, float blendSeconds, int loop) {
    const EditorMovementData* movement = owner_->getArmatureData()->getMovement(name);
    if (!movement) {
        logError("EditorArmatureAnimation: armature \"%s\" has no movement \"%s\"", owner_->getName().c_str(),
                 name.c_str());
        return false;
    }
    current_ = name;
    // Negative takes the movement's own setting, 0 plays once, and a positive value repeats.
    loop_ = loop < 0 ? movement->loop : loop > 0;
    blend_ = blendSeconds;
    blendElapsed_ = 0;
    time_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    ++plays_;
    blendFrom_.clear();
    // Saved in bone order, before the call below overwrites the poses; pose matches them by index.
    for (const EditorBone* bone : owner_->getBones()) blendFrom_.push_back(bone->getPose());
    // When fading, weight 0 leaves the bones where they are, but displays named by the first
    // keyframes change at once.
    pose(blend_ > 0 ? 0 : 1);
    raise(MovementEvent::START);
    return true;
}

// The bones stay in their last pose, and no event is raised.
void EditorArmatureAnimation::stop() {
    playing_ = false;
    paused_ = false;
}

void EditorArmatureAnimation::update(float dt) {
    if (!playing_ || paused_ || dt <= 0) return;
    const EditorMovementData* movement = owner_->getArmatureData()->getMovement(current_);
    if (!movement) return;
    const float step = dt * speed_;
    // The fade runs on scaled time too: at speed 2, a 0.5 second blend takes 0.25 seconds.
    blendElapsed_ += step;
    time_ += step;
    bool ended = false, cycled = false;
    if (time_ >= movement->duration) {
        // The remainder carries over: with duration 2, time 1.9 plus a step of 0.3 becomes 0.2. A
        // step across several cycles still raises one event. A looping movement of zero length
        // ends instead, since fmod by zero is not a number.
        if (loop_ && movement->duration > 0) {
            time_ = std::fmod(time_, movement->duration);
            cycled = true;
        } else {
            time_ = movement->duration;
            ended = true;
        }
    }
    pose(blend_ > 0 ? std::fmin(1.0f, blendElapsed_ / blend_) : 1);
    if (ended) {
        // Cleared before the event, so a callback that calls play is not undone afterwards.
        playing_ = false;
        complete_ = true;
        raise(MovementEvent::COMPLETE);
    } else if (cycled) {
        raise(MovementEvent::LOOP_COMPLETE);
    }
}

void EditorArmatureAnimation::pose(float blendWeight) {
    const EditorMovementData* movement = owner_->getArmatureData()->getMovement(current_);
    const std::vector<EditorBone*>& bones = owner_->getBones();
    for (size_t i = 0; i < bones.size(); ++i) {
        EditorBone* bone = bones[i];
        const EditorBoneTrack* track = movement ? movement->track(bone->getName()) : nullptr;
        int displayIndex = -2;
        // A bone without a track goes to the default pose, so nothing from the previous movement
        // lingers on it.
        const EditorBonePose target = track ? sample(*track, time_, displayIndex) : EditorBonePose{};
        const EditorBonePose from = i < blendFrom_.size() ? blendFrom_[i] : target;
        bone->setPose(blendWeight >= 1 ? target : mix(from, target, blendWeight));
        if (displayIndex != -2) bone->changeDisplayWithIndex(displayIndex);
    }
}

void EditorArmatureAnimation::raise(MovementEvent event) {
    // The copy keeps the running function alive if the callback replaces callback_.
    if (auto callback = callback_) callback(owner_, event, current_);
}

}  // namespace eng
