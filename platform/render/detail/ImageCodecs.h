#pragma once
// PNG and JPEG codecs behind Image: decode to straight RGBA8 rows top to bottom, encode from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::codec {

struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    bool overSide = false;  // refused by the side limit
    bool jpeg = false;      // the bytes were JPEG rather than PNG
};

bool isPng(const unsigned char* data, size_t size);
bool isJpeg(const unsigned char* data, size_t size);

// A broken or hostile header must not ask for gigabytes: wider or higher pictures, and pictures of
// more pixels than an 8192 x 8192 square (256 MB as RGBA), are refused from the header, before any
// pixel memory is taken.
constexpr int DEFAULT_MAX_SIDE = 16384;
constexpr uint64_t MAX_PIXELS = uint64_t{8192} * 8192;
inline bool sizeAllowed(uint64_t width, uint64_t height, int maxSide) {
    const uint64_t side = maxSide > 0 ? static_cast<uint64_t>(maxSide) : 0;
    return width <= side && height <= side && width * height <= MAX_PIXELS;
}

// On failure these return false and put the codec's reason into error.
bool decodePng(const unsigned char* data, size_t size, Decoded& out, std::string& error,
               int maxSide = DEFAULT_MAX_SIDE);
bool decodeJpeg(const unsigned char* data, size_t size, Decoded& out, std::string& error,
                int maxSide = DEFAULT_MAX_SIDE);
// PNG or JPEG bytes, told apart by their signature. On failure, false with the reason in error.
bool decode(const unsigned char* data, size_t size, Decoded& out, std::string& error, int maxSide = DEFAULT_MAX_SIDE);
// A file's bytes, decoded as decode() does. Quiet and thread-safe: on failure, error is the sentence
// to log, naming the file and saying whether it could not be read or why it could not be decoded.
bool decodeFile(const std::string& path, Decoded& out, std::string& error);
// How hard a PNG encode works: Small is libpng's choice (zlib's default level, adaptive row
// filters); Fast is for pictures taken in bulk (zlib's quickest level, rows unfiltered), about four
// times quicker and half as large again on flat art. Both decode to the same pixels.
enum class PngEffort { Small, Fast };
// Encodes once, straight from the RGBA rows (their alpha bytes skipped when withAlpha is false).
bool encodePng(const unsigned char* rgba, int width, int height, bool withAlpha, std::vector<unsigned char>& out,
               std::string& error, PngEffort effort = PngEffort::Small);
bool encodeJpeg(const unsigned char* rgba, int width, int height, int quality, std::vector<unsigned char>& out,
                std::string& error);

}  // namespace eng::codec
