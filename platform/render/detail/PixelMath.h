#pragma once
// Byte arithmetic shared by the rasteriser and the texture loaders.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng::pixel {

// x * y / 255, rounded to nearest: exact for 0 and 255.
inline uint8_t mul255(unsigned x, unsigned y) {
    unsigned t = x * y + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// Two pixels of RGBA bytes as one word, and the mask of their alpha bytes: the opaque and the
// wholly clear runs, most of a picture, are passed over a word at a time.
inline uint64_t pixelPair(const unsigned char* rgba) {
    uint64_t word;
    std::memcpy(&word, rgba, sizeof word);
    return word;
}

inline uint64_t opaquePair() {
    static const uint64_t alphas = [] {
        const unsigned char bytes[8] = {0, 0, 0, 255, 0, 0, 0, 255};
        return pixelPair(bytes);
    }();
    return alphas;
}

inline void premultiplyPixel(unsigned char* rgba) {
    unsigned a = rgba[3];
    if (a == 255) return;
    rgba[0] = mul255(rgba[0], a);
    rgba[1] = mul255(rgba[1], a);
    rgba[2] = mul255(rgba[2], a);
}

// Runs perPixel over the pixels that need it: pairs both opaque or wholly clear are passed over.
template <class PerPixel>
inline void forMixedPixels(unsigned char* rgba, size_t pixels, PerPixel perPixel) {
    const uint64_t alphas = opaquePair();
    size_t i = 0;
    for (; i + 2 <= pixels; i += 2, rgba += 8) {
        const uint64_t word = pixelPair(rgba);
        if ((word & alphas) == alphas || word == 0) continue;
        perPixel(rgba);
        perPixel(rgba + 4);
    }
    if (i < pixels) perPixel(rgba);
}

inline void premultiply(unsigned char* rgba, size_t pixels) { forMixedPixels(rgba, pixels, premultiplyPixel); }

inline void unpremultiplyPixel(unsigned char* rgba) {
    unsigned a = rgba[3];
    if (a == 255) return;
    if (a == 0) {
        rgba[0] = rgba[1] = rgba[2] = 0;
        return;
    }
    for (int c = 0; c < 3; ++c) {
        unsigned v = (rgba[c] * 255u + a / 2) / a;
        rgba[c] = static_cast<unsigned char>(v > 255 ? 255 : v);
    }
}

inline void unpremultiply(unsigned char* rgba, size_t pixels) { forMixedPixels(rgba, pixels, unpremultiplyPixel); }

// cairo's image surfaces hold premultiplied native 0xAARRGGBB words; we keep R, G, B, A bytes.
inline std::vector<unsigned char> fromArgb32(const unsigned char* data, int width, int height, int stride) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* out = &rgba[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            out[0] = (row[x] >> 16) & 0xFF, out[1] = (row[x] >> 8) & 0xFF, out[2] = row[x] & 0xFF,
            out[3] = row[x] >> 24;
        }
    }
    return rgba;
}

}  // namespace eng::pixel
