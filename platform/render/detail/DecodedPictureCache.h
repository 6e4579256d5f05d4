#pragma once
// Decoded pictures of the resource pack, kept while the texture cache empties: a step screen
// purges the textures as it leaves, and the next screen loads most of the same files again.
// Only files inside the pack's folders are kept, never what the game writes while it runs, and a
// kept picture is served only while its file still has the size and time it was read with. The
// least recently used go once the pictures pass the memory bound.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "render/Image.h"

namespace eng::gl {

class DecodedPictureCache {
public:
    // The build's resource pack: the resource folder and the generated placeholder art.
    static DecodedPictureCache& get();
    DecodedPictureCache(std::vector<std::string> packFolders, size_t byteLimit);

    // The picture of the file at this full path, decoded once while the file stays as it was;
    // null, with the image's log line, when it cannot be read or decoded.
    RefPtr<Image> load(const std::string& fullPath);

    void clear();
    size_t count() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct FileStamp {
        long long size = -1, modified = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        std::string path;
        FileStamp stamp;
        RefPtr<Image> picture;
    };
    bool inPack(const std::string& path) const;
    void drop(std::list<Entry>::iterator entry);

    std::vector<std::string> packFolders_;  // each ends in "/"
    size_t byteLimit_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byPath_;
};

}  // namespace eng::gl
