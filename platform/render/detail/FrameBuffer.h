#pragma once
// A GL frame buffer object drawing into a texture, with a packed depth-stencil buffer when asked.
#include <vector>

#include "render/GLConstants.h"

namespace eng::gl {

class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;
    ~FrameBuffer();

    // Attaches the texture (already sized) as colour; false, with a log line, when GL refuses.
    bool init(GLuint colourTexture, int width, int height, bool depthStencil);
    GLuint getName() const { return name_; }
    int getStencilBits() const { return stencilBits_; }

    // Premultiplied RGBA, rows bottom first as GL keeps them; pending draws are flushed first.
    // Into a buffer that is kept between reads, so that a read does not clear memory first.
    void read(std::vector<unsigned char>& into) const;

private:
    GLuint name_ = 0, depthStencil_ = 0;
    int width_ = 0, height_ = 0, stencilBits_ = 0;
};

// The pixels of a texture (its rows in storage order), read through a frame buffer made for it.
std::vector<unsigned char> readTexture(GLuint texture, int width, int height);

}  // namespace eng::gl
