/*
 * Turns node-space quads and triangles into device-space vertices and hands them, with texture,
 * program and blend factors, to the shared DrawBatch. Draws are deferred, and the batch asks the
 * context for its stencil state later, so code that changes that state or calls GL directly
 * flushes the batch first and invalidates it afterwards. A clipped draw runs pushClip,
 * beginStencil, the stencil's geometry, endStencil, the content, popClip. When pushClip returns
 * false, the two stencil calls are left out but popClip is still due.
 */
#include "render/detail/RenderContext.h"

#include <algorithm>
#include <vector>

#include "core/Log.h"
#include "render/GLProgram.h"
#include "render/detail/PixelMath.h"
#include "render/Texture2D.h"
#include "render/detail/DrawBatch.h"
#include "render/detail/FrameBuffer.h"

namespace eng {
namespace {

// Holds borrowed pointers, innermost context last; a context takes itself off when it is
// destroyed.
std::vector<RenderContext*>& currentStack() {
    static std::vector<RenderContext*> stack;
    return stack;
}

bool knownFactor(GLenum f) {
    switch (f) {
        case GL_ZERO:
        case GL_ONE:
        case GL_SRC_COLOR:
        case GL_ONE_MINUS_SRC_COLOR:
        case GL_SRC_ALPHA:
        case GL_ONE_MINUS_SRC_ALPHA:
        case GL_DST_ALPHA:
        case GL_ONE_MINUS_DST_ALPHA:
        case GL_DST_COLOR:
        case GL_ONE_MINUS_DST_COLOR:
            return true;
        default:
            return false;
    }
}

// GL refuses an unknown factor and keeps the one before; here that is the premultiplied default.
BlendFunc sanitized(const BlendFunc& blend) {
    // Each side is judged on its own: GL_SRC_ALPHA with an unknown second factor becomes
    // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA.
    return {knownFactor(blend.src) ? blend.src : GL_ONE, knownFactor(blend.dst) ? blend.dst : GL_ONE_MINUS_SRC_ALPHA};
}

const GLProgram* standardProgram(const char* name) {
    const GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
    // A program that is missing or did not link comes back as null, so callers pass on either a
    // usable program or none.
    return program && program->isLinked() ? program : nullptr;
}

gl::Vertex vertexAt(const AffineTransform& toDevice, float x, float y, float u, float v, const Color4B& c) {
    // The node's transform is applied here on the CPU, so vertices reach the batch already in
    // device space.
    const Vec2 p = toDevice.apply(Vec2{x, y});
    return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

}  // namespace

Color4B premultipliedTint(const Color3B& color, uint8_t opacity) {
    // Colour (200, 100, 0) at opacity 128 gives (100, 50, 0, 128).
    return {pixel::mul255(color.r, opacity), pixel::mul255(color.g, opacity), pixel::mul255(color.b, opacity), opacity};
}

RenderContext::RenderContext(gl::FrameBuffer* target, int width, int height, const AffineTransform& rootToDevice)
    : target_(target), width_(width), height_(height), rootToDevice_(rootToDevice) {
    // Capped at 8 because stencilBit_ and testMask_ are single bytes. Without a target there are
    // no levels, and pushClip refuses each request.
    levels_ = target ? std::min(8, target->getStencilBits()) : 0;
}

RenderContext::~RenderContext() {
    // Runs waiting in the batch and entries of the current stack point at this context, so both
    // must let go of it before it is gone.
    gl::DrawBatch::get().forget(this);
    popCurrent(this);
}

RenderContext* RenderContext::current() { return currentStack().empty() ? nullptr : currentStack().back(); }

void RenderContext::pushCurrent(RenderContext* context) { currentStack().push_back(context); }

void RenderContext::popCurrent(RenderContext* context) {
    auto& stack = currentStack();
    // Searches from the innermost entry outwards and removes one match, even when it is not on
    // top; an absent context changes nothing. The std::next(it).base() turns the reverse iterator
    // into a forward one on the same element.
    auto it = std::find(stack.rbegin(), stack.rend(), context);
    if (it != stack.rend()) stack.erase(std::next(it).base());
}

GLuint RenderContext::getFrameBufferName() const { return target_ ? target_->getName() : 0; }

void RenderContext::drawTexture(const TextureQuad& quad, const AffineTransform& nodeToRoot, const Color4B& tint,
                                const BlendFunc& blend, const DrawProgram& shading) {
    const Texture2D* texture = quad.texture;
    if (!drawable() || !texture || quad.quad.size.width <= 0 || quad.quad.size.height <= 0) return;
    const float texW = static_cast<float>(texture->getPixelsWide()),
                texH = static_cast<float>(texture->getPixelsHigh());
    if (texW <= 0 || texH <= 0 || !texture->getName()) return;

    // Texture coordinates of the picture's corners (left/right, bottom/top), with the atlas's quarter
    // turn and the flips folded in: a turned piece keeps its upright top-left at the stored top-right.
    const Rect& r = quad.rect;
    struct Corner {
        float u, v;
    } bottomLeft, bottomRight, topLeft, topRight;
    if (quad.rotated) {
        // The stored piece is as wide as the upright one is high. A rect at (10, 20) of upright
        // size 30 x 40 covers x 10 to 50 and y 20 to 50, and its upright top-left is found at (50,
        // 20).
        const float x0 = r.origin.x, x1 = r.origin.x + r.size.height, y0 = r.origin.y, y1 = r.origin.y + r.size.width;
        bottomLeft = {x0, y0}, topLeft = {x1, y0}, bottomRight = {x0, y1}, topRight = {x1, y1};
    } else {
        const float x0 = r.origin.x, x1 = r.origin.x + r.size.width, y0 = r.origin.y, y1 = r.origin.y + r.size.height;
        // Texel rows count down from the top while node space counts up, so the bottom corners
        // take the larger y.
        bottomLeft = {x0, y1}, topLeft = {x0, y0}, bottomRight = {x1, y1}, topRight = {x1, y0};
    }
    // Flips come after the quarter turn is resolved, so they mirror the upright picture whether or
    // not it is stored turned.
    if (quad.flipX) std::swap(bottomLeft, bottomRight), std::swap(topLeft, topRight);
    if (quad.flipY) std::swap(bottomLeft, topLeft), std::swap(bottomRight, topRight);

    const AffineTransform toDevice = nodeToRoot.concat(rootToDevice_);
    const float left = quad.quad.getMinX(), right = quad.quad.getMaxX();
    const float bottom = quad.quad.getMinY(), top = quad.quad.getMaxY();
    auto at = [&](float x, float y, const Corner& c) { return vertexAt(toDevice, x, y, c.u / texW, c.v / texH, tint); };
    const gl::Vertex bl = at(left, bottom, bottomLeft), br = at(right, bottom, bottomRight),
                     tl = at(left, top, topLeft), tr = at(right, top, topRight);
    // Two triangles that share the diagonal from bottom right to top left.
    const gl::Vertex vertices[6] = {bl, br, tl, tl, br, tr};

    gl::DrawRun run{this, texture->getName(), nullptr, nullptr, -1, sanitized(blend)};
    // While a stencil is drawn with a threshold below 1, the alpha test replaces the node's own
    // program, since only fragments above the threshold may mark the stencil. At 1 or more the
    // ordinary choice below is kept, and -1 stands for no test.
    if (drawingStencil_ && alphaThreshold_ < 1) {
        run.program = standardProgram(GLProgram::SHADER_POSITION_TEXTURE_ALPHA_TEST);
        run.alphaThreshold = alphaThreshold_;
    } else {
        // A state takes precedence: if its program is not linked, the standard program is used and
        // shading.program is not tried.
        const GLProgram* own = shading.state ? shading.state->getGLProgram() : shading.program;
        if (own && own->isLinked()) {
            run.program = own;
            run.state = shading.state;
        } else {
            run.program = standardProgram(GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
        }
    }
    gl::DrawBatch::get().add(run, vertices, 6);
}

void RenderContext::fillRect(const Rect& rect, const AffineTransform& nodeToRoot, const Color4B& fragment,
                             const BlendFunc& blend) {
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    const float l = rect.getMinX(), r = rect.getMaxX(), b = rect.getMinY(), t = rect.getMaxY();
    const Vec2 points[6] = {{l, b}, {r, b}, {l, t}, {l, t}, {r, b}, {r, t}};
    fillTriangles(points, 6, nodeToRoot, fragment, blend);
}

void RenderContext::fillTriangles(const Vec2* points, size_t count, const AffineTransform& nodeToRoot,
                                  const Color4B& fragment, const BlendFunc& blend) {
    if (!drawable() || !points || count < 3) return;
    // Leftover points that make no full triangle are dropped: 8 points draw as 6.
    count -= count % 3;
    const AffineTransform toDevice = nodeToRoot.concat(rootToDevice_);
    std::vector<gl::Vertex> vertices;
    vertices.reserve(count);
    for (size_t i = 0; i < count; ++i)
        vertices.push_back(vertexAt(toDevice, points[i].x, points[i].y, 0.5f, 0.5f, fragment));
    // The alpha test sees the fragment colour itself: the white texel changes nothing.
    const bool alphaTest = drawingStencil_ && alphaThreshold_ < 1;
    gl::DrawRun run{this,
                    gl::DrawBatch::get().whiteTexture(),
                    standardProgram(alphaTest ? GLProgram::SHADER_POSITION_TEXTURE_ALPHA_TEST
                                              : GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP),
                    nullptr,
                    alphaTest ? alphaThreshold_ : -1,
                    sanitized(blend)};
    gl::DrawBatch::get().add(run, vertices.data(), vertices.size());
}

void RenderContext::clear(const Color4B& color) {
    if (!drawable()) return;
    gl::DrawBatch& batch = gl::DrawBatch::get();
    // Draws handed over earlier must reach the target before it is wiped, not after.
    batch.flush();
    glBindFramebuffer(GL_FRAMEBUFFER, target_->getName());
    // glClear obeys the colour mask and the scissor, and stencil drawing leaves the colour mask
    // off, so both are reset to reach the whole target.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    batch.invalidate();
}

void RenderContext::clearStencil(int value) {
    if (!drawable() || levels_ == 0) return;
    gl::DrawBatch& batch = gl::DrawBatch::get();
    batch.flush();
    glBindFramebuffer(GL_FRAMEBUFFER, target_->getName());
    // Opens all eight bits, because glClear obeys the stencil mask and content drawing leaves it
    // at 0. The bits of levels in use are overwritten too.
    glStencilMask(0xFF);
    glClearStencil(value);
    glClear(GL_STENCIL_BUFFER_BIT);
    batch.invalidate();
}

bool RenderContext::pushClip(bool inverted) {
    // Once one level is refused, deeper ones are refused as well and merely counted, so that each
    // popClip undoes the right push. Only the first refusal of such a nest is logged, and none
    // without a target.
    if (level_ == levels_ || overflow_ > 0) {
        if (overflow_++ == 0 && drawable()) {
            if (levels_ == 0)
                logError("ClippingNode: the render target has no stencil buffer; drawn unclipped");
            else
                logError("ClippingNode: more than %d nested clipping levels; drawn unclipped", levels_);
        }
        return false;
    }
    gl::DrawBatch& batch = gl::DrawBatch::get();
    // Must come before the fields change: waiting draws belong to the outer level and its stencil
    // state.
    batch.flush();
    ++level_;
    // Level 3 owns bit 1 << 2 = 4. With the mask limited to that bit, the clear below leaves the
    // outer levels' bits alone, and 0xFF sets just the one. testMask_ stays as it is until
    // endStencil.
    stencilBit_ = static_cast<uint8_t>(1u << (level_ - 1));
    stencilSets_ = !inverted;
    glBindFramebuffer(GL_FRAMEBUFFER, target_->getName());
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(stencilBit_);
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    batch.invalidate();
    return true;
}

// Expects a pushClip that returned true, which chose the bit to write and whether to set or clear
// it.
void RenderContext::beginStencil(float alphaThreshold) {
    gl::DrawBatch::get().flush();
    drawingStencil_ = true;
    alphaThreshold_ = alphaThreshold;
    stateChanged();
}

void RenderContext::endStencil() {
    gl::DrawBatch::get().flush();
    drawingStencil_ = false;
    // From here on content needs the bits of all levels in use: at level 3 the mask is (1 << 3) -
    // 1 = 7.
    testMask_ = static_cast<uint8_t>((1u << level_) - 1);
    stateChanged();
}

void RenderContext::popClip() {
    // Refused levels are the innermost, so they are popped first, with no stencil state to
    // restore.
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (level_ == 0) return;
    gl::DrawBatch::get().flush();
    --level_;
    // Going from level 3 to 2 shrinks the mask from 7 to 3. The bit of level 3 stays in the
    // buffer, no longer tested, until the next pushClip at that level clears it.
    testMask_ = static_cast<uint8_t>((1u << level_) - 1);
    stateChanged();
}

void RenderContext::stateChanged() {
    // The batch sets this state again when it next binds the target.
    gl::DrawBatch::get().invalidate();
}

void RenderContext::applyStencilState() const {
    if (drawingStencil_) {
        glEnable(GL_STENCIL_TEST);
        // The stencil's geometry must leave no colour behind; it only marks its bit.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(stencilBit_);
        // GL_ALWAYS ignores the outer levels, whose bits the content tests later. GL_REPLACE
        // writes the reference value through the mask: the bit itself for a normal level, 0 for an
        // inverted one.
        glStencilFunc(GL_ALWAYS, stencilSets_ ? stencilBit_ : 0, stencilBit_);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content may read the clipping bits but must not change them.
    glStencilMask(0);
    if (testMask_ == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Only masked bits are compared: with a mask of 7, stencil values 7 and 15 pass and 5 does
    // not, so bits left by deeper levels do no harm.
    glStencilFunc(GL_EQUAL, testMask_, testMask_);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace eng
