#pragma once
// Asset-folder counts for the icon lists, and picture files under the storage root.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class RenderTexture;
}

class FilePathUtil {
public:
    // Files in the packaged asset folder `dir`, asked of the Java part once per folder and cached
    // (0 too): first `dir` itself, then `dir` under each resource search path in order, with a
    // leading "assets/" of the search path removed, until one answer is not 0.
    static int getFileNum(const std::string& dir);
    static void forgetFileNums();  // the cache goes with the launch whose folders it counted
    // Appends the full paths of the ".png" and ".jpg" files directly in storage root + `dir`.
    static void getFilesPathByDir(const std::string& dir, std::vector<std::string>& out);
    // Copies the resource found for `from` to the file `to`, byte for byte.
    static bool copyFile(const std::string& from, const std::string& to);
    // "<storage root>/shareCache/share/<milliseconds>.png", creating the folders; "" without a root.
    static std::string newSharePath();
    // Saves the texture's picture with its alpha as "<storage root>/<dir>/<milliseconds>.png", asks
    // the gallery to rescan it and reports the result to `callback` when set.
    static void saveToFavorite(eng::RenderTexture* texture, std::function<void(bool)> callback, const std::string& dir);

private:
    static std::unordered_map<std::string, int>* numCache;
};
