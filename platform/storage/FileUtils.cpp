/*
 * Finds, reads and writes files for the rest of the program. Lookups by name go through resolve,
 * which tries the search paths under the resource root and the art folder, while writes, removals
 * and renames take the path they are given. Failures come back as empty or false values, not
 * exceptions. The writable folder is made when first asked for, under a lock, and temporary ones
 * are deleted when the process ends.
 */
#include "storage/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/FreshLaunch.h"
#include "core/Log.h"
#include "storage/PlistReader.h"

#ifndef ENG_RESOURCE_DIR
#define ENG_RESOURCE_DIR "resources"
#endif

namespace eng {
namespace fs = std::filesystem;

namespace {

// An empty path stays empty: turning it into "/" would make an unset root mean the whole file
// system.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isRegularFile(const std::string& path) {
    // The error_code overload reports a failure as false where the plain one would throw.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The temporary writable folders this process made for itself, removed when the process ends.
struct OwnTemporaryFolders {
    std::vector<std::string> paths;
    ~OwnTemporaryFolders() {
        std::error_code error;
        for (const std::string& path : paths) fs::remove_all(path, error);
    }
};
OwnTemporaryFolders g_ownTemporaryFolders;

std::string makeTemporaryFolder() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    // mkdtemp needs the six X characters at the end and replaces them in place, so after success
    // the string holds the real folder name.
    std::string pattern = withTrailingSlash(error ? "/tmp" : base.string()) + "eng-writable-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        logError("FileUtils: cannot make a temporary writable folder under %s", pattern.c_str());
        return "";
    }
    g_ownTemporaryFolders.paths.push_back(pattern);
    return withTrailingSlash(pattern);
}

// A missing, unreadable or empty file gives the same empty result, so callers can't tell these
// apart.
template <class Bytes>
Bytes readWholeFile(const std::string& fullPath) {
    Bytes bytes;
    if (fullPath.empty()) return bytes;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return bytes;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes;
}

bool writeWholeFile(const char* data, size_t size, const std::string& fullPath) {
    if (fullPath.empty()) return false;
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        logError("FileUtils: cannot write %s", fullPath.c_str());
        return false;
    }
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still counts
    // in the check below.
    out.close();
    return !out.fail();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    // Allocated and never deleted, so it stays usable while other static objects are being
    // destroyed.
    static FileUtils* instance = new FileUtils();
    return instance;
}

#ifndef ENG_ART_DIR
// Empty means no art folder, and resolve then skips that root.
#define ENG_ART_DIR ""
#endif

FileUtils::FileUtils() : resourceRoot_(withTrailingSlash(ENG_RESOURCE_DIR)), artRoot_(withTrailingSlash(ENG_ART_DIR)) {}

namespace {
// The launch sets its own search paths; before that, only the resource root is searched.
const FreshLaunchReset resetSearchPaths("search paths", [] {
    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths({});
    files->setResourceRoot(ENG_RESOURCE_DIR);
});
}  // namespace

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    // Adding one by one gives each path its trailing slash and drops repeats.
    for (const std::string& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = withTrailingSlash(path);
    // A path already listed keeps its place, even when front is asked for.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), entry) != searchPaths_.end()) return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), entry);
    else
        searchPaths_.push_back(entry);
}

void FileUtils::setResourceRoot(const std::string& root) { resourceRoot_ = withTrailingSlash(root); }

// With root "res/", art folder "art/" and search path "hd/", the name "a.png" is tried as
// "res/hd/a.png", "art/hd/a.png", "res/a.png" and "art/a.png", in that order. An absolute search
// path is tried once, under neither root.
std::string FileUtils::resolve(const std::string& name, bool wantDirectory) const {
    if (name.empty()) return "";
    auto exists = [wantDirectory](const std::string& path) {
        return wantDirectory ? isDirectory(path) : isRegularFile(path);
    };
    if (isAbsolute(name)) return exists(name) ? name : "";
    // The generated placeholder art mirrors the resource root: each search path is tried under
    // the real root, then under the art folder, so the order of the search paths still wins.
    for (const std::string& searchPath : searchPaths_) {
        if (isAbsolute(searchPath)) {
            if (exists(searchPath + name)) return searchPath + name;
            continue;
        }
        for (const std::string* root : {&resourceRoot_, &artRoot_}) {
            if (root->empty()) continue;
            std::string candidate = *root + searchPath + name;
            if (exists(candidate)) return candidate;
        }
    }
    for (const std::string* root : {&resourceRoot_, &artRoot_}) {
        if (root->empty()) continue;
        std::string candidate = *root + name;
        if (exists(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    // Returned without looking at the disk, unlike isFileExist, which checks absolute names too.
    if (isAbsolute(filename)) return filename;
    return resolve(filename, false);
}

bool FileUtils::isFileExist(const std::string& filename) const { return !resolve(filename, false).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const { return !resolve(path, true).empty(); }

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(path, error);
    // Asks the disk instead of using the call's result, which is false for a folder that already
    // existed.
    return isDirectory(path);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    return readWholeFile<std::string>(resolve(filename, false));
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    return readWholeFile<std::vector<unsigned char>>(resolve(filename, false));
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeWholeFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
    return writeWholeFile(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    // Keeps folders out, since fs::remove would also delete an empty one.
    if (!isRegularFile(fullPath)) return false;
    std::error_code error;
    return fs::remove(fullPath, error);
}

bool FileUtils::renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const {
    // Without a slash and not "." or "..", both names stay directly inside the folder when
    // appended to it.
    auto plain = [](const std::string& name) {
        return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
    };
    if (folder.empty() || folder.back() != '/' || !plain(oldName) || !plain(newName)) {
        logError("FileUtils: cannot rename \"%s\" to \"%s\" in \"%s\"", oldName.c_str(), newName.c_str(),
                 folder.c_str());
        return false;
    }
    return std::rename((folder + oldName).c_str(), (folder + newName).c_str()) == 0;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> names;
    std::string folder = resolve(dirPath, true);
    if (folder.empty()) return names;
    std::error_code error;
    // An error ends the walk and keeps the names found so far. Subfolders are listed along with
    // files, and the sort is needed because directory order is unspecified.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileUtils::getWritablePath() const {
    // Without the lock, two threads asking first could each make a folder. If making it fails the
    // path stays empty, and the next call tries again.
    std::lock_guard<std::mutex> lock(writableMutex_);
    if (writablePath_.empty()) writablePath_ = makeTemporaryFolder();
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(writableMutex_);
    // Stored even if the folder can't be made, which is only logged. An empty path makes no folder
    // here; getWritablePath does that when next called.
    writablePath_ = withTrailingSlash(path);
    if (!writablePath_.empty() && !createDirectory(writablePath_))
        logError("FileUtils: cannot make the writable folder %s", writablePath_.c_str());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string fullPath = resolve(filename, false);
    if (fullPath.empty()) {
        logError("FileUtils: property list %s not found", filename.c_str());
        return {};
    }
    std::string error;
    Value root = readPlist(getStringFromFile(fullPath), &error);
    if (root.getType() != Value::Type::Map) {
        logError("FileUtils: property list %s is not a dictionary: %s", fullPath.c_str(),
                 error.empty() ? "another root" : error.c_str());
        return {};
    }
    return root.asValueMap();
}

}  // namespace eng
