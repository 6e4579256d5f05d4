#include "render/Renderer.h"

#include <vector>

#include "core/Log.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "render/Image.h"
#include "render/PixelMath.h"
#include "render/RenderContext.h"
#include "scene/Scene.h"

namespace eng {

Renderer* Renderer::getInstance() {
    static Renderer* renderer = new Renderer();
    return renderer;
}

Image* Renderer::renderToImage(Node* root, int width, int height, const AffineTransform& rootToPixels,
                               const Color4B& clearColor) {
    if (width <= 0 || height <= 0) {
        log("Renderer: bad picture size %dx%d", width, height);
        return nullptr;
    }
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    std::vector<unsigned char> stencil(static_cast<size_t>(width) * height, 0);
    RenderContext context(PixelTarget{rgba.data(), stencil.data(), width, height}, rootToPixels);
    const Color3B c{clearColor.r, clearColor.g, clearColor.b};
    context.clear({pixel::mul255(c.r, clearColor.a), pixel::mul255(c.g, clearColor.a), pixel::mul255(c.b, clearColor.a),
                   clearColor.a});
    if (root) root->visit(context, AffineTransform::IDENTITY);
    return Image::newFromPremultiplied(std::move(rgba), width, height);
}

Image* Renderer::renderScreen(ScreenSize size) {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    GLView* view = director->getOpenGLView();
    if (!scene || (size == ScreenSize::Frame && !view)) {
        log("Renderer: no %s to draw the screen from", scene ? "view" : "running scene");
        return nullptr;
    }
    if (size == ScreenSize::Design) {
        Size design = director->getWinSize();
        int width = static_cast<int>(design.width), height = static_cast<int>(design.height);
        return renderToImage(scene, width, height, {1, 0, 0, -1, 0, static_cast<float>(height)}, Color4B::BLACK);
    }
    Size frame = view->getFrameSize();
    Size design = view->getDesignResolutionSize();
    const float sx = view->getScaleX(), sy = view->getScaleY();
    const float offsetX = (frame.width - design.width * sx) / 2, offsetY = (frame.height - design.height * sy) / 2;
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    // The design area's bottom-left sits at the viewport's, centred in the frame; pixel rows run down.
    AffineTransform toPixels{sx, 0, 0, -sy, offsetX, height - offsetY};
    return renderToImage(scene, width, height, toPixels, Color4B::BLACK);
}

bool Renderer::saveScreen(const std::string& pngPath, ScreenSize size) {
    Image* image = renderScreen(size);
    bool saved = image && image->savePNG(pngPath, false);
    if (image) image->release();
    return saved;
}

}  // namespace eng
