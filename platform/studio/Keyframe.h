#pragma once
// One keyframe of a timeline track: at a frame index, a value of one property of its node.
#include <string>

#include "core/Math.h"
#include "core/Ref.h"
#include "studio/KeyframeEase.h"

namespace eng {
class Node;
}

namespace eng::studio {

// "event" keyframes change nothing: reaching one calls the timeline's frame-event callback.
enum class TrackProperty { Position, Scale, Rotation, Skew, Opacity, Visible, File, Color, Event };

const char* nameOf(TrackProperty property);  // as written in scene files: "position", ...

class Keyframe : public Ref {
public:
    static Keyframe* create(TrackProperty property, int frameIndex);
    bool init(TrackProperty property, int frameIndex);
    ~Keyframe() override;
    Keyframe* clone() const;  // the same value, not bound to a node

    TrackProperty getProperty() const { return property_; }
    int getFrameIndex() const { return frameIndex_; }
    // The node this keyframe moves (retained); none before the timeline runs on its root, or
    // once cut loose.
    Node* getNode() const { return node_; }
    void setNode(Node* node);

    // The value, read by the getter of its property.
    Vec2 getPosition() const { return pair_; }
    Vec2 getScale() const { return pair_; }
    Vec2 getSkew() const { return pair_; }
    float getRotation() const { return number_; }
    uint8_t getOpacity() const { return static_cast<uint8_t>(number_); }
    bool isVisible() const { return flag_; }
    const std::string& getFile() const { return text_; }
    const std::string& getEvent() const { return text_; }
    Color3B getColor() const { return color_; }
    void setPair(Vec2 value) { pair_ = value; }
    void setNumber(float value) { number_ = value; }
    void setFlag(bool value) { flag_ = value; }
    void setText(const std::string& value) { text_ = value; }
    void setColor(Color3B value) { color_ = value; }

    KeyframeEase getEase() const { return ease_; }
    void setEase(KeyframeEase ease) { ease_ = ease; }
    bool isTweened() const;  // pictures, visibility and events jump; the rest move between keyframes

    // Gives the node this keyframe's value; `next` and `t` (0..1) tween toward the next keyframe.
    void apply() const { apply(nullptr, 0); }
    void apply(const Keyframe* next, float t) const;

private:
    TrackProperty property_ = TrackProperty::Position;
    int frameIndex_ = 0;
    Node* node_ = nullptr;
    Vec2 pair_;
    float number_ = 0;
    bool flag_ = true;
    std::string text_;
    Color3B color_;
    KeyframeEase ease_ = KeyframeEase::Linear;
};

}  // namespace eng::studio
