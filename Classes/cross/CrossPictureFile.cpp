/*
 * Keeps downloaded pictures as files and turns them back into textures. `save` encodes an image by
 * its file ending and puts it in place through a temporary file; `showCached` loads such a file
 * and passes the texture on, or returns false so that the caller can get the picture another way.
 * A cached file that does not load is deleted, which makes the next lookup a plain miss.
 */
#include "cross/CrossPictureFile.h"

#include <unistd.h>

#include <vector>

#include "eng.h"

namespace cross_picture {
namespace {

bool endsWith(const std::string& text, const char* ending) {
    const std::string tail(ending);
    // The length test comes first, as the subtraction would wrap around for a shorter text. Case
    // counts: ".PNG" does not match ".png".
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

eng::Texture2D* loadCached(const std::string& file) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (file.empty() || !files->isFileExist(file)) return nullptr;
    std::vector<unsigned char> bytes = files->getDataFromFile(file);
    eng::Image image;
    // The byte limit is tested first, so an oversized file is never decoded.
    if (bytes.size() > MAX_BYTES || !image.initWithImageData(bytes.data(), bytes.size(), MAX_SIDE)) {
        eng::log("cross: cached picture %s does not load, removed to be fetched again", file.c_str());
        files->removeFile(file);
        return nullptr;
    }
    return eng::Texture2D::createWithImage(&image);
}

bool showCached(const std::string& file, const std::function<void(eng::Texture2D*)>& shown) {
    eng::Texture2D* cached = loadCached(file);
    if (!cached) return false;
    eng::log("本地图片%s", file.c_str());
    // Runs before the function returns, and only when there is a texture.
    shown(cached);
    return true;
}

bool save(const eng::Image& image, const std::string& file) {
    const size_t slash = file.rfind('/');
    // Needs both a folder and a name: "a.png" and "pics/" are refused.
    if (slash == std::string::npos || slash + 1 == file.size()) return false;
    std::vector<unsigned char> bytes;
    if (endsWith(file, ".png"))
        bytes = image.encodePNG(true);
    else if (endsWith(file, ".jpg") || endsWith(file, ".jpeg"))
        bytes = image.encodeJPEG();
    // Also reached for an ending other than the three above, since nothing was encoded then.
    if (bytes.empty()) {
        eng::log("cross: cannot encode the picture for %s", file.c_str());
        return false;
    }
    // A name of its own per write: two downloads of one picture never share a half-written file.
    static unsigned serial = 0;
    const std::string folder = file.substr(0, slash + 1);
    const std::string name = file.substr(slash + 1);
    // For "/w/a.png", process 1234 and the first write, this gives ".a.png.1234.1.part" in /w/. It
    // is renamed only after a complete write, so `file` itself never holds a partial picture from
    // this write.
    const std::string temporary =
        "." + name + "." + std::to_string(getpid()) + "." + std::to_string(++serial) + ".part";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (files->writeDataToFile(bytes, folder + temporary) && files->renameFile(folder, temporary, name)) return true;
    eng::log("cross: cannot write %s", file.c_str());
    files->removeFile(folder + temporary);
    return false;
}

}  // namespace cross_picture
