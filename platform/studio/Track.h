#pragma once
// The keyframes of one property of one named node, in frame order.
#include <string>
#include <vector>

#include "core/Ref.h"
#include "studio/Keyframe.h"

namespace eng::studio {

class Track : public Ref {
public:
    static Track* create(const std::string& nodeName, TrackProperty property);
    bool init(const std::string& nodeName, TrackProperty property);
    Track* clone() const;  // keyframes copied, not bound

    const std::string& getNodeName() const { return nodeName_; }
    TrackProperty getProperty() const { return property_; }
    const std::vector<RefPtr<Keyframe>>& getKeyframes() const { return keyframes_; }
    bool addKeyframe(Keyframe* keyframe);  // false when its frame index is already taken

    void bindTo(Node* node);  // every keyframe moves this node
    // The track's value at a frame, only between its first and last keyframe. Stepping frame by
    // frame, jumps (visibility, pictures) happen at their own frame only, so a node the game
    // changes in between keeps the game's value.
    void applyAt(int frame, bool jumped) const;

private:
    std::string nodeName_;
    TrackProperty property_ = TrackProperty::Position;
    std::vector<RefPtr<Keyframe>> keyframes_;
};

}  // namespace eng::studio
