#pragma once
// Frame animation. A frame is whatever shows one picture on the target (a sprite sets its sprite
// frame), so the animation does not depend on how pictures are drawn.
#include <functional>
#include <vector>

#include "core/Ref.h"
#include "time/Action.h"

namespace eng {

class Animation : public Ref {
public:
    using Frame = std::function<void(Node*)>;
    using FrameCapture = std::function<Frame(Node*)>;  // the frame a node shows now, to restore it later

    static Animation* create(std::vector<Frame> frames, float delayPerUnit, unsigned loops = 1);
    bool init(std::vector<Frame> frames, float delayPerUnit, unsigned loops);
    Animation* clone() const;

    const std::vector<Frame>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }  // of one loop
    void setRestoreOriginalFrame(bool restore, FrameCapture capture);
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    const FrameCapture& getFrameCapture() const { return capture_; }

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
    FrameCapture capture_;
};

// Shows the animation's frames in turn, each for its delay, over all its loops.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;
    Animation* getAnimation() const { return animation_.get(); }
    size_t getCurrentFrameIndex() const { return nextFrame_ == 0 ? 0 : nextFrame_ - 1; }
    const char* kind() const override { return "Animate"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;  // the frames in reverse order

private:
    RefPtr<Animation> animation_;
    Animation::Frame original_;
    size_t nextFrame_ = 0;
    unsigned loopsDone_ = 0;
};

}  // namespace eng
