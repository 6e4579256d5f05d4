/*
 * Hangs a paint canvas on an armature bone and turns world points into that canvas's pixels.
 * Changing the bone or the skin data recomputes a cached canvas-to-armature transform, and
 * canvasPixelFor refreshes it for each point because the bone moves during play. The single-point
 * and segment overloads of paint end in the list overload, which hands finished pixels to the
 * painter.
 */
#include "kit/scribble/ScribbleArmatureNode.h"

#include <cmath>

#include "kit/scribble/ScribbleUtil.h"

ScribbleArmatureNode* ScribbleArmatureNode::create(eng::Size size) { return eng::create<ScribbleArmatureNode>(size); }

void ScribbleArmatureNode::setBone(eng::EditorBone* bone) {
    if (bone == bone_) return;
    // Leaving the old bone may drop the last reference to this node, so it is held until the
    // method ends.
    eng::RefPtr<Node> self(this);
    if (bone_) removeFromParent();
    bone_ = bone;
    if (!bone_) return;
    bone_->addDisplay(this);
    // The display just added is taken as the last one: with three displays, index 2 is shown.
    bone_->changeDisplayWithIndex(static_cast<int>(bone_->getDisplays().size()) - 1);
    updateArmatureTransform();
}

void ScribbleArmatureNode::setSkinData(const eng::EditorBonePose& skin) {
    skin_ = skin;
    setPosition(skin.position);
    setRotation(skin.rotation);
    setScale(skin.scale.x, skin.scale.y);
    updateArmatureTransform();
}

void ScribbleArmatureNode::updateArmatureTransform() {
    // As it is drawn: its own placement, then the additional transform, then the bone's.
    const eng::AffineTransform own = getNodeToParentTransform().concat(additional_);
    armatureTransform_ = bone_ && bone_->getArmature() ? own.concat(bone_->getNodeToArmatureTransform()) : own;
}

void ScribbleArmatureNode::setOffsetMode(bool on, eng::Vec2 offset) {
    offsetMode_ = on;
    offset_ = offset;
}

eng::Vec2 ScribbleArmatureNode::canvasPixelFor(eng::Vec2 world) {
    updateArmatureTransform();
    const eng::Vec2 inArmature = armature() ? armature()->convertToNodeSpace(world) : world;
    eng::Vec2 local;
    if (offsetMode_) {
        local = inArmature - offset_;
    } else {
        const eng::AffineTransform& t = armatureTransform_;
        // The lengths of the matrix axes give the scale. With translation (30, 10), scale 2 and a
        // 200 by 100 canvas, armature point (50, 20) becomes local (10, 5) and then pixel (110,
        // 55).
        const float scaleX = std::sqrt(t.a * t.a + t.b * t.b), scaleY = std::sqrt(t.c * t.c + t.d * t.d);
        if (scaleX <= 0 || scaleY <= 0) return {-1, -1};  // a bone scaled to nothing shows no canvas
        local = {(inArmature.x - t.tx) / scaleX, (inArmature.y - t.ty) / scaleY};
    }
    return local + eng::Vec2{canvasSize_.width / 2, canvasSize_.height / 2};  // the canvas is centred
}

void ScribbleArmatureNode::paint(eng::Vec2 point) { paint(std::vector<eng::Vec2>{point}); }

void ScribbleArmatureNode::paint(eng::Vec2 from, eng::Vec2 to) {
    paint(ScribbleUtil::getInstance()->interpolate(from, to, strokeStep()));
}

void ScribbleArmatureNode::paint(const std::vector<eng::Vec2>& points) {
    std::vector<eng::Vec2> pixels;
    pixels.reserve(points.size());
    for (const eng::Vec2& point : points) pixels.push_back(canvasPixelFor(point));
    painter_->paintPixels(painter_->getTarget(), canvas_, pixels);
}

void ScribbleArmatureNode::visit(eng::RenderContext& context, const eng::AffineTransform& parentTransform) {
    // Puts the additional transform between the node's own and its parent's, the same order
    // updateArmatureTransform uses, so touches and drawing agree.
    Node::visit(context, additional_.concat(parentTransform));
}
