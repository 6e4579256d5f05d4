#pragma once
// Pictures for tests: plain or drawn ones written into the writable folder, and encoded ones whose
// header claims another size than their pixels have.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "eng.h"
#include "render/Image.h"

namespace test_pictures {

// A picture in the writable folder whose pixel at (x, row from the top) is colourAt(x, row); its
// full path.
template <class ColourAt, class = std::enable_if_t<std::is_invocable_r_v<eng::Color4B, ColourAt, int, int>>>
std::string writePicture(const std::string& name, int width, int height, ColourAt colourAt) {
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<size_t>(width * height) * 4);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = colourAt(x, row);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    eng::RefPtr<eng::Image> image(eng::Image::createWithRawData(rgba.data(), width, height));
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
    EXPECT_TRUE(image->savePNG(path, true)) << path;
    return path;
}

// A plain picture of one colour in the writable folder; its full path.
inline std::string writePicture(const std::string& name, int width, int height,
                                eng::Color4B colour = {200, 80, 40, 255}) {
    return writePicture(name, width, height, [colour](int, int) { return colour; });
}

namespace detail {

inline void putBigEndian(std::vector<unsigned char>& bytes, size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * (width - 1 - i)));
}

inline uint32_t crc32(const unsigned char* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace detail

// A PNG whose header claims another size (its pixels do not match: only the header is read).
inline std::vector<unsigned char> pngClaiming(std::vector<unsigned char> png, uint32_t width, uint32_t height) {
    // After the 8-byte signature: the IHDR chunk's length (4), type (4), width, height, ..., CRC.
    detail::putBigEndian(png, 16, width, 4);
    detail::putBigEndian(png, 20, height, 4);
    detail::putBigEndian(png, 29, detail::crc32(&png[12], 17), 4);
    return png;
}

// A baseline JPEG whose frame header claims another size.
inline std::vector<unsigned char> jpegClaiming(std::vector<unsigned char> jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            detail::putBigEndian(jpeg, i + 5, height, 2);
            detail::putBigEndian(jpeg, i + 7, width, 2);
            break;
        }
    return jpeg;
}

}  // namespace test_pictures
