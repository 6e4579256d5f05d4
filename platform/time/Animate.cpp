/*
 * Plays a list of frame callbacks on a target over time, repeated for a number of loops. Animation
 * holds the frames and timing; Animate turns the 0 to 1 time its base passes to update into a
 * position in the current loop and calls the frames that have come due. Starting resets the
 * progress and may capture the picture shown, which stop puts back.
 */
#include "time/Animate.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"

namespace eng {

Animation* Animation::create(std::vector<Frame> frames, float delayPerUnit, unsigned loops) {
    return eng::create<Animation>(std::move(frames), delayPerUnit, loops);
}

bool Animation::init(std::vector<Frame> frames, float delayPerUnit, unsigned loops) {
    frames_ = std::move(frames);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return delayPerUnit >= 0;
}

Animation* Animation::clone() const {
    Animation* copy = create(frames_, delayPerUnit_, loops_);
    if (copy) copy->setRestoreOriginalFrame(restoreOriginalFrame_, capture_);
    return copy;
}

void Animation::setRestoreOriginalFrame(bool restore, FrameCapture capture) {
    restoreOriginalFrame_ = restore;
    capture_ = std::move(capture);
}

Animate* Animate::create(Animation* animation) { return eng::create<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_.reset(animation);
    // Covers all loops: 4 frames of 0.1 s over 2 loops last 0.8 s.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    nextFrame_ = 0;
    loopsDone_ = 0;
    original_ = nullptr;
    if (animation_->getRestoreOriginalFrame() && animation_->getFrameCapture())
        original_ = animation_->getFrameCapture()(target);
}

void Animate::stop() {
    // Must come before the base stop, which clears target_.
    if (original_ && target_) original_(target_);
    original_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!target_) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    if (t < 1) {
        // With 2 loops, t = 0.75 becomes 1.5: one whole loop is past, so the frames restart and t
        // wraps to 0.5.
        t *= static_cast<float>(animation_->getLoops());
        if (static_cast<unsigned>(std::max(t, 0.0f)) > loopsDone_) {
            nextFrame_ = 0;  // a new loop starts from the first frame
            ++loopsDone_;
        }
        t = std::fmod(t, 1.0f);
    }
    // Frame i shows from i / count of the loop; every frame passed in one step is shown in turn.
    const float count = static_cast<float>(frames.size());
    // At t = 1 the wrap above is skipped, so the last step shows whatever frames remain in the
    // loop. With 4 frames, t = 0.5 shows those up to index 2.
    while (nextFrame_ < frames.size() && static_cast<float>(nextFrame_) / count <= t) {
        const Animation::Frame& frame = frames[nextFrame_++];
        if (frame) frame(target_);
    }
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    Animation* reversed =
        Animation::create({frames.rbegin(), frames.rend()}, animation_->getDelayPerUnit(), animation_->getLoops());
    if (!reversed) return nullptr;
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame(), animation_->getFrameCapture());
    return create(reversed);
}

}  // namespace eng
