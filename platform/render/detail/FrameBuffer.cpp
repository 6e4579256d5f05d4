/*
 * Wraps a colour texture in a frame buffer for drawing and reading back. Creation, reading and
 * deletion all touch the GL binding that DrawBatch keeps track of, so each flushes the batch first
 * and invalidates it afterwards. The colour texture stays the caller's; only the frame buffer and
 * its depth-stencil storage are freed here.
 */
#include "render/detail/FrameBuffer.h"

#include <algorithm>

#include "core/Log.h"
#include "render/detail/DrawBatch.h"
#include "render/detail/GLContext.h"

namespace eng::gl {

FrameBuffer::~FrameBuffer() {
    if (!name_ && !depthStencil_) return;
    // Waiting triangles may be meant for this buffer, so they are drawn while its name still
    // exists.
    DrawBatch::get().flush();
    DrawBatch::get().invalidate();
    if (name_) glDeleteFramebuffers(1, &name_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
}

bool FrameBuffer::init(GLuint colourTexture, int width, int height, bool depthStencil) {
    // Kept even when init fails, so that read without a frame buffer still returns zeros of the
    // right size.
    width_ = width;
    height_ = height;
    if (!ready() || !colourTexture) return false;
    DrawBatch::get().flush();
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture, 0);
    if (depthStencil) {
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE && depthStencil) {
        // Answers for the frame buffer bound at the moment, so it must come after the binding and
        // the completeness check.
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits_);
        // glClear obeys the stencil mask; a narrower one left by earlier drawing would keep old
        // bits.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClearDepthf(1);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawBatch::get().invalidate();  // the binding and masks changed behind the batch's back
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logError("Renderer: a %dx%d frame buffer is incomplete (0x%x)", width, height, status);
        return false;
    }
    return true;
}

void FrameBuffer::read(std::vector<unsigned char>& into) const {
    // Widened before multiplying, so the product is not computed in int. A 100 x 50 buffer takes
    // 20000 bytes.
    const size_t size = static_cast<size_t>(width_) * height_ * 4;
    if (into.size() != size) into.assign(size, 0);
    if (!name_) {
        std::fill(into.begin(), into.end(), 0);
        return;
    }
    DrawBatch::get().flush();
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
    DrawBatch::get().invalidate();
}

std::vector<unsigned char> readTexture(GLuint texture, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Lives for this one read; its destructor deletes the frame buffer and leaves the texture
    // alone.
    FrameBuffer buffer;
    if (!texture || !buffer.init(texture, width, height, false))
        return std::vector<unsigned char>(static_cast<size_t>(width) * height * 4, 0);
    std::vector<unsigned char> texels;
    buffer.read(texels);
    return texels;
}

}  // namespace eng::gl
