/*
 * Draws a subtree through a mask made by another node, the stencil. The stencil is no child, so
 * Node's own traversal doesn't reach it; the lifecycle overrides pass each stage event on to it by
 * hand. visit opens a clip level, draws the stencil into it, draws the children and closes the
 * level.
 */
#include "scene/ClippingNode.h"

#include "render/detail/RenderContext.h"

namespace eng {

ClippingNode* ClippingNode::create() { return eng::create<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return eng::create<ClippingNode>(stencil); }

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The new stencil is retained before the old one is released, in case the old one holds the
    // last other reference to it.
    if (stencil) stencil->retain();
    if (stencil_) {
        // A running stencil must leave the stage in the usual two steps before its reference goes,
        // since the release may destroy it.
        if (stencil_->isRunning()) {
            stencil_->onExitTransitionDidStart();
            stencil_->onExit();
        }
        stencil_->release();
    }
    stencil_ = stencil;
    // On a node that isn't running the stencil just waits; onEnter starts it later.
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (stencil_) stencil_->cleanup();
}

void ClippingNode::visit(RenderContext& context, const AffineTransform& parentTransform) {
    if (!isVisible() || getChildrenCount() == 0) return;
    if (context.isDrawingStencil()) {  // inside another stencil only the shape matters
        Node::visit(context, parentTransform);
        return;
    }
    if (!stencil_ || !stencil_->isVisible()) {
        // A missing or hidden stencil covers nothing: inverted, that lets all the content through,
        // otherwise none of it.
        if (inverted_) Node::visit(context, parentTransform);
        return;
    }
    if (context.pushClip(inverted_)) {  // past the last level the content goes unclipped
        context.beginStencil(alphaThreshold_);
        // The stencil gets this node's own transform as its parent, so it is placed as a child
        // would be. Node::visit below takes the untransformed parentTransform instead.
        stencil_->visit(context, getNodeToParentTransform().concat(parentTransform));
        context.endStencil();
    }
    Node::visit(context, parentTransform);
    // Runs also when pushClip returned false, so each push has its pop.
    context.popClip();
}

}  // namespace eng
