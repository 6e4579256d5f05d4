/*
 * Builds a page whose template comes from a Pattern. setPattern makes the pattern, creates a
 * canvas if there is none and starts the fill; the pattern reports back through loadEnded, which
 * leads to its sprite and a copy of its pixels being handed to setTemplateImage. On a fresh page
 * coloring returns false until then.
 */
#include "kit/coloring/ColoringLineFrameNode.h"

ColoringLineFrameNode* ColoringLineFrameNode::create(const std::string& lineFramePath, bool asynchronous) {
    return eng::create<ColoringLineFrameNode>(lineFramePath, asynchronous);
}

ColoringLineFrameNode* ColoringLineFrameNode::createWithCanvas(eng::RenderTexture* canvas) {
    return eng::create<ColoringLineFrameNode>(canvas);
}

ColoringLineFrameNode::~ColoringLineFrameNode() {
    // A fill on a worker may outlive this page: it must not call back into it.
    if (pattern_) pattern_->setDelegate(nullptr);
}

bool ColoringLineFrameNode::init(const std::string& lineFramePath, bool asynchronous) {
    if (!Node::init()) return false;
    setPattern(lineFramePath, asynchronous);
    // setPattern returns early when the picture cannot be loaded, which leaves pattern_ null here.
    return pattern_ != nullptr;
}

bool ColoringLineFrameNode::init(eng::RenderTexture* canvas) {
    if (!Node::init() || !canvas) return false;
    canvas_ = canvas;
    const eng::Size size = canvas->getSprite()->getContentSize();
    setContentSize(size);
    canvas_->setPosition(size.width / 2, size.height / 2);
    addChild(canvas_, 0);
    return true;
}

void ColoringLineFrameNode::setPatternNode(Pattern* pattern) {
    if (pattern_ == pattern) return;
    if (pattern_) {
        // A replaced pattern may still be filling on its worker; without a delegate it can no
        // longer report to this page.
        pattern_->setDelegate(nullptr);
        pattern_->removeFromParent();
    }
    pattern_ = pattern;
    if (!pattern_) return;
    pattern_->setDelegate(this);
    // Hides the pattern node but not the sprite inside it, so coloring can still visit that sprite
    // to draw it into the canvas.
    pattern_->setVisible(false);
    addChild(pattern_);
}

void ColoringLineFrameNode::setPattern(const std::string& lineFramePath, bool asynchronous) {
    Pattern* pattern = Pattern::create(lineFramePath);
    if (!pattern) return;
    setPatternNode(pattern);
    // Has to come before setLineFrame, which centres the line art by the content size set here. A
    // canvas that already exists keeps its size and its colours.
    if (!canvas_) initCanvas(pattern->getContentSize());
    pattern->setPosition(0, 0);
    setLineFrame(lineFramePath);
    if (asynchronous)
        pattern->fillPatternAsync();
    else
        pattern->fillPattern();
}

void ColoringLineFrameNode::updatePattern() {
    if (!pattern_ || !pattern_->isLoaded()) return;
    setTemplateImage(pattern_->getSprite(), pattern_->getPatternImage());
}

void ColoringLineFrameNode::loadPercent(Pattern*, float percent) { percent_ = percent; }

void ColoringLineFrameNode::loadEnded(Pattern* pattern) {
    if (pattern == pattern_) updatePattern();
}

void ColoringLineFrameNode::debugPattern(bool save) {
    if (save && pattern_) pattern_->savePattern("pattern_debug.png");
}

ColoringLineFrameTouchNode* ColoringLineFrameTouchNode::create(const std::string& lineFramePath, bool asynchronous) {
    return eng::create<ColoringLineFrameTouchNode>(lineFramePath, asynchronous);
}

bool ColoringLineFrameTouchNode::init(const std::string& lineFramePath, bool asynchronous) {
    if (!ColoringLineFrameNode::init(lineFramePath, asynchronous)) return false;
    listenOn(this);
    return true;
}
