/*
 * Builds sprite frames, each holding a reference to its texture along with the geometry of one
 * picture in it. The factories all end in init, which takes the reference through setTexture; the
 * destructor gives it back.
 */
#include "render/SpriteFrame.h"

#include "render/Texture2D.h"
#include "render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

// For an untrimmed, unturned piece: no offset, and the original size is that of the rectangle.
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return eng::create<SpriteFrame>(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    return eng::create<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) return false;
    setTexture(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

// Retains the new texture before releasing the old, so setting the same one again cannot free it
// in between. Null just lets go of the current texture.
void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const { return createWithTexture(texture_, rect_, rotated_, offset_, originalSize_); }

}  // namespace eng
