/*
 * Holds the value of one property at one frame and writes it, or a blend toward the next keyframe,
 * to a bound node. The value sits in one of a few shared fields, and property_ decides which of
 * them apply() reads, so the setter used must match the property. Without a node, apply() does
 * nothing.
 */
#include "studio/Keyframe.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"
#include "studio/detail/NodePicture.h"

namespace eng::studio {

const char* nameOf(TrackProperty property) {
    switch (property) {
        case TrackProperty::Position:
            return "position";
        case TrackProperty::Scale:
            return "scale";
        case TrackProperty::Rotation:
            return "rotation";
        case TrackProperty::Skew:
            return "skew";
        case TrackProperty::Opacity:
            return "opacity";
        case TrackProperty::Visible:
            return "visible";
        case TrackProperty::File:
            return "file";
        case TrackProperty::Color:
            return "color";
        case TrackProperty::Event:
            return "event";
    }
    return "";
}

Keyframe* Keyframe::create(TrackProperty property, int frameIndex) {
    return eng::create<Keyframe>(property, frameIndex);
}

bool Keyframe::init(TrackProperty property, int frameIndex) {
    property_ = property;
    frameIndex_ = frameIndex;
    // Frame 0 is the lowest index accepted; a negative one makes init fail.
    return frameIndex >= 0;
}

// Gives back the reference that setNode() took.
Keyframe::~Keyframe() { setNode(nullptr); }

Keyframe* Keyframe::clone() const {
    Keyframe* copy = create(property_, frameIndex_);
    copy->pair_ = pair_;
    copy->number_ = number_;
    copy->flag_ = flag_;
    copy->text_ = text_;
    copy->color_ = color_;
    copy->ease_ = ease_;
    return copy;
}

void Keyframe::setNode(Node* node) {
    if (node == node_) return;
    // Retained before the old node is released, because the old node may hold the last other
    // reference to the new one.
    if (node) node->retain();
    if (node_) node_->release();
    node_ = node;
}

bool Keyframe::isTweened() const {
    return property_ != TrackProperty::Visible && property_ != TrackProperty::File && property_ != TrackProperty::Event;
}

namespace {
float lerp(float from, float to, float t) { return from + (to - from) * t; }
Vec2 lerp(Vec2 from, Vec2 to, float t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    // Back eases overshoot, so the blend can leave the byte range: 200 to 250 at 1.2 gives 260,
    // which is held at 255. Casting without the clamp would not give a usable value.
    return static_cast<uint8_t>(std::lround(std::clamp(lerp(from, to, t), 0.0f, 255.0f)));
}
}  // namespace

void Keyframe::apply(const Keyframe* next, float t) const {
    if (!node_) return;
    // A factor of 0 makes each lerp return this keyframe's own value. That covers both the last
    // keyframe, where `to` is this same object, and the properties that jump.
    float eased = next && isTweened() ? applyEase(ease_, t) : 0;
    const Keyframe& to = next ? *next : *this;
    switch (property_) {
        case TrackProperty::Position:
            node_->setPosition(lerp(pair_, to.pair_, eased));
            break;
        case TrackProperty::Scale: {
            Vec2 scale = lerp(pair_, to.pair_, eased);
            node_->setScale(scale.x, scale.y);
            break;
        }
        case TrackProperty::Rotation:
            node_->setRotation(lerp(number_, to.number_, eased));
            break;
        case TrackProperty::Skew: {
            Vec2 skew = lerp(pair_, to.pair_, eased);
            node_->setSkewX(skew.x);
            node_->setSkewY(skew.y);
            break;
        }
        case TrackProperty::Opacity:
            // getOpacity() drops any fraction at both ends before blending, and the result is
            // rounded: 0 to 255 at 0.5 gives 128.
            node_->setOpacity(lerpByte(getOpacity(), to.getOpacity(), eased));
            break;
        case TrackProperty::Color:
            node_->setColor({lerpByte(color_.r, to.color_.r, eased), lerpByte(color_.g, to.color_.g, eased),
                             lerpByte(color_.b, to.color_.b, eased)});
            break;
        case TrackProperty::Visible:
            node_->setVisible(flag_);
            break;
        case TrackProperty::File:
            setNodePicture(node_, text_);
            break;
        // Nothing to set on the node; Timeline::applyFrame() hands these keyframes to the
        // callback.
        case TrackProperty::Event:
            break;
    }
}

}  // namespace eng::studio
