#pragma once
// The icon cache's files: pictures from the server, kept in the writable directory under their
// cache names. A file is only ever whole: it is written beside its place and renamed over it.
#include <cstddef>
#include <functional>
#include <string>

namespace eng {
class Image;
class Texture2D;
}  // namespace eng

namespace cross_picture {

constexpr int MAX_SIDE = 4096;                 // pixels, either way
constexpr size_t MAX_BYTES = size_t{8} << 20;  // of a downloaded picture

// The cached picture as a new texture (autoreleased); null when there is no such file. A file
// that no longer loads as a picture is deleted, so that the caller downloads it again.
eng::Texture2D* loadCached(const std::string& file);

// The cached picture, when there is one, handed to `shown` at once with a log line; false when
// it has to be downloaded.
bool showCached(const std::string& file, const std::function<void(eng::Texture2D*)>& shown);

// Encodes the picture in the format the file's ending names, alpha kept, and puts it in place.
bool save(const eng::Image& image, const std::string& file);

}  // namespace cross_picture
