#pragma once
// Decoded pictures of the resource pack, kept while the texture cache empties: a step screen
// purges the textures as it leaves, and the next screen loads most of the same files again.
// They are kept as a texture takes them, premultiplied, so that a texture made again is one
// upload. Only files inside the pack's folders are kept, never what the game writes while it
// runs, and a kept picture is served only while its file still has the size and time it was read
// with. The least recently used go once the pictures pass the memory bound.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"

namespace eng::gl {

// A picture's texels: premultiplied RGBA8, rows top to bottom.
class Texels : public Ref {
public:
    Texels(int width, int height, std::vector<unsigned char> rgba)
        : width_(width), height_(height), rgba_(std::move(rgba)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    const unsigned char* data() const { return rgba_.data(); }
    size_t size() const { return rgba_.size(); }

private:
    int width_, height_;
    std::vector<unsigned char> rgba_;
};

class DecodedPictureCache {
public:
    // The build's resource pack: the resource folder and the generated placeholder art.
    static DecodedPictureCache& get();
    DecodedPictureCache(std::vector<std::string> packFolders, size_t byteLimit);

    // The texels of the file at this full path, decoded once while the file stays as it was;
    // null, with the image's log line, when it cannot be read or decoded.
    RefPtr<Texels> load(const std::string& fullPath);
    // Decodes the pack files among these full paths that are not kept yet, side by side on a few
    // threads, so that the loads which follow find them. Files that fail are left for load() to
    // report.
    void preload(const std::vector<std::string>& fullPaths);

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
        RefPtr<Texels> texels;
    };
    static bool stampOf(const std::string& path, FileStamp& stamp);
    bool inPack(const std::string& path) const;
    bool isKept(const std::string& path, const FileStamp& stamp) const;
    void keep(const std::string& path, const FileStamp& stamp, const RefPtr<Texels>& texels);
    void drop(std::list<Entry>::iterator entry);

    std::vector<std::string> packFolders_;  // each ends in "/"
    size_t byteLimit_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byPath_;
};

}  // namespace eng::gl
