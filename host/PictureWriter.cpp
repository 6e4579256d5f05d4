/*
 * Pictures pass from the game's thread through a bounded queue to the workers, which straighten,
 * shrink, encode and save them. One mutex guards the queue, the thumbnails, the failures and the
 * spare buffers, and is let go during the slow work. Workers sleep on wake_, while done_ serves
 * both a caller waiting for room and one waiting for the end. The thumbnails may be read only
 * after finish(), with nothing queued since.
 */
#include "PictureWriter.h"

#include <algorithm>
#include <cstdio>

#include "render/Image.h"
#include "render/detail/ImageCodecs.h"

namespace host {
namespace {

// Few enough to leave llvmpipe and the other programs on the machine their cores; pictures
// waiting beyond the queue's length hold up the game rather than memory.
constexpr unsigned MAX_WORKERS = 3;
// Counts only jobs no worker has taken: with three more in hand, phone screens of 2340 x 1080 x 4
// bytes come to about 91 MB.
constexpr size_t MAX_WAITING = 6;
constexpr size_t MAX_SPARE = 4;

// Nearest pixel, the source column and row worked out once per thumbnail column and row.
PictureWriter::Thumbnail shrink(const unsigned char* rgba, int width, int height, int boxWidth, int boxHeight) {
    PictureWriter::Thumbnail thumb;
    // The tighter side decides: 2048 x 1536 in a 320 x 180 box gives min(0.156, 0.117), so a
    // thumbnail of 240 x 180.
    const float scale =
        std::min(static_cast<float>(boxWidth) / static_cast<float>(width), static_cast<float>(boxHeight) / height);
    thumb.width = static_cast<int>(width * scale);
    thumb.height = static_cast<int>(height * scale);
    std::vector<int> columns(static_cast<size_t>(thumb.width));
    // The clamp keeps a quotient rounded upwards from reading past the last column.
    for (int x = 0; x < thumb.width; ++x) columns[x] = std::min(static_cast<int>(x / scale), width - 1);
    thumb.rgb.resize(static_cast<size_t>(thumb.width) * thumb.height * 3);
    unsigned char* out = thumb.rgb.data();
    for (int y = 0; y < thumb.height; ++y) {
        const unsigned char* row =
            &rgba[static_cast<size_t>(std::min(static_cast<int>(y / scale), height - 1)) * width * 4];
        for (int x = 0; x < thumb.width; ++x, out += 3) {
            const unsigned char* p = row + static_cast<size_t>(columns[x]) * 4;
            out[0] = p[0], out[1] = p[1], out[2] = p[2];
        }
    }
    return thumb;
}

}  // namespace

PictureWriter::PictureWriter(int thumbWidth, int thumbHeight) : thumbWidth_(thumbWidth), thumbHeight_(thumbHeight) {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1, 1u, MAX_WORKERS);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

PictureWriter::~PictureWriter() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so that no worker can miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PictureWriter::write(std::string path, std::vector<unsigned char> rgba, int width, int height, size_t index) {
    queue({std::move(path), std::move(rgba), width, height, index, false});
}

void PictureWriter::writeGlRows(std::string path, std::vector<unsigned char> glRows, int width, int height,
                                size_t index) {
    queue({std::move(path), std::move(glRows), width, height, index, true});
}

std::vector<unsigned char> PictureWriter::spareBuffer() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (spare_.empty()) return {};
    std::vector<unsigned char> buffer = std::move(spare_.back());
    spare_.pop_back();
    return buffer;
}

void PictureWriter::queue(Job job) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return jobs_.size() < MAX_WAITING; });
    // The slot must exist before a worker can see the job, since run() stores into it by index
    // without a check.
    if (thumbnails_.size() <= job.index) thumbnails_.resize(job.index + 1);
    jobs_.push_back(std::move(job));
    lock.unlock();
    wake_.notify_one();
}

std::vector<std::string> PictureWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: a job already taken is still being written until busy_ drops
    // to 0.
    done_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    // Workers finish in no fixed order, hence the sort. The list is not cleared, so a later call
    // returns the same paths again.
    std::sort(failed_.begin(), failed_.end());
    return failed_;
}

void PictureWriter::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted under the same lock as the pop, or finish() could see an empty queue and no busy
        // worker while this job is unwritten.
        ++busy_;
        lock.unlock();
        done_.notify_all();  // room in the queue
        run(job);
        lock.lock();
        --busy_;
        done_.notify_all();
    }
}

void PictureWriter::run(Job& job) {
    // GL's rows are turned and made straight here, off the game's thread.
    eng::Image* straight =
        job.glRows ? eng::Image::newFromPremultipliedRows(job.rgba.data(), job.width, job.height, true) : nullptr;
    // Null when GL's rows could not be converted; the job then counts as failed and leaves a 0 x 0
    // thumbnail.
    const unsigned char* rgba = !job.glRows ? job.rgba.data() : straight ? straight->getData() : nullptr;
    Thumbnail thumb = rgba ? shrink(rgba, job.width, job.height, thumbWidth_, thumbHeight_) : Thumbnail{};
    const bool saved = rgba && save(job.path, rgba, job.width, job.height);
    // Only now, because rgba points into this image's data until the file is saved.
    if (straight) straight->release();
    std::lock_guard<std::mutex> lock(mutex_);
    thumbnails_[job.index] = std::move(thumb);
    if (!saved) failed_.push_back(job.path);
    if (spare_.size() < MAX_SPARE) spare_.push_back(std::move(job.rgba));
}

bool PictureWriter::writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail only then.
    return std::fclose(file) == 0 && written;
}

bool PictureWriter::save(const std::string& path, const unsigned char* rgba, int width, int height) {
    std::vector<unsigned char> png;
    std::string error;
    return eng::codec::encodePng(rgba, width, height, false, png, error, eng::codec::PngEffort::Fast) &&
           writeFile(path, png);
}

}  // namespace host
