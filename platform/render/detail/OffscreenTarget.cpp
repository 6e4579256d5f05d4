/*
 * Builds a texture, a frame buffer over it and a context drawing there, in that order, since each
 * needs the one before. Teardown starts with the context, then drops the texture reference; the
 * frame buffer goes last, as a member.
 */
#include "render/detail/OffscreenTarget.h"

#include <cstddef>

#include "core/Log.h"

namespace eng::gl {

std::unique_ptr<OffscreenTarget> OffscreenTarget::make(int width, int height, Texture2D::PixelFormat format,
                                                       bool depthStencil, const AffineTransform& rootToDevice) {
    if (width <= 0 || height <= 0) {
        logError("RenderTexture: bad size %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    target->width_ = width;
    target->height_ = height;
    target->texture_ = new (std::nothrow) Texture2D();
    // An early return here runs the destructor, which releases the texture and copes with a
    // context not yet made.
    if (!target->texture_ || !target->texture_->initWithSize(width, height, format)) return nullptr;
    const bool drawable = target->frameBuffer_.init(target->texture_->getName(), width, height, depthStencil);
    target->context_ =
        std::make_unique<RenderContext>(drawable ? &target->frameBuffer_ : nullptr, width, height, rootToDevice);
    // A new texture's contents are undefined until something is drawn, so it starts out
    // transparent.
    if (drawable) target->context_->clear(Color4B::TRANSPARENT_BLACK);
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    context_.reset();  // before the frame buffer it draws into
    if (texture_) texture_->release();
}

const std::vector<unsigned char>& OffscreenTarget::readInPlace() const {
    frameBuffer_.read(readBuffer_);
    return readBuffer_;
}

void OffscreenTarget::readInto(std::vector<unsigned char>& into) const { frameBuffer_.read(into); }

}  // namespace eng::gl
