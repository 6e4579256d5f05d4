#include "render/detail/OffscreenTarget.h"

#include <cstddef>

#include "core/Log.h"

namespace eng::gl {

std::unique_ptr<OffscreenTarget> OffscreenTarget::make(int width, int height, Texture2D::PixelFormat format,
                                                       bool depthStencil, const AffineTransform& rootToDevice) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: bad size %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    target->width_ = width;
    target->height_ = height;
    target->texture_ = new (std::nothrow) Texture2D();
    if (!target->texture_ || !target->texture_->initWithSize(width, height, format)) return nullptr;
    const bool drawable = target->frameBuffer_.init(target->texture_->getName(), width, height, depthStencil);
    target->context_ =
        std::make_unique<RenderContext>(drawable ? &target->frameBuffer_ : nullptr, width, height, rootToDevice);
    if (drawable) target->context_->clear(Color4B::TRANSPARENT_BLACK);
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    context_.reset();  // before the frame buffer it draws into
    if (texture_) texture_->release();
}

std::vector<unsigned char> OffscreenTarget::read(bool topRowFirst) const {
    frameBuffer_.read(readBuffer_);
    if (!topRowFirst) return readBuffer_;
    // Rows copied in reverse into fresh memory: one pass, and nothing cleared first.
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    std::vector<unsigned char> rgba;
    rgba.reserve(readBuffer_.size());
    for (int row = height_ - 1; row >= 0; --row) {
        auto from = readBuffer_.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
        rgba.insert(rgba.end(), from, from + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return rgba;
}

}  // namespace eng::gl
