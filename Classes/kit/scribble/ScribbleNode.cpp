/*
 * Owns the canvas and the painter, and routes brushes, targets and strokes between them. init must
 * succeed before the brush, target and stroke methods are used, as they reach through painter_
 * unchecked. A single point or a segment becomes a list of points, and the virtual list overload
 * does the stamping, so a subclass that overrides it changes all three.
 */
#include "kit/scribble/ScribbleNode.h"

#include <algorithm>
#include <cmath>

#include "kit/scribble/ScribbleUtil.h"

ScribbleNode* ScribbleNode::create(eng::Size size) { return eng::create<ScribbleNode>(size); }

ScribbleNode::ScribbleNode() = default;

ScribbleNode::~ScribbleNode() {
    for (auto& [path, sprite] : targets_) sprite->release();
    if (canvas_) canvas_->release();
    if (painter_) painter_->release();
}

void ScribbleNode::setScribble(Scribble* painter) {
    if (!painter) return;
    // Retaining first keeps the painter alive when the same one is set again.
    painter->retain();
    if (painter_) painter_->release();
    painter_ = painter;
}

bool ScribbleNode::init(eng::Size size) {
    // The plain painter, unless a variant has put its own kind in place (one program each).
    if (!painter_) setScribble(Scribble::create(eng::Sprite::create()));
    if (!Node::init() || !painter_) return false;
    painter_->setBrushType(Scribble::eBrush);
    painter_->setBrushSolid(true, 1.0f);
    canvas_ = eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas_) return false;
    canvas_->retain();
    addChild(canvas_);
    canvasSize_ = size;
    setContentSize(size);
    return true;
}

bool ScribbleNode::useBrush(const std::string& path, Scribble::BrushType type, float scale) {
    if (path.empty()) return false;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(path);
    if (!texture) return false;
    // A scale within 0.001 of 1 uses the cached texture directly; otherwise a resized copy is
    // drawn. A 64 by 64 brush at scale 0.5 gives a 32 by 32 copy, with the picture centred at (16,
    // 16).
    if (std::fabs(scale - 1.0f) > 0.001f) {
        const eng::Size size = texture->getContentSize();
        eng::RenderTexture* scaled =
            eng::RenderTexture::create(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
        if (!scaled) return false;
        eng::Sprite* picture = eng::Sprite::createWithTexture(texture);
        picture->setScale(scale);
        picture->setFlippedY(true);  // the render texture keeps its bottom row first
        picture->setPosition(size.width * scale / 2, size.height * scale / 2);
        scaled->beginWithClear(0, 0, 0, 0);
        picture->visit();
        scaled->end();
        // Runs the queued drawing now, so the copy is filled before the painter gets it.
        eng::Renderer::getInstance()->render();
        texture = scaled->getTexture();
        texture->setAliasTexParameters();
    }
    painter_->setBrush(texture);
    painter_->setBrushType(type);
    return true;
}

void ScribbleNode::useBrush(Scribble::BrushType type) { painter_->setBrushType(type); }

// Loads a new sprite on each call, even for a known path, and the map holds one reference to it.
// The former sprite of that path is released, so a caller that keeps its pointer needs its own
// reference. A failed load returns null and leaves the map as it was.
eng::Sprite* ScribbleNode::addTarget(const std::string& path, eng::Vec2 position) {
    eng::Sprite* sprite = eng::Sprite::create(path);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->retain();
    auto kept = targets_.find(path);
    if (kept != targets_.end()) {
        kept->second->release();
        kept->second = sprite;
    } else {
        targets_.emplace(path, sprite);
    }
    return sprite;
}

eng::Sprite* ScribbleNode::addTarget(const std::string& path) {
    return addTarget(path, {canvasSize_.width / 2, canvasSize_.height / 2});
}

void ScribbleNode::useTarget(const std::string& path) {
    // If the picture can't be loaded, the painter's target is not touched.
    if (eng::Sprite* sprite = addTarget(path)) painter_->setTarget(sprite);
}

void ScribbleNode::useTarget(const std::string& path, eng::Vec2 position) {
    if (eng::Sprite* sprite = addTarget(path, position)) painter_->setTarget(sprite);
}

void ScribbleNode::useTarget(eng::Sprite* sprite) { painter_->setTarget(sprite); }

void ScribbleNode::useTarget(eng::Sprite* sprite, eng::Vec2 position) {
    if (sprite) sprite->setPosition(position);
    painter_->setTarget(sprite);
}

float ScribbleNode::strokeStep() const {
    eng::Sprite* brush = painter_->getBrush();
    // Truncated to whole units with a floor of 1, so a tiny brush can't give a zero step. A width
    // of 100 at scale 1 gives 25; a width of 2 gives 0.5, which truncates to 0 and is raised to 1.
    return std::max(1.0f, std::trunc(brush->getContentSize().width * 0.25f * brush->getScale()));
}

void ScribbleNode::paint(eng::Sprite* sprite) {
    if (!sprite || !canvas_) return;
    canvas_->begin();
    sprite->visit();
    canvas_->end();
    // Flushes the queued commands, so the canvas already holds the sprite when this returns.
    eng::Renderer::getInstance()->render();
}

void ScribbleNode::paint(const std::string& path) {
    eng::Sprite* sprite = eng::Sprite::create(path);
    if (!sprite) return;
    sprite->setPosition(canvasSize_.width / 2, canvasSize_.height / 2);
    paint(sprite);
}

void ScribbleNode::paint(eng::Vec2 point) { paint(std::vector<eng::Vec2>{point}); }

void ScribbleNode::paint(eng::Vec2 from, eng::Vec2 to) {
    paint(ScribbleUtil::getInstance()->interpolate(from, to, strokeStep()));
}

void ScribbleNode::paint(const std::vector<eng::Vec2>& points) {
    // The points go to the painter as world points; converting them to canvas pixels is not done
    // here.
    painter_->paint(painter_->getTarget(), canvas_, points);
}

void ScribbleNode::resetCanvas() {
    if (!canvas_) return;
    // Opacity and tint belong to the canvas's sprite, not its pixels, so clearing alone would
    // leave a faded or tinted canvas that way.
    canvas_->getSprite()->setOpacity(255);
    canvas_->getSprite()->setColor(eng::Color3B::WHITE);
    canvas_->clear(0, 0, 0, 0);
}

void ScribbleNode::antiAliasing() {
    if (canvas_) canvas_->getTexture()->setAntiAliasTexParameters();
}

void ScribbleNode::disAntiAliasing() {
    if (canvas_) canvas_->getTexture()->setAliasTexParameters();
}
