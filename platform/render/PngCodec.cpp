#include "render/ImageCodecs.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace eng::codec {
bool isPng(const unsigned char* data, size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

bool decodePng(const unsigned char* data, size_t size, Decoded& out, std::string& error, int maxSide) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = image.message;
        return false;
    }
    const auto limit = static_cast<png_uint_32>(std::max(maxSide, 0));
    if (image.width > limit || image.height > limit) {
        error = "picture too large (" + std::to_string(image.width) + "x" + std::to_string(image.height) + ")";
        png_image_free(&image);
        out.overSide = true;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;  // 8-bit sRGB, straight alpha
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool encodePng(const unsigned char* rgba, int width, int height, bool withAlpha, std::vector<unsigned char>& out,
               std::string& error) {
    std::vector<unsigned char> rgb;
    const unsigned char* pixels = rgba;
    if (!withAlpha) {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
            std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
        pixels = rgb.data();
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t length = 0;
    if (!png_image_write_get_memory_size(image, length, 0, pixels, 0, nullptr)) {
        error = image.message;
        return false;
    }
    out.resize(length);
    if (!png_image_write_to_memory(&image, out.data(), &length, 0, pixels, 0, nullptr)) {
        error = image.message;
        out.clear();
        return false;
    }
    out.resize(length);
    return true;
}

}  // namespace eng::codec
