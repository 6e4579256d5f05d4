/*
 * Swaps the wire frame drawn over the pattern painting: the old one leaves first, and null leaves
 * none shown.
 */
#include "kit/scribble/ScribbleWireframeNode.h"

ScribbleWireframeNode* ScribbleWireframeNode::create(eng::Size size) {
    return eng::create<ScribbleWireframeNode>(size);
}

void ScribbleWireframeNode::setWireframe(eng::Node* wireframe, eng::Vec2 position) {
    if (wireframe_) wireframe_->removeFromParent();
    wireframe_ = wireframe;
    if (!wireframe_) return;
    wireframe_->setPosition(position);
    addChild(wireframe_, 1);
}
