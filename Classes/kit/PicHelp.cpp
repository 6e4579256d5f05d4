/*
 * Draws a node into an off-screen texture and scans the pixels column by column to get the heights
 * of its outline.
 */
#include "kit/PicHelp.h"

void PicHelp::caluteImage(eng::RenderTexture* texture, std::vector<int>& top, std::vector<int>& bottom) {
    top.clear();
    bottom.clear();
    if (!texture) return;
    // Drawing into the texture may still be queued, so it is carried out before the pixels are
    // read back.
    eng::Renderer::getInstance()->render();
    eng::Image* image = texture->newImage();
    if (!image) return;
    const int width = image->getWidth(), height = image->getHeight();
    for (int x = 0; x < width; ++x) {
        int first = -1, last = -1;
        for (int row = 0; row < height; ++row) {
            if (image->getPixel(x, row).a < OPAQUE_ALPHA) continue;
            if (first < 0) first = row;
            last = row;
        }
        // Rows count down from the picture's top. In a picture 100 high with opaque rows 20 to 69,
        // top gets 80 and bottom gets 31.
        top.push_back(first < 0 ? 0 : height - first);
        bottom.push_back(last < 0 ? 0 : height - last);
    }
    image->release();
}

bool PicHelp::captureParent(eng::Node* parent, eng::Size size, std::vector<int>& top, std::vector<int>& bottom) {
    if (!parent) return false;
    eng::RenderTexture* texture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                   eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    if (!texture) return false;
    // The parent stands at the origin just for the drawing, so that its lower left corner meets
    // the texture's.
    const eng::Vec2 anchor = parent->getAnchorPoint(), position = parent->getPosition();
    parent->setAnchorPoint({0, 0});
    parent->setPosition(0, 0);
    texture->beginWithClear(0, 0, 0, 0);
    parent->visit();
    texture->end();
    parent->setAnchorPoint(anchor);
    parent->setPosition(position);
    caluteImage(texture, top, bottom);
    return true;
}
