/*
 * Turns a node tree into pixels: a target of the right size is found or made and cleared, the tree
 * is visited into it, and the queued draws are flushed before anything is read. Pictures wanted at
 * once are read back in the same call; screen pictures wanted later wait in started_ and are taken
 * in the order they were started. Immediate renders reuse two slots, while a started picture owns
 * its target until it is taken, so later renders cannot draw over it. All of it goes through the
 * one instance and the shared draw batch.
 */
#include "render/Renderer.h"

#include "core/Log.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "render/Image.h"
#include "render/detail/PixelMath.h"
#include "render/detail/RenderContext.h"
#include "render/detail/DrawBatch.h"
#include "render/detail/GLContext.h"
#include "render/detail/OffscreenTarget.h"
#include "scene/Scene.h"

namespace eng {

Renderer::Renderer() = default;
// Defined here because the header only forward-declares OffscreenTarget, and destroying the
// unique_ptr members needs the full type.
Renderer::~Renderer() = default;

Renderer* Renderer::getInstance() {
    static Renderer* renderer = new Renderer();
    return renderer;
}

void Renderer::render() { gl::DrawBatch::get().flush(); }

// Keeps the slot's target when both sides match. Otherwise the old one is freed before its
// successor is made, so the two never exist together, and a pointer handed out earlier for this
// slot is no longer valid.
gl::OffscreenTarget* Renderer::targetOfSize(std::unique_ptr<gl::OffscreenTarget>& slot, int width, int height) {
    if (!slot || slot->getWidth() != width || slot->getHeight() != height) {
        slot.reset();
        slot =
            gl::OffscreenTarget::make(width, height, Texture2D::PixelFormat::RGBA8888, true, AffineTransform::IDENTITY);
    }
    return slot.get();
}

void Renderer::drawInto(gl::OffscreenTarget* target, Node* root, const AffineTransform& rootToPixels,
                        const Color4B& clearColor) {
    RenderContext& context = target->getContext();
    context.setRootToDevice(rootToPixels);
    const uint8_t a = clearColor.a;
    // The target holds premultiplied colours, so the straight clear colour is scaled by its alpha
    // first: red 255 at alpha 51 is cleared as 51.
    context.clear({pixel::mul255(clearColor.r, a), pixel::mul255(clearColor.g, a), pixel::mul255(clearColor.b, a), a});
    if (root) root->visit(context, AffineTransform::IDENTITY);
    // The visit may leave draws in the batch; they have to reach this target before it is read or
    // another picture begins.
    gl::DrawBatch::get().flush();
}

Image* Renderer::draw(gl::OffscreenTarget* target, Node* root, const AffineTransform& rootToPixels,
                      const Color4B& clearColor) {
    if (!target) return nullptr;
    drawInto(target, root, rootToPixels, clearColor);
    return Image::newFromPremultipliedRows(target->readInPlace().data(), target->getWidth(), target->getHeight(), true);
}

Image* Renderer::renderToImage(Node* root, int width, int height, const AffineTransform& rootToPixels,
                               const Color4B& clearColor) {
    if (width <= 0 || height <= 0) {
        logError("Renderer: bad picture size %dx%d", width, height);
        return nullptr;
    }
    Renderer* self = getInstance();
    return self->draw(self->targetOfSize(self->picture_, width, height), root, rootToPixels, clearColor);
}

gl::OffscreenTarget* Renderer::screenTarget(std::unique_ptr<gl::OffscreenTarget>& slot, ScreenSize size,
                                            AffineTransform& rootToPixels) {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    // A view is needed for the frame size alone; the design size comes from the director.
    if (!director->getRunningScene() || (size == ScreenSize::Frame && !view)) {
        logError("Renderer: no %s to draw the screen from", director->getRunningScene() ? "view" : "running scene");
        return nullptr;
    }
    if (size == ScreenSize::Design) {
        Size design = director->getWinSize();
        const int width = static_cast<int>(design.width), height = static_cast<int>(design.height);
        if (width <= 0 || height <= 0) {
            logError("Renderer: bad picture size %dx%d", width, height);
            return nullptr;
        }
        rootToPixels = AffineTransform::IDENTITY;
        return targetOfSize(slot, width, height);
    }
    Size frame = view->getFrameSize();
    Size design = view->getDesignResolutionSize();
    // Example: a 480x320 design at scale 1.875 covers 900x600 of a 1000x600 frame, so the root
    // lands at x 50, y 0. A scaled design larger than the frame gives negative offsets, and its
    // edges fall outside the picture.
    const float sx = view->getScaleX(), sy = view->getScaleY();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (width <= 0 || height <= 0) {
        logError("Renderer: bad frame size %dx%d", width, height);
        return nullptr;
    }
    // The design area's bottom-left sits at the viewport's, centred in the frame.
    rootToPixels = {sx, 0, 0, sy, (frame.width - design.width * sx) / 2, (frame.height - design.height * sy) / 2};
    return targetOfSize(slot, width, height);
}

Image* Renderer::renderScreen(ScreenSize size) {
    Renderer* self = getInstance();
    AffineTransform toPixels;
    // Separate slots let design and frame pictures alternate without remaking a target each time.
    // picture_ is shared with renderToImage, so another size asked for there replaces it.
    gl::OffscreenTarget* target =
        self->screenTarget(size == ScreenSize::Design ? self->picture_ : self->screen_, size, toPixels);
    return target ? self->draw(target, Director::getInstance()->getRunningScene(), toPixels, Color4B::BLACK) : nullptr;
}

bool Renderer::startScreen(ScreenSize size) {
    Renderer* self = getInstance();
    if (self->started_.size() >= MAX_STARTED_SCREENS) {
        logError("Renderer: %zu screen pictures started and none taken", self->started_.size());
        return false;
    }
    std::unique_ptr<gl::OffscreenTarget> slot;
    // A spare of the same size is reused as it is. Since a new target is made only when no spare
    // is left, started and spare ones together stay within MAX_STARTED_SCREENS.
    if (!self->spareTargets_.empty()) {
        slot = std::move(self->spareTargets_.back());
        self->spareTargets_.pop_back();
    }
    AffineTransform toPixels;
    gl::OffscreenTarget* target = self->screenTarget(slot, size, toPixels);
    if (!target) return false;
    drawInto(target, Director::getInstance()->getRunningScene(), toPixels, Color4B::BLACK);
    // Comes after drawInto, whose flush has already given GL this picture's draws.
    gl::startDrawing();
    self->started_.push_back(std::move(slot));
    return true;
}

size_t Renderer::startedScreens() { return getInstance()->started_.size(); }

bool Renderer::takeScreen(std::vector<unsigned char>& into, int& width, int& height) {
    Renderer* self = getInstance();
    if (self->started_.empty()) return false;
    // Ownership moves out before pop_front, which would otherwise destroy the target that is about
    // to be read.
    std::unique_ptr<gl::OffscreenTarget> target = std::move(self->started_.front());
    self->started_.pop_front();
    target->readInto(into);
    width = target->getWidth();
    height = target->getHeight();
    self->spareTargets_.push_back(std::move(target));
    return true;
}

bool Renderer::saveScreen(const std::string& pngPath, ScreenSize size) {
    Image* image = renderScreen(size);
    // No image counts as not saved; an image that was made is released whether or not the save
    // worked.
    bool saved = image && image->savePNG(pngPath, false);
    if (image) image->release();
    return saved;
}

}  // namespace eng
