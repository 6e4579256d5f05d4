/*
 * Pairs a mask sprite, which the painter's shader samples, with a copy of its pixels in memory,
 * which patternColourAt reads. usePattern replaces the two together.
 */
#include "kit/scribble/ScribblePatternNode.h"

#include <cmath>

ScribblePatternNode* ScribblePatternNode::create(eng::Size size) { return eng::create<ScribblePatternNode>(size); }

ScribblePatternNode::~ScribblePatternNode() {
    if (patternImage_) patternImage_->release();
}

bool ScribblePatternNode::init(eng::Size size) {
    ScribblePattern* painter = ScribblePattern::create(eng::Sprite::create());
    if (!painter) return false;
    // Must come before the base init, which makes a plain painter when none is set;
    // getPatternPainter's cast relies on this type.
    setScribble(painter);
    return ScribbleNode::init(size);
}

void ScribblePatternNode::setPattern(const std::string& path) {
    setPattern(path, {canvasSize_.width / 2, canvasSize_.height / 2});
}

void ScribblePatternNode::setPattern(const std::string& path, eng::Vec2 position) {
    eng::Sprite* sprite = eng::Sprite::create(path);
    if (!sprite) return;
    sprite->setPosition(position);
    const std::string full = eng::FileUtils::getInstance()->fullPathForFilename(path);
    eng::Image* pixels = new eng::Image();
    if (!pixels->initWithImageFile(full)) {
        pixels->release();
        // The mask still works without pixels, but patternColourAt then answers transparent black.
        pixels = nullptr;
    }
    usePattern(sprite, pixels);
}

void ScribblePatternNode::usePattern(eng::Sprite* sprite, eng::Image* pixels) {
    getPatternPainter()->setPattern(sprite);
    if (patternImage_) patternImage_->release();
    patternImage_ = pixels;
}

eng::Color4B ScribblePatternNode::patternColourAt(eng::Vec2 world) const {
    eng::Sprite* pattern = getPatternPainter()->getPattern();
    if (!pattern || !patternImage_ || !canvas_) return eng::Color4B::TRANSPARENT_BLACK;
    const eng::Size size = pattern->getContentSize();
    // Moves the origin to the pattern's lower-left corner. For a 200 by 100 pattern at (200, 200),
    // canvas pixel (150, 180) becomes (50, 30).
    const eng::Vec2 inPattern =
        canvasPixelOf(canvas_, world) - pattern->getPosition() + eng::Vec2{size.width / 2, size.height / 2};
    const int x = static_cast<int>(std::floor(inPattern.x));
    // Image rows run from the top down, so height 100 and y 30 give row 69. Flooring keeps -0.5
    // outside at -1, where a plain cast would give 0.
    const int row = patternImage_->getHeight() - 1 - static_cast<int>(std::floor(inPattern.y));
    return patternImage_->getPixel(x, row);
}
