/*
 * Lets node trees be drawn into a texture's own memory and shows the result as a sprite. Setup
 * ties a RenderContext to the texels and to a stencil buffer, so draws, clears and picture copies
 * all work on the same bytes. begin and end push and pop that context as the current one and have
 * to be paired, while visiting a node directly uses the context without touching that stack.
 */
#include "render/RenderTexture.h"

#include <algorithm>

#include "core/Log.h"
#include "render/Autoreleased.h"
#include "render/RenderContext.h"
#include "render/Sprite.h"
#include "storage/FileUtils.h"

namespace eng {
namespace {
// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 and so 128, while 1.7 gives 255.
unsigned char toByte(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return create(width, height, Texture2D::PixelFormat::RGBA8888, 0);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    return create(width, height, format, 0);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format, GLenum depthStencilFormat) {
    return autoreleasedIf<RenderTexture>(
        [&](RenderTexture& t) { return t.initWithWidthAndHeight(width, height, format, depthStencilFormat); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           GLenum depthStencilFormat) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    format_ = format;
    depthStencilFormat_ = depthStencilFormat;
    texture_ = new (std::nothrow) Texture2D();
    if (!texture_ || !texture_->initWithSize(width, height)) return false;
    // One stencil byte per pixel. The context made next is given this buffer's address, so the
    // vector must not be resized while the context lives.
    stencil_.assign(static_cast<size_t>(width) * height, 0);
    context_ = std::make_unique<RenderContext>(PixelTarget{texture_->getData(), stencil_.data(), width, height},
                                               AffineTransform::IDENTITY);
    Sprite* sprite = Sprite::createWithTexture(texture_);
    if (!sprite) return false;
    sprite->setFlippedY(true);
    setSprite(sprite);
    return true;
}

// Closes each begin still open, so that the stack of current contexts is not left pointing at a
// context about to go.
RenderTexture::~RenderTexture() {
    while (begun_ > 0) end();
    if (sprite_) sprite_->release();
    if (texture_) texture_->release();
}

void RenderTexture::setSprite(Sprite* sprite) {
    // Retaining before releasing keeps the sprite alive when the one already held is set again.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
}

void RenderTexture::begin() {
    ++begun_;
    RenderContext::pushCurrent(context_.get());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    // A surplus end does nothing, so the count can't drop below zero or pop a context that was not
    // pushed here.
    if (begun_ == 0) return;
    --begun_;
    RenderContext::popCurrent(context_.get());
}

void RenderTexture::visit(Node* node) {
    if (node) node->visit(*context_, AffineTransform::IDENTITY);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    context_->clear({toByte(r), toByte(g), toByte(b), toByte(a)});
}

void RenderTexture::clearStencil(int value) {
    // Keeps only the low byte of the value: 257 fills with 1. Filling in place leaves the
    // context's pointer valid.
    std::fill(stencil_.begin(), stencil_.end(), static_cast<unsigned char>(value));
}

Image* RenderTexture::newImage(bool flipImage) const {
    const int width = texture_->getPixelsWide(), height = texture_->getPixelsHigh();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> rgba(rowBytes * height);
    for (int row = 0; row < height; ++row) {
        // When flipped, a picture 4 rows high takes its row 0 from row 3 and its row 3 from row 0.
        const int from = flipImage ? height - 1 - row : row;
        std::copy_n(texture_->getData() + from * rowBytes, rowBytes, rgba.data() + row * rowBytes);
    }
    return Image::newFromPremultiplied(std::move(rgba), width, height);
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    Image* image = newImage(true);
    bool saved = image && image->saveToFile(path, !isRGBA);
    if (image) image->release();
    if (saved && callback) callback(this, path);
    return saved;
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA, SaveCallback callback) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    Image* image = newImage(true);
    // isRGBA matters only for PNG here; a JPEG is written without looking at it.
    bool saved = image && (format == Image::Format::JPEG ? image->saveJPEG(path) : image->savePNG(path, isRGBA));
    if (image) image->release();
    if (saved && callback) callback(this, path);
    return saved;
}

void RenderTexture::visit(RenderContext& context, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    // The sprite is no child, so this node's own transform is joined to the parent's by hand.
    // Node::visit gets the parent's alone.
    if (sprite_) sprite_->visit(context, getNodeToParentTransform().concat(parentTransform));
    Node::visit(context, parentTransform);
}

}  // namespace eng
