/*
 * Shows a rectangle of a texture, placed within a content size that may be larger when the picture
 * was trimmed. The creators and inits look up a texture or frame and end in setTexture,
 * setTextureRect or setSpriteFrame. Those store the rectangle, the content size and the trim
 * offset, from which updateOffset works out where the piece lies. draw then only combines the
 * stored values with the tint and blend.
 */
#include "scene/Sprite.h"

#include "core/Log.h"
#include "render/detail/RenderContext.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"

namespace eng {
namespace {
Rect wholeTexture(const Texture2D* texture) { return {Vec2::ZERO, texture->getContentSize()}; }

}  // namespace

Sprite* Sprite::create() { return eng::create<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // The null check has to come first, because wholeTexture reads the texture's size.
    return texture ? createWithTexture(texture, wholeTexture(texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return eng::create<Sprite>(texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return eng::create<Sprite>(frame); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logError("Sprite: no sprite frame \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    anchor_ = Vec2::ANCHOR_MIDDLE;
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) { return texture && initWithTexture(texture, wholeTexture(texture)); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // Sprite::init is named in full, so an override in a subclass is not run from here.
    if (!texture || !Sprite::init()) return false;
    // The texture goes first: a first texture sets the rectangle to the whole picture, and the
    // next line then replaces that with the wanted one.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Sprite::init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logError("Sprite: no sprite frame \"%s\"", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

void Sprite::setTexture(Texture2D* texture) {
    // True only while there is neither a texture nor a rectangle with a size. A rectangle chosen
    // before the texture arrives is therefore kept.
    const bool first = !texture_ && rect_.size == Size::ZERO;
    // Retain comes before release, so setting the texture already held cannot free it.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    if (first && texture) setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return;
    setTexture(texture);
    // Unlike the pointer version, this drops the old rectangle and its rotation, as they belonged
    // to another picture.
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The other rectangle setters come through here. The rectangle and content size must be stored
// before updateOffset, which reads both; the trim offset is left as it was.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    updateOffset();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Stored ahead of setTextureRect, whose updateOffset call turns it into the drawn position.
    unflippedOffset_ = frame->getOffset();
    if (frame->getTexture() != texture_) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame)
        setSpriteFrame(frame);
    else
        logError("Sprite: no sprite frame \"%s\"", name.c_str());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    // The content size goes in as the original size, so a trimmed frame keeps its empty border
    // when it is set again.
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffset_, contentSize_);
}

// The original size is not compared: frames that differ only in it count as the same.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == unflippedOffset_;
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    updateOffset();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    updateOffset();
}

// Turns the offset between centres into a bottom-left corner. With content 100 x 80, a 60 x 40
// rectangle and offset (5, -3), the corner is (5 + 20, -3 + 20) = (25, 17). Flipped in x it is
// (15, 17), because a flip mirrors the piece about the untrimmed centre. Must run after a change
// to the flips, rectangle, content size or offset.
void Sprite::updateOffset() {
    Vec2 relative = unflippedOffset_;
    if (flippedX_) relative.x = -relative.x;
    if (flippedY_) relative.y = -relative.y;
    offsetPosition_ = {relative.x + (contentSize_.width - rect_.size.width) / 2,
                       relative.y + (contentSize_.height - rect_.size.height) / 2};
}

void Sprite::draw(RenderContext& context, const AffineTransform& transform) {
    if (!texture_) return;
    const Color4B tint = premultipliedTint(getDisplayedColor(), getDisplayedOpacity());
    // The quad covers only the trimmed rectangle, not the whole content size.
    TextureQuad quad{texture_, rect_, rectRotated_, Rect{offsetPosition_, rect_.size}, flippedX_, flippedY_};
    context.drawTexture(quad, transform, tint, blend_, {program_, programState_});
}

}  // namespace eng
