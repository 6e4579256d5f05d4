/*
 * Turns picture paths into shared textures: a path is resolved to its full path, the retained map
 * is asked first, and a miss goes through DecodedPictureCache to a new upload. Preloading fills
 * the decoded cache alone, so no texture exists until addImage asks for it. Both addImage forms
 * end in store, and lookup and removal by key share keyFor, so a short name and its full path
 * reach the same entry.
 */
#include "render/TextureCache.h"

#include "core/Log.h"
#include "render/Image.h"
#include "render/Texture2D.h"
#include "render/detail/DecodedPictureCache.h"
#include "render/detail/RetainedMap.h"
#include "storage/FileUtils.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

TextureCache::TextureCache() : textures_(std::make_unique<RetainedMap<Texture2D>>()) {}
// Defined here because the header only declares RetainedMap, and unique_ptr needs the complete
// type to delete it.
TextureCache::~TextureCache() = default;

size_t TextureCache::getTextureCount() const { return textures_->size(); }

std::string TextureCache::keyFor(const std::string& key) const {
    // The exact key wins, so a texture added from an Image under an invented name is found without
    // touching the file search. A name that resolves to nothing comes back unchanged and simply
    // misses in the map.
    if (textures_->contains(key)) return key;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    return full.empty() ? key : full;
}

void TextureCache::store(const std::string& key, Texture2D* texture) {
    texture->setPath(key);
    textures_->set(key, texture);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        logError("TextureCache: cannot find picture \"%s\"", path.c_str());
        return nullptr;
    }
    if (Texture2D* cached = textures_->get(full)) return cached;
    // The reference keeps the texels alive through the upload below, which reads them by raw
    // pointer.
    RefPtr<gl::Texels> texels = gl::DecodedPictureCache::get().load(full);
    if (!texels) return nullptr;  // the image loader wrote the log line
    Texture2D* texture = Texture2D::createWithPremultipliedData(texels->data(), texels->width(), texels->height());
    if (!texture) return nullptr;
    store(full, texture);
    return texture;
}

void TextureCache::preloadImages(const std::vector<std::string>& paths) {
    std::vector<std::string> wanted;
    for (const std::string& path : paths) {
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        if (!full.empty() && !textures_->contains(full)) wanted.push_back(std::move(full));
    }
    gl::DecodedPictureCache::get().preload(wanted);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) {
        logError("TextureCache: no image for \"%s\"", key.c_str());
        return nullptr;
    }
    // Made before the store, so a failure leaves the key's present texture in place.
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    store(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const { return textures_->get(keyFor(key)); }

std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    // Searches by pointer and returns the map's key, because setPath can change the path a texture
    // carries.
    for (const auto& [key, cached] : textures_->all())
        if (cached == texture) return key;
    return "";
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::string key = getTextureFilePath(texture);
    if (!key.empty()) textures_->erase(key);
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_->erase(keyFor(key)); }

void TextureCache::removeUnusedTextures() { textures_->eraseUnused(); }

void TextureCache::removeAllTextures() { textures_->clear(); }

}  // namespace eng
