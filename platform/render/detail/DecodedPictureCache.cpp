#include "render/detail/DecodedPictureCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "core/Log.h"
#include "render/detail/ImageCodecs.h"
#include "render/detail/PixelMath.h"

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
// Decoding is most of a screen's loading; past a handful of threads the files come no faster.
constexpr unsigned MAX_DECODE_THREADS = 8;

// Off the game thread too: the decoder says nothing, and `error` is the image loader's sentence.
bool decodeTexels(const std::string& path, codec::Decoded& decoded, std::string& error) {
    if (!codec::decodeFile(path, decoded, error)) return false;
    pixel::premultiply(decoded.rgba.data(), decoded.rgba.size() / 4);
    return true;
}

RefPtr<Texels> made(codec::Decoded& decoded) {
    RefPtr<Texels> texels(new (std::nothrow) Texels(decoded.width, decoded.height, std::move(decoded.rgba)));
    if (texels) texels->release();  // the RefPtr holds the one reference
    return texels;
}

// The file's texels, or null after the image loader's log line saying why.
RefPtr<Texels> decodeOrSayWhy(const std::string& path) {
    codec::Decoded decoded;
    std::string error;
    if (decodeTexels(path, decoded, error)) return made(decoded);
    logError("Image: %s", error.c_str());
    return {};
}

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

bool DecodedPictureCache::stampOf(const std::string& path, FileStamp& stamp) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

bool DecodedPictureCache::isKept(const std::string& path, const FileStamp& stamp) const {
    auto found = byPath_.find(path);
    return found != byPath_.end() && found->second->stamp == stamp;
}

void DecodedPictureCache::keep(const std::string& path, const FileStamp& stamp, const RefPtr<Texels>& texels) {
    if (auto found = byPath_.find(path); found != byPath_.end()) drop(found->second);
    if (texels->size() > byteLimit_) return;
    while (bytes_ + texels->size() > byteLimit_) drop(std::prev(entries_.end()));
    entries_.push_front({path, stamp, texels});
    byPath_[path] = entries_.begin();
    bytes_ += texels->size();
}

void DecodedPictureCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= entry->texels->size();
    byPath_.erase(entry->path);
    entries_.erase(entry);
}

RefPtr<Texels> DecodedPictureCache::load(const std::string& fullPath) {
    FileStamp stamp;
    if (!inPack(fullPath) || !stampOf(fullPath, stamp)) return decodeOrSayWhy(fullPath);
    if (auto found = byPath_.find(fullPath); found != byPath_.end() && found->second->stamp == stamp) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return entries_.front().texels;
    }
    RefPtr<Texels> texels = decodeOrSayWhy(fullPath);
    if (texels) keep(fullPath, stamp, texels);
    return texels;
}

void DecodedPictureCache::preload(const std::vector<std::string>& fullPaths) {
    struct Job {
        std::string path;
        FileStamp stamp;
        codec::Decoded decoded;
        bool decodedWell = false;
    };
    std::vector<Job> jobs;
    for (const std::string& path : fullPaths) {
        FileStamp stamp;
        if (!inPack(path) || !stampOf(path, stamp) || isKept(path, stamp)) continue;
        if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.path == path; })) continue;
        jobs.push_back({path, stamp, {}, false});
    }
    if (jobs.size() < 2) return;  // a lone picture decodes as quickly when it is asked for

    std::atomic<size_t> next{0};
    auto work = [&jobs, &next] {
        std::string error;  // the load that follows says it
        for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < jobs.size();)
            jobs[i].decodedWell = decodeTexels(jobs[i].path, jobs[i].decoded, error);
    };
    const size_t threads =
        std::min<size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), MAX_DECODE_THREADS});
    std::vector<std::thread> helpers;
    try {
        while (helpers.size() + 1 < threads) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: those started and this one share the files.
    }
    work();
    for (std::thread& helper : helpers) helper.join();

    for (Job& job : jobs)
        if (job.decodedWell)
            if (RefPtr<Texels> texels = made(job.decoded)) keep(job.path, job.stamp, texels);
}

void DecodedPictureCache::clear() {
    entries_.clear();
    byPath_.clear();
    bytes_ = 0;
}

}  // namespace eng::gl
