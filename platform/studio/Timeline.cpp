/*
 * Moves a playhead over whole frames as time passes and applies the tracks at each frame it
 * enters. Starting a range applies its first frame at once; after that step() turns elapsed
 * seconds into frames, advanceFrame() moves or wraps the playhead, and reachEnd() reports the last
 * frame. Callbacks run in the middle of this and may restart, change or release the timeline, so
 * state is settled or copied before they are called.
 */
#include "studio/Timeline.h"

#include <algorithm>

#include "core/Log.h"
#include "scene/Node.h"

namespace eng::studio {

Timeline* Timeline::create() { return eng::create<Timeline>(); }

void Timeline::setFrameRate(float fps) {
    // step() divides by the rate, so zero and negative values must never be stored.
    if (fps > 0) frameRate_ = fps;
}

void Timeline::addAnimationInfo(const AnimationInfo& info) {
    for (AnimationInfo& existing : animations_)
        if (existing.name == info.name) {
            // Replaced in place, so the animation keeps its position in the list.
            existing = info;
            return;
        }
    animations_.push_back(info);
}

bool Timeline::IsAnimationInfoExists(const std::string& name) const {
    return std::any_of(animations_.begin(), animations_.end(), [&](const AnimationInfo& a) { return a.name == name; });
}

AnimationInfo Timeline::getAnimationInfo(const std::string& name) const {
    for (const AnimationInfo& info : animations_)
        if (info.name == name) return info;
    return {name, 0, 0};
}

void Timeline::addTrack(Track* track) {
    if (track) tracks_.emplace_back(track);
}

int Timeline::getDuration() const {
    int last = 0;
    for (const AnimationInfo& info : animations_) last = std::max(last, info.endIndex);
    for (const auto& track : tracks_)
        if (!track->getKeyframes().empty()) last = std::max(last, track->getKeyframes().back()->getFrameIndex());
    return last;
}

// --- playing

void Timeline::play(const std::string& animationName, bool loop) {
    for (const AnimationInfo& info : animations_)
        if (info.name == animationName) {
            gotoFrameAndPlay(info.startIndex, info.endIndex, loop);
            return;
        }
    logError("Timeline: no animation named \"%s\"", animationName.c_str());
}

void Timeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    startFrame_ = std::max(0, startIndex);
    // A reversed range shrinks to one frame: 10 to 5 plays as 10 to 10.
    endFrame_ = std::max(startFrame_, endIndex);
    loop_ = loop;
    playing_ = true;
    // Time left over from an earlier run is dropped, so the first frame lasts a full interval.
    sinceLastFrame_ = 0;
    currentFrame_ = startFrame_;
    RefPtr<Timeline> keepAlive(this);
    // Shows the start frame without waiting for step(). The end callback is not run here, so a
    // one-frame range reports its end one interval later.
    applyFrame(currentFrame_, true);
}

void Timeline::gotoFrameAndPause(int frameIndex) {
    playing_ = false;
    sinceLastFrame_ = 0;
    currentFrame_ = std::max(0, frameIndex);
    applyFrame(currentFrame_, true);
}

void Timeline::applyFrame(int frame, bool jumped) {
    // Every track is applied before any event fires, so a callback sees the nodes in their
    // complete state for this frame.
    for (const auto& track : tracks_) track->applyAt(frame, jumped);
    if (!frameEventCallback_) return;
    // Walks a copy of the list, since a callback may add tracks and so move the original's
    // storage.
    for (const auto& track : std::vector<RefPtr<Track>>(tracks_)) {
        if (track->getProperty() != TrackProperty::Event) continue;
        for (const auto& keyframe : track->getKeyframes())
            if (keyframe->getFrameIndex() == frame && frameEventCallback_) {
                auto callback = frameEventCallback_;  // the callback may replace itself
                callback(keyframe.get());
            }
    }
}

void Timeline::step(float dt) {
    // Time that passes while paused is not counted, so resume() does not jump ahead.
    if (!playing_ || !target_) return;
    RefPtr<Timeline> keepAlive(this);  // a callback may destroy the root that runs it
    sinceLastFrame_ += dt;
    const double interval = 1.0 / frameRate_;
    // The small slack keeps float frame times (1/60 summed) from landing a frame late.
    while (playing_ && sinceLastFrame_ + 1e-6 >= interval) {
        // Subtracted rather than reset, so the remainder carries over: at 60 fps a step of 0.04 s
        // plays two frames and keeps about 0.0067 s. Frames are applied one by one, so a long step
        // does not skip events.
        sinceLastFrame_ -= interval;
        advanceFrame();
    }
}

void Timeline::advanceFrame() {
    // A looping range of 0 to 2 runs 0, 1, 2, 0, with the end frame shown for a full interval
    // before the wrap.
    if (currentFrame_ < endFrame_)
        ++currentFrame_;
    else if (loop_)
        currentFrame_ = startFrame_;
    applyFrame(currentFrame_, false);
    if (currentFrame_ >= endFrame_) reachEnd();
}

void Timeline::reachEnd() {
    // Cleared before the callback runs, so a callback that starts another animation leaves it
    // playing.
    if (!loop_) playing_ = false;
    if (!lastFrameCallback_) return;
    auto callback = lastFrameCallback_;  // the callback may clear or replace itself
    callback();
}

// --- reading keyframes

std::vector<Keyframe*> Timeline::keyframesOf(const std::string& nodeName, const std::string& animationName) const {
    std::vector<Keyframe*> found;
    // getAnimationInfo() reports frame 0 for an unknown name, which would wrongly match the
    // keyframes there.
    if (!IsAnimationInfoExists(animationName)) return found;
    int start = getAnimationInfo(animationName).startIndex;
    for (const auto& track : tracks_)
        for (const auto& keyframe : track->getKeyframes())
            if (keyframe->getNode() && keyframe->getNode()->getName() == nodeName && keyframe->getFrameIndex() == start)
                found.push_back(keyframe.get());
    return found;
}

void Timeline::detachNode(const std::string& nodeName) {
    // Matches by the name of the bound node, so it finds nothing before the timeline has run on
    // its root.
    for (const auto& track : tracks_)
        for (const auto& keyframe : track->getKeyframes())
            if (keyframe->getNode() && keyframe->getNode()->getName() == nodeName) keyframe->setNode(nullptr);
}

// --- the action

Timeline* Timeline::clone() const {
    // The copy gets its own tracks, so it can be bound to another root. Callbacks, the frame range
    // and the playing state are not copied; it starts stopped at frame 0.
    Timeline* copy = create();
    copy->frameRate_ = frameRate_;
    copy->animations_ = animations_;
    for (const auto& track : tracks_) copy->tracks_.emplace_back(track->clone());
    copy->setTag(getTag());
    return copy;
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (const auto& track : tracks_) {
        const std::string& name = track->getNodeName();
        // The root's own name is tested first, so a track can animate the root as well as a node
        // below it.
        track->bindTo(target->getName() == name ? target : target->findChild(name));
    }
}

}  // namespace eng::studio
