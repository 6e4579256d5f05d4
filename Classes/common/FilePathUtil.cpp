/*
 * Counts packaged asset files through GXSystemFunction, keeping the answers in one shared map, and
 * lists, copies and saves pictures, taking storage paths from FileUtility. The map is made on the
 * first count and emptied by the fresh-launch reset. Without a storage root the listing adds
 * nothing and a save reports false.
 */
#include "common/FilePathUtil.h"

#include <fstream>

#include "common/FileUtility.h"
#include "common/systemfunction/GXSystemFunction.h"
#include "eng.h"

// Null until the first count, which is why forgetFileNums tests it before clearing.
std::unordered_map<std::string, int>* FilePathUtil::numCache = nullptr;

namespace {
const eng::FreshLaunchReset resetFileCounts("asset file counts", [] { FilePathUtil::forgetFileNums(); });

std::string withoutAssetsPrefix(const std::string& searchPath) {
    static const std::string kAssets = "assets/";
    // Only the first 7 characters are compared: "assets/res/" becomes "res/", while "res/" comes
    // back unchanged.
    return searchPath.compare(0, kAssets.size(), kAssets) == 0 ? searchPath.substr(kAssets.size()) : searchPath;
}

bool endsWith(const std::string& text, const std::string& ending) {
    // The size test has to come first, because the unsigned subtraction would wrap round for a
    // text shorter than the ending.
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}
}  // namespace

int FilePathUtil::getFileNum(const std::string& dir) {
    if (!numCache) numCache = new std::unordered_map<std::string, int>();
    if (auto hit = numCache->find(dir); hit != numCache->end()) return hit->second;

    const std::vector<std::string> searchPaths = eng::FileUtils::getInstance()->getSearchPaths();
    GXSystemFunction system;
    int count = system.listAssetFiles(dir);
    // Skipped when `dir` itself gave a count, and left at the first search path that does. With
    // the search path "assets/res/" and `dir` "icons", the folder asked for is "res/icons".
    for (size_t i = 0; count == 0 && i < searchPaths.size(); ++i)
        count = system.listAssetFiles(withoutAssetsPrefix(searchPaths[i]) + dir);
    (*numCache)[dir] = count;
    return count;
}

void FilePathUtil::forgetFileNums() {
    if (numCache) numCache->clear();
}

void FilePathUtil::getFilesPathByDir(const std::string& dir, std::vector<std::string>& out) {
    const std::string root = FileUtility::getStoragePath();
    if (root.empty()) return;  // a relative folder would be read from the working directory
    const std::string folder = root + dir;
    if (!FileUtility::isDir(folder.c_str())) return;
    for (const std::string& name : eng::FileUtils::getInstance()->listFiles(folder)) {
        const std::string path = FileUtility::getFilePath(folder, name);
        if (FileUtility::isFile(path.c_str()) && (endsWith(name, ".png") || endsWith(name, ".jpg")))
            out.push_back(path);
    }
}

bool FilePathUtil::copyFile(const std::string& from, const std::string& to) {
    std::ifstream source(eng::FileUtils::getInstance()->fullPathForFilename(from), std::ios::binary);
    if (!source) return false;
    std::ofstream target(to, std::ios::binary | std::ios::trunc);
    if (!target) return false;
    target << source.rdbuf();
    return true;
}

std::string FilePathUtil::newSharePath() { return FileUtility::newStorageFilePath("shareCache/share", ".png"); }

void FilePathUtil::saveToFavorite(eng::RenderTexture* texture, std::function<void(bool)> callback,
                                  const std::string& dir) {
    eng::Renderer::getInstance()->render();
    const std::string path = FileUtility::newStorageFilePath(dir, ".png");
    // An image is made only with both a path and a texture; otherwise it stays null, `saved` is
    // false and the callback still hears of it.
    eng::Image* image = !path.empty() && texture ? texture->newImage() : nullptr;
    const bool saved = image && image->saveToFile(path, false);
    if (image) image->release();
    if (!path.empty()) GXSystemFunction().refreshDCIM(path);
    if (callback) callback(saved);
}
