/*
 * Looks up one node's keyframes in a timeline and turns them into a pose or an action. The queries
 * go through searchFrame, which asks the timeline afresh on each call, so a result follows
 * whichever timeline is set at that moment. Without a timeline the lookups come back empty, and
 * nothing is applied or detached.
 */
#include "common/helper/FrameStatus.h"

#include <cmath>

using eng::studio::Keyframe;
using eng::studio::TrackProperty;

FrameStatus* FrameStatus::create(const std::string& nodeName) { return eng::create<FrameStatus>(nodeName); }

bool FrameStatus::init(const std::string& nodeName) {
    nodeName_ = nodeName;
    return true;
}

std::vector<eng::RefPtr<Keyframe>> FrameStatus::searchFrame(const std::string& animation) const {
    std::vector<eng::RefPtr<Keyframe>> found;
    if (!searchAction_) return found;
    for (Keyframe* keyframe : searchAction_->keyframesOf(nodeName_, animation)) found.emplace_back(keyframe);
    return found;
}

eng::Vec2 FrameStatus::searchPostion(const std::string& animation) const {
    // The first position keyframe wins; later ones are ignored.
    for (const auto& keyframe : searchFrame(animation))
        if (keyframe->getProperty() == TrackProperty::Position) return keyframe->getPosition();
    return {0, 0};
}

void FrameStatus::applayAnimation(const std::string& animation) const {
    for (const auto& keyframe : searchFrame(animation)) keyframe->apply();
}

eng::FiniteTimeAction* FrameStatus::actionFor(const Keyframe* keyframe, float duration) {
    switch (keyframe->getProperty()) {
        case TrackProperty::Position:
            return eng::MoveTo::create(duration, keyframe->getPosition());
        case TrackProperty::Rotation:
            return eng::RotateTo::create(duration, keyframe->getRotation());
        case TrackProperty::Scale:
            return eng::ScaleTo::create(duration, keyframe->getScale().x, keyframe->getScale().y);
        case TrackProperty::Skew: {
            eng::Vec2 skew = keyframe->getSkew();
            // Skews of 10 and 10.4 differ by less than 1 and become a turn to 10, while 10 and 12
            // stay a skew.
            if (std::fabs(skew.x - skew.y) < 1) return eng::RotateTo::create(duration, skew.x);
            return eng::SkewTo::create(duration, skew.x, skew.y);
        }
        default:
            // Null tells createAction to leave this keyframe out of the spawn.
            return nullptr;
    }
}

eng::FiniteTimeAction* FrameStatus::createAction(float duration, const std::string& animation) const {
    std::vector<eng::FiniteTimeAction*> actions;
    for (const auto& keyframe : searchFrame(animation))
        if (eng::FiniteTimeAction* action = actionFor(keyframe.get(), duration)) actions.push_back(action);
    // Also reached when keyframes were found but none has a property that actionFor converts.
    if (actions.empty()) return nullptr;
    return eng::Spawn::create(actions);
}

void FrameStatus::remove() const {
    if (searchAction_) searchAction_->detachNode(nodeName_);
}
