#pragma once
// A GL drawing target that every drawable node draws through: the screen's frame buffer, a render
// texture's, or one made for a picture.
//
// Pixel rules are OpenGL ES 2's, as llvmpipe implements them:
// - Device space is GL's window space of the target: x to the right, y up from the bottom row,
//   which is the first row of the target's memory. The root-to-device transform places the tree.
// - Coverage: a triangle covers the pixels whose centres lie inside it (GL's fill rule decides
//   centres on an edge, so shared edges never draw twice); nothing is anti-aliased.
// - Sampling: nearest or linear, as the texture's filter is set (linear unless set otherwise). A
//   sprite neither scaled nor rotated and placed on whole pixels samples texel centres, so it is
//   copied exactly with either filter.
// - Colours in a target are premultiplied RGBA8; the fragment is the vertex colour (premultiplied
//   tint) times the texel, and blending is glBlendFunc with the node's factors.
// - Clipping: clipping level n (1 up to the target's stencil bits, 8) owns stencil bit n - 1. Its
//   stencil is drawn into that bit alone, where the fragment alpha is above the alpha threshold (a
//   discard in the stencil program; every fragment of the stencil's geometry when the threshold is 1
//   or more); its content is drawn only where the bits of every level up to n are set. An inverted
//   level starts set and the stencil clears it. A target without a stencil buffer does not clip.
#include <cstddef>
#include <cstdint>

#include "core/Math.h"
#include "render/BlendFunc.h"
#include "render/GLConstants.h"

namespace eng {

class GLProgram;
class GLProgramState;
class Texture2D;
namespace gl {
class FrameBuffer;
}

// A picture piece placed in a node's space.
struct TextureQuad {
    const Texture2D* texture = nullptr;
    Rect rect;             // texels, y from the texture's top row
    bool rotated = false;  // stored a quarter turn clockwise in the texture; rect keeps the upright size
    Rect quad;             // where it lands in the node's space
    bool flipX = false, flipY = false;
};

// The program a node draws with: its state's program, else its own, else the standard one.
struct DrawProgram {
    const GLProgram* program = nullptr;
    const GLProgramState* state = nullptr;
};

// A node's displayed colour and opacity as the tint of its texels: premultiplied by the opacity.
Color4B premultipliedTint(const Color3B& color, uint8_t opacity);

class RenderContext {
public:
    // target may be null (no GL): everything is accepted and nothing is drawn.
    RenderContext(gl::FrameBuffer* target, int width, int height, const AffineTransform& rootToDevice);
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;
    ~RenderContext();

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const AffineTransform& getRootToDevice() const { return rootToDevice_; }
    void setRootToDevice(const AffineTransform& rootToDevice) { rootToDevice_ = rootToDevice; }

    // The context that a bare visit draws into: the innermost render texture between begin and end.
    static RenderContext* current();
    static void pushCurrent(RenderContext* context);
    static void popCurrent(RenderContext* context);

    // tint multiplies every texel channel: premultiplied colour times opacity.
    void drawTexture(const TextureQuad& quad, const AffineTransform& nodeToRoot, const Color4B& tint,
                     const BlendFunc& blend, const DrawProgram& program = {});
    // One fragment colour over a rectangle of the node's space, blended as it is given.
    void fillRect(const Rect& rect, const AffineTransform& nodeToRoot, const Color4B& fragment, const BlendFunc& blend);
    // Triangles (three points each) of the node's space in one fragment colour.
    void fillTriangles(const Vec2* points, size_t count, const AffineTransform& nodeToRoot, const Color4B& fragment,
                       const BlendFunc& blend);
    void clear(const Color4B& premultiplied);  // colours only; neither stencil nor clipping apply
    void clearStencil(int value);

    // --- clipping (see the rules above). pushClip is false when every level is in use or the
    // target has no stencil (the content then goes unclipped); popClip follows every pushClip.
    bool pushClip(bool inverted);
    void beginStencil(float alphaThreshold);
    void endStencil();
    void popClip();
    bool isDrawingStencil() const { return drawingStencil_; }
    int getClipLevel() const { return level_; }

    // For the draw batch: the frame buffer to bind and the stencil state to set with it.
    GLuint getFrameBufferName() const;
    void applyStencilState() const;

private:
    bool drawable() const { return target_ != nullptr; }
    void stateChanged();

    gl::FrameBuffer* target_;
    int width_, height_;
    AffineTransform rootToDevice_;
    int levels_ = 0;        // stencil bits of the target
    int level_ = 0;         // clipping levels in use
    int overflow_ = 0;      // levels refused, popped without touching the stencil
    uint8_t testMask_ = 0;  // bits a colour fragment needs
    bool drawingStencil_ = false;
    uint8_t stencilBit_ = 0;
    bool stencilSets_ = true;  // the stencil's fragments set the bit (clear it when inverted)
    float alphaThreshold_ = 1;
};

}  // namespace eng
