/*
 * Builds a region pattern from line art and uses it as the paint's mask. setPattern starts the
 * fill with this node as delegate, and loadEnded then passes the finished texture and pixels to
 * the base class. Until the pattern is loaded, the point and segment overloads of paint do
 * nothing.
 */
#include "kit/scribble/ScribbleLineFrameNode.h"

ScribbleLineFrameNode* ScribbleLineFrameNode::create(eng::Size size) {
    return eng::create<ScribbleLineFrameNode>(size);
}

ScribbleLineFrameNode::~ScribbleLineFrameNode() {
    if (pattern_) pattern_->setDelegate(nullptr);  // a worker's fill may outlive this node
}

void ScribbleLineFrameNode::setPattern(const std::string& lineFramePath, bool asynchronous) {
    Pattern* pattern = Pattern::create(lineFramePath);
    // A failed creation leaves the earlier pattern in use.
    if (!pattern) return;
    if (pattern_) {
        pattern_->setDelegate(nullptr);
        pattern_->removeFromParent();
    }
    pattern_ = pattern;
    // The delegate and pattern_ are both set before the fill starts, since loadEnded accepts only
    // the current pattern.
    pattern_->setDelegate(this);
    pattern_->setVisible(false);
    const eng::Size size = pattern_->getContentSize();
    pattern_->setPosition(-size.width / 2, -size.height / 2);  // centred on the canvas
    addChild(pattern_);
    if (asynchronous)
        pattern_->fillPatternAsync();
    else
        pattern_->fillPattern();
}

void ScribbleLineFrameNode::loadPercent(Pattern*, float) {}

void ScribbleLineFrameNode::loadEnded(Pattern* pattern) {
    // A pattern that has since been replaced must not install its mask.
    if (pattern != pattern_) return;
    eng::Sprite* sprite = eng::Sprite::createWithTexture(pattern_->getSprite()->getTexture());
    sprite->setPosition(canvasSize_.width / 2, canvasSize_.height / 2);
    usePattern(sprite, pattern_->getPatternImage());
}

void ScribbleLineFrameNode::setLineFrame(eng::Node* lineFrame, eng::Vec2 position) {
    if (lineFrame_) lineFrame_->removeFromParent();
    lineFrame_ = lineFrame;
    if (!lineFrame_) return;
    lineFrame_->setPosition(position);
    // Order 1 keeps the line art above the canvas, which is added with the default order.
    addChild(lineFrame_, 1);
}

void ScribbleLineFrameNode::paint(eng::Vec2 point) {
    if (!isPatternLoaded()) return;
    const eng::Color4B colour = patternColourAt(point);
    eng::log("lTouchedColor %d %d %d %d", colour.r, colour.g, colour.b, colour.a);
    // The colour is picked only here, at a single point; the segment overload leaves it alone, so
    // a drag stays in the region where it began.
    setPatternColor(colour);
    ScribbleNode::paint(point);
}

void ScribbleLineFrameNode::paint(eng::Vec2 from, eng::Vec2 to) {
    if (isPatternLoaded()) ScribbleNode::paint(from, to);
}

void ScribbleLineFrameNode::debugPattern(bool save) {
    if (save && pattern_) pattern_->savePattern("pattern_debug.png");
}
