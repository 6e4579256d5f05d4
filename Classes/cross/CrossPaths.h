#pragma once
// Where server-given paths may lead. A reply names picture paths and store links; none of them
// may point a download at another host, a cache write outside the writable folder, or a link at
// anything but a store page.
#include <string>

namespace cross_paths {

// The base, exactly one "/", then the path; "" with a log line when the path is refused: it holds
// "@", "\", white space or a control byte, starts with a scheme or "//", or has a ".." segment.
// A query is kept as it is.
std::string pictureUrl(const std::string& base, const std::string& path);

// The cache file name of a server path: the last "/" piece before any query, when it is a plain
// picture name (1 to 128 letters, digits, ".", "_", "-", not starting with ".", ending in ".png",
// ".jpg" or ".jpeg", and none of the game's own files); else "" with a log line.
std::string cacheName(const std::string& path);

// The cache file of a name from `cacheName`, inside the writable directory; "" for "".
std::string cachePath(const std::string& name);

// A server picture path made safe to fetch and cache: both empty when either is refused.
struct PictureSource {
    std::string url;
    std::string file;
    bool usable() const { return !url.empty() && !file.empty(); }
};
PictureSource pictureSource(const std::string& base, const std::string& path);

// An http, https or market link; anything else is logged and refused.
bool isStoreLink(const std::string& url);

}  // namespace cross_paths
