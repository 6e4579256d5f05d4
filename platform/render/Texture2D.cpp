#include "render/Texture2D.h"

#include "core/Log.h"
#include "render/Autoreleased.h"
#include "render/Image.h"
#include "render/PixelMath.h"

namespace eng {
namespace {
GLuint nextName() {
    static GLuint last = 0;
    return ++last;
}

}  // namespace

Texture2D::Texture2D() : name_(nextName()) {}

Texture2D* Texture2D::createWithImage(Image* image) {
    return autoreleasedIf<Texture2D>([&](Texture2D& t) { return t.initWithImage(image); });
}

Texture2D* Texture2D::createWithSize(int width, int height) {
    return autoreleasedIf<Texture2D>([&](Texture2D& t) { return t.initWithSize(width, height); });
}

bool Texture2D::initWithImage(Image* image) {
    if (!image) {
        log("Texture2D: no image");
        return false;
    }
    width_ = image->getWidth();
    height_ = image->getHeight();
    texels_.assign(image->getData(), image->getData() + image->getDataLen());
    pixel::premultiply(texels_.data(), texels_.size() / 4);
    return true;
}

bool Texture2D::initWithSize(int width, int height) {
    if (width < 0 || height < 0) {
        log("Texture2D: bad size %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    texels_.assign(static_cast<size_t>(width) * height * 4, 0);
    return true;
}

bool Texture2D::initWithPremultipliedData(const unsigned char* rgba, int width, int height) {
    if (!initWithSize(width, height)) return false;
    if (rgba) texels_.assign(rgba, rgba + texels_.size());
    return true;
}

Color4B Texture2D::getTexel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B::TRANSPARENT_BLACK;
    const unsigned char* p = &texels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Image* Texture2D::newImage() const { return Image::newFromPremultiplied(texels_, width_, height_); }

}  // namespace eng
