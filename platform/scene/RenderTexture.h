#pragma once
// An offscreen picture to draw node trees into, a GL frame buffer over its texture: begin, visit
// nodes, end; read back or save. One point is one pixel; the origin is the picture's bottom-left
// corner. Its memory keeps the bottom row first, as GL's, so its texture shows upside down unless
// flipped; getSprite() comes flipped. Clipping inside it needs a depth-stencil format (any
// non-zero one gives depth 24 / stencil 8); without one it does not clip, as on GL.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/GLConstants.h"
#include "render/Image.h"
#include "render/Texture2D.h"
#include "scene/Node.h"

namespace eng {

class RenderContext;
class Sprite;
namespace gl {
class OffscreenTarget;
}

class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

    // Sizes are cut to whole pixels; a side of 0 or less fails with a log line.
    static RenderTexture* create(int width, int height);
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format);
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format, GLenum depthStencilFormat);
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format, GLenum depthStencilFormat = 0);
    using Node::init;
    bool init(int width, int height, Texture2D::PixelFormat format, GLenum depthStencilFormat) {
        return initWithWidthAndHeight(width, height, format, depthStencilFormat);
    }
    RenderTexture();
    ~RenderTexture() override;

    // Between begin and end a bare visit draws here; nodes keep their own transform, not their parents'.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    void visit(Node* node);  // draws a node tree into this texture (between begin and end, or on its own)
    using Node::visit;
    void clear(float r, float g, float b, float a);  // premultiplied values, as GL clears
    void clearStencil(int value);                    // whole stencil bytes, as glClearStencil
    void clearDepth(float) {}

    // Straight alpha RGBA read with glReadPixels; flipped: rows top to bottom. One reference, owned
    // by the caller. Transparent without a GL context.
    Image* newImage(bool flipImage = true) const;
    // The pixels as GL keeps them: premultiplied, bottom row first, in memory the texture keeps and
    // reuses (valid until its next read). For counting or scanning without making a picture: no
    // allocation, no turn, no conversion. Transparent without a GL context.
    const std::vector<unsigned char>& readPixels() const;
    // Into the writable directory; the format follows the ending (".png", ".jpg"/".jpeg").
    // isRGBA false drops the alpha channel. The callback, if any, runs before the return.
    bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);
    bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true,
                    SaveCallback callback = nullptr);

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    Texture2D* getTexture() const;
    RenderContext& getContext() const;
    Texture2D::PixelFormat getPixelFormat() const { return format_; }
    GLenum getDepthStencilFormat() const { return depthStencilFormat_; }

    // Shows its sprite, centred on the node's origin.
    void visit(RenderContext& context, const AffineTransform& parentTransform) override;

private:
    std::unique_ptr<gl::OffscreenTarget> target_;
    Sprite* sprite_ = nullptr;  // retained, not a child
    Texture2D::PixelFormat format_ = Texture2D::PixelFormat::RGBA8888;
    GLenum depthStencilFormat_ = 0;
    int begun_ = 0;
};

}  // namespace eng
