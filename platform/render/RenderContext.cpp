#include "render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "render/PixelMath.h"
#include "render/Texture2D.h"

namespace eng {
namespace {

constexpr int kStencilLevels = 8;

// One stack for all contexts, innermost last. It holds plain pointers and owns none of them.
std::vector<RenderContext*>& currentStack() {
    static std::vector<RenderContext*> stack;
    return stack;
}

// Any factor not listed counts as unknown, GL_SRC_ALPHA_SATURATE included.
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
    // Each factor is judged alone: an unknown src beside a dst of GL_ONE gives GL_ONE, GL_ONE.
    return {knownFactor(blend.src) ? blend.src : GL_ONE, knownFactor(blend.dst) ? blend.dst : GL_ONE_MINUS_SRC_ALPHA};
}

inline unsigned factor(GLenum f, unsigned s, unsigned sa, unsigned d, unsigned da) {
    switch (f) {
        case GL_ZERO:
            return 0;
        case GL_ONE:
            return 255;
        case GL_SRC_ALPHA:
            return sa;
        case GL_ONE_MINUS_SRC_ALPHA:
            return 255 - sa;
        case GL_DST_ALPHA:
            return da;
        case GL_ONE_MINUS_DST_ALPHA:
            return 255 - da;
        case GL_SRC_COLOR:
            return s;
        case GL_ONE_MINUS_SRC_COLOR:
            return 255 - s;
        case GL_DST_COLOR:
            return d;
        default:
            return 255 - d;  // GL_ONE_MINUS_DST_COLOR; others were sanitized away
    }
}

// The inverse of a device mapping in double precision; false when it squashes the plane flat.
struct Inverse {
    double a, b, c, d, tx, ty;
    bool ok;
};

Inverse invert(const AffineTransform& m) {
    double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
    if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, 0, 0, false};
    double a = m.d / det, b = -m.b / det, c = -m.c / det, d = m.a / det;
    return {a, b, c, d, -(a * m.tx + c * m.ty), -(b * m.tx + d * m.ty), true};
}

}  // namespace

// A red of 200 at opacity 128 becomes 100; opacity 0 gives four zeros.
Color4B premultipliedTint(const Color3B& color, uint8_t opacity) {
    return {pixel::mul255(color.r, opacity), pixel::mul255(color.g, opacity), pixel::mul255(color.b, opacity), opacity};
}

RenderContext::RenderContext(const PixelTarget& target, const AffineTransform& rootToDevice)
    : target_(target), rootToDevice_(rootToDevice) {}

RenderContext* RenderContext::current() { return currentStack().empty() ? nullptr : currentStack().back(); }

void RenderContext::pushCurrent(RenderContext* context) { currentStack().push_back(context); }

void RenderContext::popCurrent(RenderContext* context) {
    auto& stack = currentStack();
    // Searches from the innermost entry. A context popped out of order is taken from the middle,
    // and one that is not on the stack is ignored.
    auto it = std::find(stack.rbegin(), stack.rend(), context);
    // base() of a reverse iterator points one element further on, so the iterator is advanced
    // first to erase the element found.
    if (it != stack.rend()) stack.erase(std::next(it).base());
}

// Where fragments go, with the context's state copied out so the pixel loops keep it in registers.
struct RenderContext::Sink {
    unsigned char* rgba;
    unsigned char* stencil;
    uint8_t testMask, stencilBit;
    bool drawingStencil, stencilSets, premultipliedOver;
    unsigned minStencilAlpha;
    BlendFunc blend;

    inline void operator()(size_t pixel, unsigned r, unsigned g, unsigned b, unsigned a) const {
        if (drawingStencil) {
            unsigned char& bits = stencil[pixel];
            if (a >= minStencilAlpha) bits = stencilSets ? (bits | stencilBit) : (bits & ~stencilBit);
            return;
        }
        if (testMask && (stencil[pixel] & testMask) != testMask) return;
        unsigned char* dst = rgba + pixel * 4;
        if (premultipliedOver) {
            if (a == 255) {
                dst[0] = static_cast<unsigned char>(r), dst[1] = static_cast<unsigned char>(g);
                dst[2] = static_cast<unsigned char>(b), dst[3] = 255;
                return;
            }
            if ((r | g | b | a) == 0) return;
        }
        const unsigned src[4] = {r, g, b, a};
        const unsigned da = dst[3];
        for (int i = 0; i < 4; ++i) {
            unsigned sc = src[i], dc = dst[i];
            unsigned value =
                (sc * factor(blend.src, sc, a, dc, da) + dc * factor(blend.dst, sc, a, dc, da) + 127) / 255;
            dst[i] = static_cast<unsigned char>(value > 255 ? 255 : value);
        }
    }
};

RenderContext::Sink RenderContext::sink(const BlendFunc& blendFunc) const {
    const BlendFunc blend = sanitized(blendFunc);
    return {target_.rgba,
            target_.stencil,
            testMask_,
            stencilBit_,
            drawingStencil_,
            stencilSets_,
            blend == BlendFunc::ALPHA_PREMULTIPLIED,
            minStencilAlpha_,
            blend};
}

bool RenderContext::deviceBounds(const Rect& rect, const AffineTransform& localToDevice, int& x0, int& y0, int& x1,
                                 int& y1) const {
    Rect box = localToDevice.apply(rect);
    x0 = std::max(0, static_cast<int>(std::floor(box.getMinX())));
    y0 = std::max(0, static_cast<int>(std::floor(box.getMinY())));
    x1 = std::min(target_.width, static_cast<int>(std::ceil(box.getMaxX())));
    y1 = std::min(target_.height, static_cast<int>(std::ceil(box.getMaxY())));
    return x0 < x1 && y0 < y1;
}

// Walks the pixels whose centres fall inside a rectangle of some local space and hands each one's
// local coordinates, relative to the rectangle's origin, to visit(pixel, u, v).
template <class Visit>
static void forEachCoveredPixel(const PixelTarget& target, const Rect& rect, const AffineTransform& toDevice, int x0,
                                int y0, int x1, int y1, Visit visit) {
    Inverse inv = invert(toDevice);
    if (!inv.ok) return;
    const double w = rect.size.width, h = rect.size.height;
    const int count = x1 - x0;
    for (int row = y0; row < y1; ++row) {
        const double cy = row + 0.5, cx0 = x0 + 0.5;
        const double u0 = inv.a * cx0 + inv.c * cy + inv.tx - rect.origin.x;
        const double v0 = inv.b * cx0 + inv.d * cy + inv.ty - rect.origin.y;
        // Along the row u and v are linear in k: narrow k to where both may be inside, give it one
        // pixel of slack each side, and let the exact test below decide every pixel left.
        double lo = 0, hi = count;
        auto narrow = [&](double start, double step, double limit) {
            if (step == 0) {
                if (start < 0 || start >= limit) hi = -1;
                return;
            }
            double a = -start / step, b = (limit - start) / step;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a - 1);
            hi = std::min(hi, b + 1);
        };
        narrow(u0, inv.a, w);
        narrow(v0, inv.b, h);
        if (hi < lo) continue;
        const int kStart = std::max(0, static_cast<int>(std::floor(lo)));
        const int kEnd = std::min(count, static_cast<int>(std::ceil(hi)));
        size_t pixel = static_cast<size_t>(row) * target.width + x0 + kStart;
        for (int k = kStart; k < kEnd; ++k, ++pixel) {
            const double u = u0 + inv.a * k, v = v0 + inv.b * k;
            if (u < 0 || v < 0 || u >= w || v >= h) continue;
            visit(pixel, u, v);
        }
    }
}

void RenderContext::drawTexture(const TextureQuad& quad, const AffineTransform& nodeToRoot, const Color4B& tint,
                                const BlendFunc& blend) {
    const Texture2D* texture = quad.texture;
    if (!texture || quad.quad.size.width <= 0 || quad.quad.size.height <= 0) return;
    const int rx = static_cast<int>(std::floor(quad.rect.origin.x)),
              ry = static_cast<int>(std::floor(quad.rect.origin.y));
    const int tw = static_cast<int>(std::lround(quad.rect.size.width)),
              th = static_cast<int>(std::lround(quad.rect.size.height));
    const int texW = texture->getPixelsWide(), texH = texture->getPixelsHigh();
    if (tw <= 0 || th <= 0 || texW <= 0 || texH <= 0) return;
    AffineTransform toDevice = nodeToRoot.concat(rootToDevice_);
    int x0, y0, x1, y1;
    if (!deviceBounds(quad.quad, toDevice, x0, y0, x1, y1)) return;

    // Picture cell (iu from the left, iv from the bottom) to texel: tx = bx + xu*iu + xv*iv, ty likewise,
    // with the flips and the atlas's quarter turn folded in.
    const int u0 = quad.flipX ? tw - 1 : 0, us = quad.flipX ? -1 : 1;  // column from the picture's left
    const int t0 = quad.flipY ? 0 : th - 1, ts = quad.flipY ? 1 : -1;  // row from the picture's top
    int bx, xu, xv, by, yu, yv;
    if (quad.rotated) {  // column = rx + (th - 1 - fromTop), row = ry + column from the left
        bx = rx + th - 1 - t0, xu = 0, xv = -ts;
        by = ry + u0, yu = us, yv = 0;
    } else {
        bx = rx + u0, xu = us, xv = 0;
        by = ry + t0, yu = 0, yv = ts;
    }
    const double sx = tw / static_cast<double>(quad.quad.size.width),
                 sy = th / static_cast<double>(quad.quad.size.height);
    const unsigned char* texels = texture->getData();
    const bool plainTint = tint == Color4B::WHITE;
    const Sink out = sink(blend);
    forEachCoveredPixel(target_, quad.quad, toDevice, x0, y0, x1, y1, [&](size_t pixel, double u, double v) {
        const int iu = std::min(tw - 1, static_cast<int>(u * sx));
        const int iv = std::min(th - 1, static_cast<int>(v * sy));
        const int tx = std::clamp(bx + xu * iu + xv * iv, 0, texW - 1);
        const int ty = std::clamp(by + yu * iu + yv * iv, 0, texH - 1);
        const unsigned char* t = texels + (static_cast<size_t>(ty) * texW + tx) * 4;
        if (plainTint)
            out(pixel, t[0], t[1], t[2], t[3]);
        else
            out(pixel, pixel::mul255(t[0], tint.r), pixel::mul255(t[1], tint.g), pixel::mul255(t[2], tint.b),
                pixel::mul255(t[3], tint.a));
    });
}

void RenderContext::fillRect(const Rect& rect, const AffineTransform& nodeToRoot, const Color4B& color,
                             const BlendFunc& blendFunc) {
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    AffineTransform toDevice = nodeToRoot.concat(rootToDevice_);
    int x0, y0, x1, y1;
    if (!deviceBounds(rect, toDevice, x0, y0, x1, y1)) return;
    const Sink out = sink(blendFunc);
    forEachCoveredPixel(target_, rect, toDevice, x0, y0, x1, y1,
                        [&](size_t pixel, double, double) { out(pixel, color.r, color.g, color.b, color.a); });
}

void RenderContext::drawPixels(const unsigned char* rgba, int x, int y, int width, int height, int stride,
                               const BlendFunc& blendFunc) {
    const Sink out = sink(blendFunc);
    const int colStart = std::max(0, -x), colEnd = std::min(width, target_.width - x);
    for (int row = std::max(0, -y); row < height && y + row < target_.height; ++row) {
        const unsigned char* source = rgba + static_cast<size_t>(row) * stride;
        size_t pixel = static_cast<size_t>(y + row) * target_.width + x;
        for (int col = colStart; col < colEnd; ++col) {
            const unsigned char* p = source + col * 4;
            if (p[3] != 0) out(pixel + col, p[0], p[1], p[2], p[3]);
        }
    }
}

void RenderContext::clear(const Color4B& color) {
    const size_t pixels = static_cast<size_t>(target_.width) * target_.height;
    for (size_t i = 0; i < pixels; ++i) {
        unsigned char* p = target_.rgba + i * 4;
        p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
    }
}

bool RenderContext::pushClip(bool inverted) {
    if (level_ == kStencilLevels || overflow_ > 0) {
        if (overflow_++ == 0) log("ClippingNode: more than %d nested clipping levels; drawn unclipped", kStencilLevels);
        return false;
    }
    ++level_;
    stencilBit_ = static_cast<uint8_t>(1u << (level_ - 1));
    stencilSets_ = !inverted;
    const size_t pixels = static_cast<size_t>(target_.width) * target_.height;
    for (size_t i = 0; i < pixels; ++i)
        target_.stencil[i] = inverted ? (target_.stencil[i] | stencilBit_) : (target_.stencil[i] & ~stencilBit_);
    return true;
}

void RenderContext::beginStencil(float alphaThreshold) {
    drawingStencil_ = true;
    minStencilAlpha_ = 0;  // a threshold of 1 or more tests no alpha: the geometry alone counts
    if (alphaThreshold < 1)
        while (minStencilAlpha_ < 255 && !(minStencilAlpha_ / 255.0f > alphaThreshold)) ++minStencilAlpha_;
}

void RenderContext::endStencil() {
    drawingStencil_ = false;
    testMask_ = static_cast<uint8_t>((1u << level_) - 1);
}

void RenderContext::popClip() {
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (level_ == 0) return;
    --level_;
    testMask_ = static_cast<uint8_t>((1u << level_) - 1);
}

}  // namespace eng
