#pragma once
// A texture with a frame buffer drawing into it and the context that draws there: what a render
// texture and a picture of the screen are made of.
#include <memory>
#include <vector>

#include "render/detail/RenderContext.h"
#include "render/Texture2D.h"
#include "render/detail/FrameBuffer.h"

namespace eng::gl {

class OffscreenTarget {
public:
    // Null, with a log line, for a side of 0 or less. Without GL it still holds a texture of the
    // size and a context that draws nothing.
    static std::unique_ptr<OffscreenTarget> make(int width, int height, Texture2D::PixelFormat format,
                                                 bool depthStencil, const AffineTransform& rootToDevice);
    ~OffscreenTarget();

    Texture2D* getTexture() const { return texture_; }
    RenderContext& getContext() const { return *context_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasStencil() const { return frameBuffer_.getStencilBits() > 0; }
    // GL's own bytes (premultiplied, bottom row first) in the buffer kept between reads: nothing is
    // allocated, turned or converted. Valid until the next read.
    const std::vector<unsigned char>& readInPlace() const;
    void readInto(std::vector<unsigned char>& into) const;  // the same bytes, into the caller's buffer

private:
    OffscreenTarget() = default;
    Texture2D* texture_ = nullptr;  // retained
    FrameBuffer frameBuffer_;
    std::unique_ptr<RenderContext> context_;
    mutable std::vector<unsigned char> readBuffer_;  // GL's rows, kept between reads
    int width_ = 0, height_ = 0;
};

}  // namespace eng::gl
