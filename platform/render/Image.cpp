#include "render/Image.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "core/Log.h"
#include "render/detail/ImageCodecs.h"
#include "render/detail/PixelMath.h"

namespace eng {
namespace {

bool writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Truncation matters when a shorter picture replaces a longer file: no old bytes are left at
    // the end.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool endsWithNoCase(const std::string& text, const std::string& ending) {
    // Must come first: with a shorter text, the subtraction below would step before its beginning.
    if (text.size() < ending.size()) return false;
    return std::equal(
        ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()), [](char a, char b) {
            // The casts are needed because tolower is undefined for negative char values, which
            // bytes above 127 can be.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

// Encoding failures were logged already; only the write is reported here.
bool saveEncoded(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return false;
    if (writeWholeFile(path, bytes)) return true;
    logError("Image: cannot write \"%s\"", path.c_str());
    return false;
}

}  // namespace

Image* Image::createWithImageFile(const std::string& path) { return eng::create<Image>(path); }

Image* Image::createWithImageData(const unsigned char* data, size_t size) { return eng::create<Image>(data, size); }

Image* Image::createWithRawData(const unsigned char* rgba, int width, int height) {
    return eng::create<Image>(rgba, width, height);
}

bool Image::initWithImageFile(const std::string& path) {
    codec::Decoded decoded;
    std::string error;
    const bool ok = codec::decodeFile(path, decoded, error);
    if (!ok) logError("Image: %s", error.c_str());
    return take(decoded, ok);
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    return initWithImageData(data, size, codec::DEFAULT_MAX_SIDE);
}

bool Image::initWithImageData(const unsigned char* data, size_t size, int maxSide) {
    std::string error = "no data";
    if (data && decodeFrom(data, size, error, maxSide)) return true;
    logError("Image: cannot decode %zu bytes: %s", size, error.c_str());
    return false;
}

bool Image::decodeFrom(const unsigned char* data, size_t size, std::string& error, int maxSide) {
    codec::Decoded decoded;
    // take() receives decoded by reference, so it sees the filled result although decode runs as
    // one of its arguments.
    return take(decoded, codec::decode(data, size, decoded, error, maxSide));
}

// On failure only overSide_ changes; an earlier picture in this object stays as it was. On success
// the pixels are moved out of decoded, not copied.
bool Image::take(codec::Decoded& decoded, bool decodedWell) {
    overSide_ = decoded.overSide;
    if (!decodedWell) return false;
    width_ = decoded.width;
    height_ = decoded.height;
    format_ = decoded.jpeg ? Format::JPEG : Format::PNG;
    pixels_ = std::move(decoded.rgba);
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (width < 0 || height < 0 || (!rgba && width * height > 0)) {
        logError("Image: bad raw picture %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = Format::Raw;
    pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

// The byte count must fit the size exactly, 24 for 2x3, or the result is null. The vector is taken
// by value, so a caller can move it in and avoid a copy.
Image* Image::newFromPremultiplied(std::vector<unsigned char> rgba, int width, int height) {
    if (rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    pixel::unpremultiply(rgba.data(), rgba.size() / 4);
    auto* image = new (std::nothrow) Image();
    if (!image) return nullptr;
    image->width_ = width;
    image->height_ = height;
    image->pixels_ = std::move(rgba);
    return image;
}

Image* Image::newFromPremultipliedRows(const unsigned char* rgba, int width, int height, bool turnRows) {
    if (!rgba || width <= 0 || height <= 0) return nullptr;
    auto* image = new (std::nothrow) Image();
    if (!image) return nullptr;
    image->width_ = width;
    image->height_ = height;
    // Row by row, each made straight while it is still in the cache; nothing is cleared first.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Reserved in full, so the inserts below do not reallocate and copy the rows already done.
    image->pixels_.reserve(rowBytes * height);
    for (int row = 0; row < height; ++row) {
        // With turnRows and a height of 3, target rows 0, 1 and 2 come from source rows 2, 1 and
        // 0.
        const unsigned char* from = rgba + static_cast<size_t>(turnRows ? height - 1 - row : row) * rowBytes;
        image->pixels_.insert(image->pixels_.end(), from, from + rowBytes);
        pixel::unpremultiply(image->pixels_.data() + static_cast<size_t>(row) * rowBytes, static_cast<size_t>(width));
    }
    return image;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B::TRANSPARENT_BLACK;
    // In a picture 10 wide, x 3 and y 2 give pixel 23, at byte 92.
    const unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::vector<unsigned char> Image::encodePNG(bool withAlpha) const {
    std::vector<unsigned char> bytes;
    std::string error;
    if (!codec::encodePng(pixels_.data(), width_, height_, withAlpha, bytes, error))
        logError("Image: cannot encode PNG: %s", error.c_str());
    return bytes;
}

std::vector<unsigned char> Image::encodeJPEG(int quality) const {
    std::vector<unsigned char> bytes;
    std::string error;
    if (!codec::encodeJpeg(pixels_.data(), width_, height_, quality, bytes, error))
        logError("Image: cannot encode JPEG: %s", error.c_str());
    return bytes;
}

bool Image::savePNG(const std::string& path, bool withAlpha) const { return saveEncoded(path, encodePNG(withAlpha)); }

bool Image::saveJPEG(const std::string& path, int quality) const { return saveEncoded(path, encodeJPEG(quality)); }

bool Image::saveToFile(const std::string& path, bool toRGB) const {
    if (endsWithNoCase(path, ".png")) return savePNG(path, !toRGB);
    if (endsWithNoCase(path, ".jpg") || endsWithNoCase(path, ".jpeg")) return saveJPEG(path);
    logError("Image: \"%s\" names neither a PNG nor a JPEG file", path.c_str());
    return false;
}

}  // namespace eng
