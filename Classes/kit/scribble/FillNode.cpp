/*
 * Joins a colouring page to the line-art painting. The colour model and start colour are kept here
 * and passed to the page whenever they change, and once more when a pattern has loaded and the
 * page has its canvas and template. The setters need a successful init, because they use the page
 * unchecked.
 */
#include "kit/scribble/FillNode.h"

FillNode* FillNode::create(eng::Size size) { return eng::create<FillNode>(size); }

bool FillNode::init(eng::Size size) {
    if (!ScribbleLineFrameNode::init(size)) return false;
    coloring_ = ColoringNode::create();
    if (!coloring_) return false;
    addChild(coloring_, -1);
    return true;
}

void FillNode::applyColours() {
    coloring_->setColorModel(model_);
    coloring_->setStartColor(start_);
    coloring_->uploadRenderPara();
}

void FillNode::setColorModel(int model) {
    model_ = model;
    applyColours();
}

void FillNode::setStartColor(const eng::Color4B& colour) {
    start_ = colour;
    applyColours();
}

void FillNode::setPattern(const std::string& lineFramePath, bool asynchronous) {
    applyColours();
    ScribbleLineFrameNode::setPattern(lineFramePath, asynchronous);
}

void FillNode::loadEnded(Pattern* pattern) {
    ScribbleLineFrameNode::loadEnded(pattern);
    // A pattern that has since been replaced may still finish loading; the page must not take its
    // size or picture.
    if (pattern != getPatternNode()) return;
    const eng::Size size = pattern->getContentSize();
    coloring_->initCanvas(size);
    // A 400 x 300 pattern puts the page at (-200, -150), centring it on this node's origin.
    coloring_->setPosition(-size.width / 2, -size.height / 2);  // over the painting's canvas
    coloring_->setTemplate(eng::Sprite::createWithTexture(pattern->getSprite()->getTexture()));
    applyColours();
}
