#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "render/detail/PixelMath.h"

namespace {

struct PixelCase {
    std::array<unsigned char, 4> straight, premultiplied;
};

// Pairs of pixels share a word: an opaque pixel beside a part-clear one, a clear pixel that
// still has colour, and an odd pixel at the end must each come out right.
const std::vector<PixelCase> kCases = {
    {{200, 100, 50, 255}, {200, 100, 50, 255}}, {{200, 100, 50, 128}, {100, 50, 25, 128}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}},               {{0, 0, 0, 0}, {0, 0, 0, 0}},
    {{255, 255, 255, 0}, {0, 0, 0, 0}},         {{255, 255, 255, 255}, {255, 255, 255, 255}},
    {{10, 20, 30, 255}, {10, 20, 30, 255}},     {{10, 20, 30, 255}, {10, 20, 30, 255}},
    {{255, 128, 1, 1}, {1, 1, 0, 1}},
};

std::vector<unsigned char> column(bool premultiplied) {
    std::vector<unsigned char> bytes;
    for (const PixelCase& c : kCases) {
        const auto& pixel = premultiplied ? c.premultiplied : c.straight;
        bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    }
    return bytes;
}

}  // namespace

TEST(PixelMath, PremultiplyTakesEachPixelByItsOwnAlpha) {
    std::vector<unsigned char> pixels = column(false);
    eng::pixel::premultiply(pixels.data(), kCases.size());
    EXPECT_EQ(pixels, column(true));
}

TEST(PixelMath, UnpremultiplyUndoesItWhereAlphaLeftTheColour) {
    std::vector<unsigned char> pixels = column(true);
    eng::pixel::unpremultiply(pixels.data(), kCases.size());
    for (size_t i = 0; i < kCases.size(); ++i) {
        const auto& straight = kCases[i].straight;
        const unsigned char* got = &pixels[i * 4];
        if (straight[3] == 0) {
            EXPECT_EQ((std::array<unsigned char, 4>{got[0], got[1], got[2], got[3]}),
                      (std::array<unsigned char, 4>{0, 0, 0, 0}))
                << "pixel " << i;
        } else if (straight[3] >= 128) {  // enough alpha to keep every colour level
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], straight[c], 1) << "pixel " << i << " channel " << c;
        }
    }
}
