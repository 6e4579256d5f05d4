#pragma once
// Loaded pictures by full path, so every sprite of one file shares one texture.
#include <memory>
#include <string>
#include <vector>

#include "render/Texture2D.h"

namespace eng {

class Image;
template <class T>
class RetainedMap;

class TextureCache {
public:
    static TextureCache* getInstance();  // made on first use, never freed

    // The file is found through the search paths and cached under its full path; null, with one
    // log line, when it is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    Texture2D* addImage(Image* image, const std::string& key);  // replaces what the key held
    // Decodes these files side by side ahead of the addImage calls a screen is about to make one
    // by one; quiet, since a file that fails says so when it is added.
    void preloadImages(const std::vector<std::string>& paths);
    Texture2D* getTextureForKey(const std::string& key) const;  // the key as given, else as a file name
    std::string getTextureFilePath(Texture2D* texture) const;   // "" when not cached

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();  // those nothing but the cache holds
    void removeAllTextures();
    size_t getTextureCount() const;

private:
    TextureCache();
    ~TextureCache();
    std::string keyFor(const std::string& key) const;
    void store(const std::string& key, Texture2D* texture);

    std::unique_ptr<RetainedMap<Texture2D>> textures_;
};

}  // namespace eng
