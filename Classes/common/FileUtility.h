#pragma once
// File-system helpers of the album and share pop-up: folders, plain files, the storage root.
#include <string>

class FileUtility {
public:
    // One folder (its parent must exist), asked for with mode 0777 under the process's own umask;
    // true when it exists afterwards.
    static bool createDirectory(const char* path);
    static std::string getStoragePath();  // the shared storage root, from the Java part
    // "<storage root>/<dir>/<milliseconds><extension>", making the folders of `dir` under the root.
    // "" without a storage root, which would put the file in the file system's root folder.
    static std::string newStorageFilePath(const std::string& dir, const char* extension);
    static bool isFileExist(const std::string& path);  // readable; false for ""
    static bool createFile(const std::string& path);   // created or emptied; false for ""
    static std::string getFilePath(const std::string& dir, const std::string& name);  // joined by one "/"
    static bool isDir(const char* path);  // the path itself, links not followed
    static bool isFile(const char* path);
    // Empties a folder tree, keeping the folder itself; a regular file is deleted.
    static bool removeDir(const std::string& path);
    // The part before the last "/" when that "/" stands at index 2 or later, else the whole path.
    static std::string getFileDirectory(const std::string& path);
    static int getImgFileCount(const std::string& dir);  // asks the Java part each time
};
