#include "render/detail/DecodedPictureCache.h"

#include <sys/stat.h>

#ifndef ENG_ART_DIR
#define ENG_ART_DIR ""
#endif

namespace eng::gl {
namespace {

std::string asFolder(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Enough for every picture of the pack at the phone's sizes, with room to spare.
constexpr size_t PACK_BYTE_LIMIT = size_t{256} << 20;

}  // namespace

DecodedPictureCache& DecodedPictureCache::get() {
    static DecodedPictureCache cache({ENG_RESOURCE_DIR, ENG_ART_DIR}, PACK_BYTE_LIMIT);
    return cache;
}

DecodedPictureCache::DecodedPictureCache(std::vector<std::string> packFolders, size_t byteLimit)
    : byteLimit_(byteLimit) {
    for (std::string& folder : packFolders)
        if (!folder.empty()) packFolders_.push_back(asFolder(std::move(folder)));
}

bool DecodedPictureCache::inPack(const std::string& path) const {
    if (path.find("/../") != std::string::npos) return false;  // could lead out of the folder
    for (const std::string& folder : packFolders_)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) return true;
    return false;
}

void DecodedPictureCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= entry->picture->getDataLen();
    byPath_.erase(entry->path);
    entries_.erase(entry);
}

RefPtr<Image> DecodedPictureCache::load(const std::string& fullPath) {
    auto decode = [&fullPath] {
        RefPtr<Image> picture(new (std::nothrow) Image());
        if (picture) picture->release();  // the RefPtr holds the one reference
        return picture && picture->initWithImageFile(fullPath) ? picture : RefPtr<Image>();
    };
    struct stat info;
    if (!inPack(fullPath) || stat(fullPath.c_str(), &info) != 0) return decode();
    const FileStamp stamp{static_cast<long long>(info.st_size),
                          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    if (auto found = byPath_.find(fullPath); found != byPath_.end()) {
        if (found->second->stamp == stamp) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return entries_.front().picture;
        }
        drop(found->second);
    }
    RefPtr<Image> picture = decode();
    if (!picture || picture->getDataLen() > byteLimit_) return picture;
    while (bytes_ + picture->getDataLen() > byteLimit_) drop(std::prev(entries_.end()));
    entries_.push_front({fullPath, stamp, picture});
    byPath_[fullPath] = entries_.begin();
    bytes_ += picture->getDataLen();
    return picture;
}

void DecodedPictureCache::clear() {
    entries_.clear();
    byPath_.clear();
    bytes_ = 0;
}

}  // namespace eng::gl
