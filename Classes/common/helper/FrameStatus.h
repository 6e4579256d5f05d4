#pragma once
// Reads one named node's keyframes from a layer's timeline: its pose at the first frame of a
// named animation, applied at once, as an action of a given duration, or cut loose altogether.
#include <string>
#include <vector>

#include "eng.h"

class FrameStatus : public eng::Ref {
public:
    static FrameStatus* create(const std::string& nodeName);
    bool init(const std::string& nodeName);
    ~FrameStatus() override = default;

    virtual eng::studio::Timeline* getSearchAction() const { return searchAction_.get(); }
    virtual void setSearchAction(eng::studio::Timeline* timeline) { searchAction_.reset(timeline); }

    const std::string& getNodeName() const { return nodeName_; }
    // Empty without a timeline, or for an animation or node the timeline does not know.
    std::vector<eng::RefPtr<eng::studio::Keyframe>> searchFrame(const std::string& animation) const;
    eng::Vec2 searchPostion(const std::string& animation) const;  // (0, 0) without a position keyframe
    void applayAnimation(const std::string& animation) const;
    // A spawn of the moves, turns, scales and skews to the found values; null when there are none.
    eng::FiniteTimeAction* createAction(float duration, const std::string& animation) const;
    // The timeline no longer moves a node of this name.
    void remove() const;

    // One keyframe as an action: equal skews are the editor's way of storing a plain rotation.
    static eng::FiniteTimeAction* actionFor(const eng::studio::Keyframe* keyframe, float duration);

    FrameStatus() = default;

private:
    eng::RefPtr<eng::studio::Timeline> searchAction_;
    std::string nodeName_;
};
