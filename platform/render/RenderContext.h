#pragma once
// The software rasteriser that every drawable node draws through.
//
// Rules every node kind keeps:
// - Device space: x to the right, y growing with the row index of the target's memory. The
//   context's root-to-device transform holds the flip: the screen keeps its top row first, a render
//   texture its bottom row first, as GL does.
// - Coverage: a pixel is drawn when its centre, mapped back into the primitive's own space, lies in
//   [0, w) x [0, h) (left and bottom edges in, right and top edges out), so shared edges never
//   draw twice and nothing is anti-aliased.
// - Sampling: the texel nearest to that point (no filtering), so a sprite neither scaled nor rotated
//   and placed on whole pixels is copied exactly; scaled and rotated ones follow the same rule.
// - Colours in a target are premultiplied RGBA8. Blending is GL's, per channel including alpha:
//   out = (src * sf + dst * df) / 255 rounded, clamped to 255.
// - Clipping: clipping level n (1 to 8) owns stencil bit n - 1. Its stencil is drawn into that bit
//   alone, where the fragment alpha is above the alpha threshold (every fragment of the stencil's
//   geometry when the threshold is 1 or more); its content is drawn only where the bits of every
//   level up to n are set. An inverted level starts set and the stencil clears it.
#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "render/BlendFunc.h"

namespace eng {

class Texture2D;

struct PixelTarget {
    unsigned char* rgba = nullptr;     // premultiplied, width * height * 4
    unsigned char* stencil = nullptr;  // width * height
    int width = 0, height = 0;
};

// A picture piece placed in a node's space.
struct TextureQuad {
    const Texture2D* texture = nullptr;
    Rect rect;             // texels, y from the texture's top row
    bool rotated = false;  // stored a quarter turn clockwise in the texture; rect keeps the upright size
    Rect quad;             // where it lands in the node's space
    bool flipX = false, flipY = false;
};

// A node's displayed colour and opacity as the tint of its texels: premultiplied by the opacity.
Color4B premultipliedTint(const Color3B& color, uint8_t opacity);

class RenderContext {
public:
    RenderContext(const PixelTarget& target, const AffineTransform& rootToDevice);
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    const PixelTarget& getTarget() const { return target_; }
    const AffineTransform& getRootToDevice() const { return rootToDevice_; }

    // The context that a bare visit draws into: the innermost render texture between begin and end.
    static RenderContext* current();
    static void pushCurrent(RenderContext* context);
    static void popCurrent(RenderContext* context);

    // tint multiplies every texel channel (x / 255): premultiplied colour times opacity.
    void drawTexture(const TextureQuad& quad, const AffineTransform& nodeToRoot, const Color4B& tint,
                     const BlendFunc& blend);
    // One fragment colour over a rectangle of the node's space, blended as it is given.
    void fillRect(const Rect& rect, const AffineTransform& nodeToRoot, const Color4B& fragment, const BlendFunc& blend);
    // A premultiplied patch already in device pixels (drawn shapes, text); pixels of alpha 0 are not covered.
    void drawPixels(const unsigned char* rgba, int x, int y, int width, int height, int stride, const BlendFunc& blend);
    void clear(const Color4B& premultiplied);  // colours only; neither stencil nor clipping apply

    // --- clipping (see the rules above). pushClip is false when all eight levels are in use (the
    // content then goes unclipped); popClip follows every pushClip either way.
    bool pushClip(bool inverted);
    void beginStencil(float alphaThreshold);
    void endStencil();
    void popClip();
    bool isDrawingStencil() const { return drawingStencil_; }
    int getClipLevel() const { return level_; }

private:
    struct Sink;
    Sink sink(const BlendFunc& blend) const;
    bool deviceBounds(const Rect& rect, const AffineTransform& localToDevice, int& x0, int& y0, int& x1, int& y1) const;

    PixelTarget target_;
    AffineTransform rootToDevice_;
    int level_ = 0;         // clipping levels in use
    int overflow_ = 0;      // levels refused past the eighth, popped without touching the stencil
    uint8_t testMask_ = 0;  // bits a colour fragment needs
    bool drawingStencil_ = false;
    uint8_t stencilBit_ = 0;
    bool stencilSets_ = true;  // the stencil's fragments set the bit (clear it when inverted)
    unsigned minStencilAlpha_ = 0;
};

}  // namespace eng
