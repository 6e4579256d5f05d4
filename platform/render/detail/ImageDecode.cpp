/*
 * Picks the codec by the bytes' signature, not by a file name, and turns failures into an error
 * text that the caller can log.
 */
#include <fstream>
#include <iterator>

#include "render/detail/ImageCodecs.h"

namespace eng::codec {

bool decode(const unsigned char* data, size_t size, Decoded& out, std::string& error, int maxSide) {
    if (isPng(data, size)) return decodePng(data, size, out, error, maxSide);
    if (isJpeg(data, size)) {
        out.jpeg = true;
        return decodeJpeg(data, size, out, error, maxSide);
    }
    error = size == 0 ? "no data" : "neither PNG nor JPEG";
    return false;
}

bool decodeFile(const std::string& path, Decoded& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes;
    // A file that did not open skips the read and is reported below as unreadable. An empty file
    // that did open goes on to decode() and fails there with "no data".
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (path.empty() || !in.is_open() || in.bad()) {
        error = "cannot read \"" + path + "\"";
        return false;
    }
    if (decode(bytes.data(), bytes.size(), out, error)) return true;
    error = "cannot decode \"" + path + "\": " + error;
    return false;
}

}  // namespace eng::codec
