/*
 * Turns rows of letters into textures and sprites, and rendered pixels back into letters, so that
 * tests can compare pictures as text. textureOf and placed build the input, render draws a node
 * off screen, and letters reads the result. Both directions share one palette.
 */
#include "RenderTestSupport.h"

#include "render/Image.h"
#include "render/Texture2D.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace render_test {
namespace {
struct Entry {
    char letter;
    eng::Color4B color;
};
// Searched by letter and by colour, so neither may appear twice: the first match wins. Colours
// must match in all four channels, so red with alpha 0 is '?', not '.'.
constexpr Entry kPalette[] = {
    {'.', {0, 0, 0, 0}},       {'K', {0, 0, 0, 255}},     {'W', {255, 255, 255, 255}},
    {'R', {255, 0, 0, 255}},   {'G', {0, 255, 0, 255}},   {'B', {0, 0, 255, 255}},
    {'Y', {255, 255, 0, 255}}, {'M', {255, 0, 255, 255}}, {'C', {0, 255, 255, 255}},
};
}  // namespace

eng::Color4B colorOf(char letter) {
    for (const Entry& e : kPalette)
        if (e.letter == letter) return e.color;
    // This marks the test as failed but doesn't stop it, so a colour must still be returned.
    ADD_FAILURE() << "no colour for '" << letter << "'";
    return {};
}

char letterOf(const eng::Color4B& color) {
    for (const Entry& e : kPalette)
        if (e.color == color) return e.letter;
    return '?';
}

std::vector<std::string> letters(const eng::Image* image) {
    std::vector<std::string> rows;
    // No image gives no rows, which differs from any picture a test expects.
    if (!image) return rows;
    for (int y = 0; y < image->getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image->getWidth(); ++x) row += letterOf(image->getPixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

eng::Texture2D* textureOf(const std::vector<std::string>& rows) {
    // The first row sets the width, so the other rows must be as long or the pixels shift.
    const int height = static_cast<int>(rows.size()), width = height ? static_cast<int>(rows[0].size()) : 0;
    std::vector<unsigned char> rgba;
    for (const std::string& row : rows)
        for (char letter : row) {
            eng::Color4B c = colorOf(letter);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    eng::Image* image = eng::Image::createWithRawData(rgba.data(), width, height);
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    texture->setAliasTexParameters();  // scaled letters stay letters
    return texture;
}

eng::Sprite* placed(const std::vector<std::string>& picture, float x, float y) {
    eng::Sprite* sprite = eng::Sprite::createWithTexture(textureOf(picture));
    sprite->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setPosition(x, y);
    return sprite;
}

std::vector<std::string> render(eng::Node* root, int width, int height) {
    eng::RenderTexture* target =
        eng::RenderTexture::create(width, height, eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    target->beginWithClear(0, 0, 0, 0);
    target->visit(root);
    target->end();
    eng::Image* image = target->newImage();
    std::vector<std::string> rows = letters(image);
    // newImage hands over ownership; the rows are separate strings and outlive the image.
    image->release();
    return rows;
}

}  // namespace render_test
