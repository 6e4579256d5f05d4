#pragma once
// A scene file's timeline: named animations (frame ranges) over per-node keyframe tracks. Run it
// on the file's root node (root->runAction(timeline)); it binds each track to the node of that
// name under the root, then plays whichever animation it is told to, one frame per 1/fps s.
#include <functional>
#include <string>
#include <vector>

#include "studio/Track.h"
#include "time/Action.h"

namespace eng::studio {

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

class Timeline : public Action {
public:
    static constexpr float DEFAULT_FRAME_RATE = 60;

    static Timeline* create();
    bool init() { return true; }

    // --- content
    void setFrameRate(float fps);  // frames per second; ignored unless positive
    float getFrameRate() const { return frameRate_; }
    void addAnimationInfo(const AnimationInfo& info);  // replaces one of the same name
    bool IsAnimationInfoExists(const std::string& name) const;
    AnimationInfo getAnimationInfo(const std::string& name) const;  // frames 0..0 when unknown
    const std::vector<AnimationInfo>& getAnimationInfos() const { return animations_; }
    void addTrack(Track* track);
    const std::vector<RefPtr<Track>>& getTracks() const { return tracks_; }
    int getDuration() const;  // the last frame any keyframe or animation uses

    // --- playing
    void play(const std::string& animationName, bool loop);  // an unknown name: a log line, nothing
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, getDuration(), loop); }
    void gotoFrameAndPause(int frameIndex);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int getCurrentFrame() const { return currentFrame_; }
    int getStartFrame() const { return startFrame_; }
    int getEndFrame() const { return endFrame_; }
    // Runs each time the playhead reaches the end frame (every pass when looping).
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }
    // Runs for each "event" keyframe the playhead reaches.
    void setFrameEventCallFunc(std::function<void(Keyframe*)> callback) { frameEventCallback_ = std::move(callback); }
    void clearFrameEventCallFunc() { frameEventCallback_ = nullptr; }

    // --- reading keyframes
    // The keyframes of the node of that name at the animation's start frame, in track order.
    std::vector<Keyframe*> keyframesOf(const std::string& nodeName, const std::string& animationName) const;
    // Cuts the node of that name loose from every track: the timeline no longer changes it.
    void detachNode(const std::string& nodeName);

    // --- the action
    Timeline* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }  // it lives as long as its root runs it
    const char* kind() const override { return "Timeline"; }

private:
    void applyFrame(int frame, bool jumped);
    void advanceFrame();
    void reachEnd();

    float frameRate_ = DEFAULT_FRAME_RATE;
    std::vector<AnimationInfo> animations_;
    std::vector<RefPtr<Track>> tracks_;
    int startFrame_ = 0, endFrame_ = 0, currentFrame_ = 0;
    bool playing_ = false, loop_ = false;
    double sinceLastFrame_ = 0;
    std::function<void()> lastFrameCallback_;
    std::function<void(Keyframe*)> frameEventCallback_;
};

}  // namespace eng::studio
