#pragma once
// Draws node trees through GL: the running scene into the screen's frame buffer (the GL view's
// frame size, RGBA8 with depth 24 / stencil 8, as the launch asks of the GL context), or any tree
// into a picture. Draws are queued in runs and handed to GL when the pixels are needed.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace eng {

class Image;
class Node;
namespace gl {
class OffscreenTarget;
}

class Renderer {
public:
    static Renderer* getInstance();  // made on first use, never freed
    void render();                   // hands every queued draw to GL

    // The tree, its root placed with rootToPixels (root points to GL's window pixels: y up from the
    // bottom row), over a cleared picture. Straight alpha, rows top to bottom; one reference owned by
    // the caller. Transparent (after one log line at start) without a GL context.
    static Image* renderToImage(Node* root, int width, int height, const AffineTransform& rootToPixels,
                                const Color4B& clearColor = Color4B::TRANSPARENT_BLACK);

    enum class ScreenSize { Design, Frame };
    // The running scene over opaque black: one pixel per point of the design resolution, or the
    // screen's frame buffer at the device frame with the view's scale and centring. Null, with a log
    // line, without a scene or view.
    static Image* renderScreen(ScreenSize size = ScreenSize::Design);
    static bool saveScreen(const std::string& pngPath, ScreenSize size = ScreenSize::Design);

    // renderScreen in two halves, so the caller plays on while GL draws: startScreen queues the
    // running scene's drawing and sets GL working on it (false, with a log line, without a scene or
    // view, or with MAX_STARTED_SCREENS started and not taken); takeScreen waits for the oldest
    // started picture and reads GL's own bytes into `into` (premultiplied RGBA, bottom row first,
    // for the caller to turn and straighten where it likes), false when none is started. The scene
    // may change or go between the two: the picture shows it as it was at its start.
    static constexpr size_t MAX_STARTED_SCREENS = 4;
    static bool startScreen(ScreenSize size = ScreenSize::Design);
    static size_t startedScreens();
    static bool takeScreen(std::vector<unsigned char>& into, int& width, int& height);

private:
    Renderer();
    ~Renderer();
    gl::OffscreenTarget* targetOfSize(std::unique_ptr<gl::OffscreenTarget>& slot, int width, int height);
    Image* draw(gl::OffscreenTarget* target, Node* root, const AffineTransform& rootToPixels, const Color4B& clear);
    // The target, cleared, with the tree drawn over it, every draw handed to GL.
    static void drawInto(gl::OffscreenTarget* target, Node* root, const AffineTransform& rootToPixels,
                         const Color4B& clear);
    // The screen's target and the root's placement for the size, or null (logged).
    gl::OffscreenTarget* screenTarget(std::unique_ptr<gl::OffscreenTarget>& slot, ScreenSize size,
                                      AffineTransform& rootToPixels);

    std::unique_ptr<gl::OffscreenTarget> screen_;   // the frame size
    std::unique_ptr<gl::OffscreenTarget> picture_;  // the last picture size asked for
    // startScreen's pictures, oldest first, apart from renderScreen's; and targets free for the next.
    std::deque<std::unique_ptr<gl::OffscreenTarget>> started_;
    std::vector<std::unique_ptr<gl::OffscreenTarget>> spareTargets_;
};

}  // namespace eng
