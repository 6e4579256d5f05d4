/*
 * Wraps POSIX and C file calls for folders and plain files, and asks GXSystemFunction for the
 * storage root and the asset counts. Checks of what a path is go through hasType, on which both
 * making and emptying folders depend. Paths for new files are built on the root one folder level
 * at a time and end in the current milliseconds.
 */
#include "common/FileUtility.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/systemfunction/GXSystemFunction.h"
#include "eng.h"

namespace {
bool hasType(const char* path, mode_t type) {
    // lstat reports a link as a link, so a link to a folder is neither a folder nor a regular file
    // here. This keeps removeDir from descending into linked folders it meets.
    struct stat info;
    return path && lstat(path, &info) == 0 && (info.st_mode & S_IFMT) == type;
}
}  // namespace

bool FileUtility::createDirectory(const char* path) {
    if (!path || !*path) return false;
    if (mkdir(path, 0777) == 0) return true;
    // mkdir also fails with EEXIST when a plain file has the name, so the type decides.
    return errno == EEXIST && hasType(path, S_IFDIR);
}

std::string FileUtility::getStoragePath() { return GXSystemFunction().getSDCardPath(); }

std::string FileUtility::newStorageFilePath(const std::string& dir, const char* extension) {
    std::string folder = getStoragePath();
    if (folder.empty()) {
        eng::log("no storage root for \"%s\"", dir.c_str());
        return "";
    }
    // mkdir makes one level at a time, so "a/b" creates "<root>/a" and then "<root>/a/b". Empty
    // names from leading or doubled slashes are skipped.
    for (size_t start = 0; start < dir.size();) {
        size_t end = dir.find('/', start);
        if (end == std::string::npos) end = dir.size();
        if (end > start) {
            folder += "/" + dir.substr(start, end - start);
            createDirectory(folder.c_str());
        }
        start = end + 1;
    }
    return folder + "/" + std::to_string(eng::PlatformClock::nowMilliseconds()) + extension;
}

bool FileUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool FileUtility::createFile(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string FileUtility::getFilePath(const std::string& dir, const std::string& name) {
    if (!dir.empty() && dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool FileUtility::isDir(const char* path) { return hasType(path, S_IFDIR); }

bool FileUtility::isFile(const char* path) { return hasType(path, S_IFREG); }

bool FileUtility::removeDir(const std::string& path) {
    if (isFile(path.c_str())) {
        unlink(path.c_str());
        return true;
    }
    if (!isDir(path.c_str())) return true;
    DIR* folder = opendir(path.c_str());
    if (!folder) return false;
    while (dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        // readdir also lists the folder itself and its parent; following them would recurse
        // without end or leave the tree.
        if (name == "." || name == "..") continue;
        const std::string entryPath = getFilePath(path, name);
        if (isDir(entryPath.c_str())) {
            removeDir(entryPath);
            // The recursive call empties the subfolder but keeps it, and rmdir takes only an empty
            // folder, so the order matters.
            rmdir(entryPath.c_str());
        } else if (isFile(entryPath.c_str())) {
            unlink(entryPath.c_str());
        }
    }
    closedir(folder);
    return true;
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "/a/b.png" has its last slash at index 2 and gives "/a"; "/a" has it at 0 and comes back
    // whole.
    if (slash == std::string::npos || slash < 2) return path;
    return path.substr(0, slash);
}

int FileUtility::getImgFileCount(const std::string& dir) { return GXSystemFunction().listAssetFiles(dir); }
