#pragma once
// File utilities: resource search paths (first hit wins), the writable directory, plain file access.
#include <mutex>
#include <string>
#include <vector>

#include "storage/Value.h"

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();  // made on first use, never freed

    // Search paths are folders relative to the resource root (or absolute); each ends in "/".
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setResourceRoot(const std::string& root);  // the folder the search paths are relative to
    const std::string& getResourceRoot() const { return resourceRoot_; }

    // The first existing file for a relative name along the search paths (then the root itself);
    // absolute names are taken as they are; "" when nothing is found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;  // relative names go through the search paths
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path) const;               // with parents; true when it exists afterwards
    std::string getStringFromFile(const std::string& filename) const;  // "" when missing
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    // Renames a file within the folder (which ends in "/"), replacing what the new name held, in
    // one step: a reader sees the old file or the new one, never a half. Names hold no "/".
    bool renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const;
    std::vector<std::string> listFiles(const std::string& dirPath) const;  // names, sorted

    // The writable directory, ending in "/"; a fresh temporary folder (removed at exit) unless set.
    // Setting it makes the folder; setting "" goes back to a fresh temporary folder.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Reads a ".plist" file (XML property list) whose root is a dictionary, through the search
    // paths. Empty, with a log line, when missing or malformed.
    ValueMap getValueMapFromFile(const std::string& filename) const;

private:
    FileUtils();
    std::string resolve(const std::string& name, bool wantDirectory) const;

    std::vector<std::string> searchPaths_;
    std::string resourceRoot_;
    std::string artRoot_;               // the build's generated placeholder pictures
    mutable std::mutex writableMutex_;  // guards the temporary folder made on first use
    mutable std::string writablePath_;
};

}  // namespace eng
