#pragma once
// Background pictures: an opaque 16-bit texture kept out of the texture cache (freed with its
// last user), or the cached picture.
#include <string>

#include "eng.h"

class InitBgImage {
public:
    // 5-6-5 colour, no alpha; autoreleased; null when the file cannot be loaded.
    static eng::Texture2D* crateBgTexNoCache(const std::string& path);
    static eng::Texture2D* addBgImage(const std::string& path);  // through the texture cache
};
