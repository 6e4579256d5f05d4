#include "render/Renderer.h"

#include "core/Log.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "render/Image.h"
#include "render/PixelMath.h"
#include "render/RenderContext.h"
#include "render/detail/DrawBatch.h"
#include "render/detail/OffscreenTarget.h"
#include "scene/Scene.h"

namespace eng {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer* Renderer::getInstance() {
    static Renderer* renderer = new Renderer();
    return renderer;
}

void Renderer::render() { gl::DrawBatch::get().flush(); }

gl::OffscreenTarget* Renderer::targetOfSize(std::unique_ptr<gl::OffscreenTarget>& slot, int width, int height) {
    if (!slot || slot->getWidth() != width || slot->getHeight() != height) {
        slot.reset();
        slot =
            gl::OffscreenTarget::make(width, height, Texture2D::PixelFormat::RGBA8888, true, AffineTransform::IDENTITY);
    }
    return slot.get();
}

Image* Renderer::draw(gl::OffscreenTarget* target, Node* root, const AffineTransform& rootToPixels,
                      const Color4B& clearColor) {
    if (!target) return nullptr;
    RenderContext& context = target->getContext();
    context.setRootToDevice(rootToPixels);
    const uint8_t a = clearColor.a;
    context.clear({pixel::mul255(clearColor.r, a), pixel::mul255(clearColor.g, a), pixel::mul255(clearColor.b, a), a});
    if (root) root->visit(context, AffineTransform::IDENTITY);
    return Image::newFromPremultipliedRows(target->readInPlace().data(), target->getWidth(), target->getHeight(), true);
}

Image* Renderer::renderToImage(Node* root, int width, int height, const AffineTransform& rootToPixels,
                               const Color4B& clearColor) {
    if (width <= 0 || height <= 0) {
        log("Renderer: bad picture size %dx%d", width, height);
        return nullptr;
    }
    Renderer* self = getInstance();
    return self->draw(self->targetOfSize(self->picture_, width, height), root, rootToPixels, clearColor);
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
        return renderToImage(scene, static_cast<int>(design.width), static_cast<int>(design.height),
                             AffineTransform::IDENTITY, Color4B::BLACK);
    }
    Size frame = view->getFrameSize();
    Size design = view->getDesignResolutionSize();
    const float sx = view->getScaleX(), sy = view->getScaleY();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (width <= 0 || height <= 0) {
        log("Renderer: bad frame size %dx%d", width, height);
        return nullptr;
    }
    // The design area's bottom-left sits at the viewport's, centred in the frame.
    AffineTransform toPixels{
        sx, 0, 0, sy, (frame.width - design.width * sx) / 2, (frame.height - design.height * sy) / 2};
    Renderer* self = getInstance();
    return self->draw(self->targetOfSize(self->screen_, width, height), scene, toPixels, Color4B::BLACK);
}

bool Renderer::saveScreen(const std::string& pngPath, ScreenSize size) {
    Image* image = renderScreen(size);
    bool saved = image && image->savePNG(pngPath, false);
    if (image) image->release();
    return saved;
}

}  // namespace eng
