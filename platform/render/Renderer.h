#pragma once
// Draws node trees into pictures: any tree at a given size, or the running scene as the screen.
// Drawing happens at once when asked, so render() has nothing left to flush.
#include <string>

#include "core/Math.h"

namespace eng {

class Image;
class Node;

class Renderer {
public:
    static Renderer* getInstance();  // made on first use, never freed
    void render() {}                 // callers flush after drawing offscreen; nothing is queued here

    // The tree, its root placed with rootToPixels (root points to pixels, y down from the top row),
    // over a cleared picture. Straight alpha, rows top to bottom; one reference owned by the caller.
    static Image* renderToImage(Node* root, int width, int height, const AffineTransform& rootToPixels,
                                const Color4B& clearColor = Color4B::TRANSPARENT_BLACK);

    enum class ScreenSize { Design, Frame };
    // The running scene over opaque black: one pixel per point of the design resolution, or the
    // device frame with the view's scale and centring. Null, with a log line, without a scene or view.
    static Image* renderScreen(ScreenSize size = ScreenSize::Design);
    static bool saveScreen(const std::string& pngPath, ScreenSize size = ScreenSize::Design);

private:
    Renderer() = default;
};

}  // namespace eng
