/*
 * Draws node trees into an offscreen target and shows the result through a sprite. Init makes the
 * target first and then wraps its texture in a flipped sprite. begin pushes the target's context
 * as the current one and end pops it, while clears and visit(Node*) address that context directly.
 * Saving and newImage start from the target's own pixel memory. Apart from getTexture, the calls
 * that reach the target need a successful init first.
 */
#include "scene/RenderTexture.h"

#include <algorithm>

#include "core/Log.h"
#include "render/detail/RenderContext.h"
#include "render/detail/OffscreenTarget.h"
#include "scene/Sprite.h"
#include "storage/FileUtils.h"

namespace eng {
namespace {
// Clamping comes before scaling, so a value outside 0 to 1 cannot wrap in the byte: 1.5 gives 255,
// and 0.5 gives 127.5, rounded to 128.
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
    return eng::create<RenderTexture>(width, height, format, depthStencilFormat);
}

RenderTexture::RenderTexture() = default;

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           GLenum depthStencilFormat) {
    format_ = format;
    depthStencilFormat_ = depthStencilFormat;
    target_ = gl::OffscreenTarget::make(width, height, format, depthStencilFormat != 0, AffineTransform::IDENTITY);
    if (!target_) return false;
    Sprite* sprite = Sprite::createWithTexture(target_->getTexture());
    if (!sprite) return false;
    sprite->setFlippedY(true);
    setSprite(sprite);
    return true;
}

// Closes any begin left open while target_ still exists, since members are destroyed after this
// body. Otherwise the stack of current contexts would keep a pointer to a destroyed one.
RenderTexture::~RenderTexture() {
    while (begun_ > 0) end();
    if (sprite_) sprite_->release();
}

Texture2D* RenderTexture::getTexture() const { return target_ ? target_->getTexture() : nullptr; }

RenderContext& RenderTexture::getContext() const { return target_->getContext(); }

void RenderTexture::setSprite(Sprite* sprite) {
    // Retained before the old one is released, so passing the sprite already held cannot destroy
    // it in between.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
}

// Calls may nest: begun_ counts the pushes, and each needs its own end.
void RenderTexture::begin() {
    ++begun_;
    RenderContext::pushCurrent(&getContext());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    // An end without a begin is ignored, so this texture pops no more contexts than it pushed.
    if (begun_ == 0) return;
    --begun_;
    RenderContext::popCurrent(&getContext());
}

void RenderTexture::visit(Node* node) {
    if (node) node->visit(getContext(), AffineTransform::IDENTITY);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    getContext().clear({toByte(r), toByte(g), toByte(b), toByte(a)});
}

void RenderTexture::clearStencil(int value) { getContext().clearStencil(value); }

Image* RenderTexture::newImage(bool flipImage) const {
    return Image::newFromPremultipliedRows(target_->readInPlace().data(), target_->getWidth(), target_->getHeight(),
                                           flipImage);
}

const std::vector<unsigned char>& RenderTexture::readPixels() const { return target_->readInPlace(); }

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    Image* image = newImage(true);
    // The rows are turned so that the file stands upright. The flag is negated here because this
    // Image call takes the opposite sense; savePNG below takes isRGBA as it is.
    bool saved = image && image->saveToFile(path, !isRGBA);
    if (image) image->release();
    if (saved && callback) callback(this, path);
    return saved;
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA, SaveCallback callback) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    Image* image = newImage(true);
    // Any format other than JPEG is written as PNG, and isRGBA has no effect on a JPEG.
    bool saved = image && (format == Image::Format::JPEG ? image->saveJPEG(path) : image->savePNG(path, isRGBA));
    if (image) image->release();
    if (saved && callback) callback(this, path);
    return saved;
}

void RenderTexture::visit(RenderContext& context, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    // The sprite is not a child, so it needs its own visit with this node's transform worked in.
    // Coming before Node::visit, it lies beneath the children.
    if (sprite_) sprite_->visit(context, getNodeToParentTransform().concat(parentTransform));
    Node::visit(context, parentTransform);
}

}  // namespace eng
