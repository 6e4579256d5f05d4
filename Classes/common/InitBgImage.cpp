/*
 * One route decodes the file into a new texture on every call, while the other goes through the
 * shared cache and can reuse a picture.
 */
#include "common/InitBgImage.h"

eng::Texture2D* InitBgImage::crateBgTexNoCache(const std::string& path) {
    eng::RefPtr<eng::Image> image(eng::Image::createWithImageFile(path));
    if (!image) {
        eng::log("InitBgImage: no picture \"%s\"", path.c_str());
        return nullptr;
    }
    return eng::create<eng::Texture2D>(image.get(), eng::Texture2D::PixelFormat::RGB565);
}

eng::Texture2D* InitBgImage::addBgImage(const std::string& path) {
    return eng::TextureCache::getInstance()->addImage(path);
}
