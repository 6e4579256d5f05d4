#pragma once
// The play-through's pictures, encoded and written by a few worker threads while the game plays
// on: the game hands over a copy of the pixels and never waits for a file (unless the workers
// fall a few pictures behind). Each picture also leaves a thumbnail in memory for the contact sheet.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {

class PictureWriter {
public:
    struct Thumbnail {
        int width = 0, height = 0;
        std::vector<unsigned char> rgb;
    };
    // Thumbnails fit a box of thumbWidth x thumbHeight, keeping the picture's shape.
    PictureWriter(int thumbWidth, int thumbHeight);
    ~PictureWriter();  // finishes every write
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Straight-alpha RGBA rows, top first, saved as an opaque PNG at path; the thumbnail goes
    // into slot `index`.
    void write(std::string path, std::vector<unsigned char> rgba, int width, int height, size_t index);
    // The same from GL's own bytes of a screen (premultiplied, bottom row first): the worker turns
    // and straightens them, off the game's thread.
    void writeGlRows(std::string path, std::vector<unsigned char> glRows, int width, int height, size_t index);
    // The memory of a picture already written, to read the next one into: a fresh buffer of a
    // screen's size costs the game more in page faults than the read itself. Empty when none is spare.
    std::vector<unsigned char> spareBuffer();
    // Waits for every write handed over so far; the paths that could not be written, in order.
    std::vector<std::string> finish();
    const std::vector<Thumbnail>& thumbnails() const { return thumbnails_; }  // after finish()
    // The encoding and writing a worker does, here and now; false when either fails.
    static bool save(const std::string& path, const unsigned char* rgba, int width, int height);
    static bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes);

private:
    struct Job {
        std::string path;
        std::vector<unsigned char> rgba;
        int width, height;
        size_t index;
        bool glRows;
    };
    void queue(Job job);
    void work();
    void run(Job& job);

    const int thumbWidth_, thumbHeight_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::string> failed_;
    std::vector<Thumbnail> thumbnails_;
    std::vector<std::vector<unsigned char>> spare_;
    std::vector<std::thread> workers_;
};

}  // namespace host
