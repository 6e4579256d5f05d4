/*
 * Holds keyframes sorted by frame index and turns a frame number into a change on the bound node.
 * addKeyframe keeps the indices unique and ascending, and applyAt leans on that for both its
 * binary search and its division. bindTo reaches only the keyframes present when it runs, so it
 * belongs after the last addKeyframe.
 */
#include "studio/Track.h"

#include <algorithm>

namespace eng::studio {

Track* Track::create(const std::string& nodeName, TrackProperty property) {
    return eng::create<Track>(nodeName, property);
}

bool Track::init(const std::string& nodeName, TrackProperty property) {
    nodeName_ = nodeName;
    property_ = property;
    return true;
}

Track* Track::clone() const {
    Track* copy = create(nodeName_, property_);
    for (const auto& keyframe : keyframes_) copy->keyframes_.emplace_back(keyframe->clone());
    return copy;
}

bool Track::addKeyframe(Keyframe* keyframe) {
    auto at = std::lower_bound(keyframes_.begin(), keyframes_.end(), keyframe->getFrameIndex(),
                               [](const RefPtr<Keyframe>& k, int frame) { return k->getFrameIndex() < frame; });
    if (at != keyframes_.end() && (*at)->getFrameIndex() == keyframe->getFrameIndex()) return false;
    keyframes_.insert(at, RefPtr<Keyframe>(keyframe));
    return true;
}

void Track::bindTo(Node* node) {
    for (const auto& keyframe : keyframes_) keyframe->setNode(node);
}

void Track::applyAt(int frame, bool jumped) const {
    if (keyframes_.empty() || frame < keyframes_.front()->getFrameIndex() || frame > keyframes_.back()->getFrameIndex())
        return;
    auto after = std::upper_bound(keyframes_.begin(), keyframes_.end(), frame,
                                  [](int f, const RefPtr<Keyframe>& k) { return f < k->getFrameIndex(); });
    // The range check above puts frame at or past the first keyframe, so after is never begin()
    // here.
    const Keyframe& current = **(after - 1);
    bool exact = current.getFrameIndex() == frame;
    if (!current.isTweened()) {
        if (exact || jumped) current.apply();
        return;
    }
    if (exact || after == keyframes_.end()) {
        current.apply();
        return;
    }
    const Keyframe& next = **after;
    // Neighbours have different indices, so the divisor is above zero: keyframes 10 and 20 at
    // frame 15 give 5 / 10 = 0.5.
    float t = float(frame - current.getFrameIndex()) / float(next.getFrameIndex() - current.getFrameIndex());
    current.apply(&next, t);
}

}  // namespace eng::studio
