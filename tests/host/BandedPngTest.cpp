/*
 * Encodes generated pictures with host::encodeBandedPng and reads them back through eng::Image, so
 * the joined bands are judged by a decoder and not by the encoder's own idea of the format. Size
 * and pixels must both match. A second test covers the input that the encoder turns down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BandedPng.h"
#include "render/Image.h"

namespace {

// Every pixel different from its neighbours, so that a band joined in the wrong place or a
// checksum combined wrongly shows in the decoded pixels or in the reader's refusal.
std::vector<unsigned char> pattern(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    // Alpha is fixed at 255 because the encoder is given only RGB, and the decoded RGBA is
    // compared with this buffer byte for byte.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : i * 7 + i / 13);
    return rgba;
}

}  // namespace

TEST(BandedPng, AnyReaderSeesThePictureWhateverTheBands) {
    struct Case {
        int width, height;
        unsigned bands;
    };
    // The sizes cover more bands than rows (1 and 3 rows for 8 bands), a single band, and rows
    // that do not divide evenly, such as 257 = 8 * 32 + 1.
    for (const Case& c : {Case{1, 1, 8}, Case{5, 3, 8}, Case{64, 40, 1}, Case{64, 40, 3}, Case{333, 257, 8}}) {
        const std::vector<unsigned char> rgba = pattern(c.width, c.height);
        std::vector<unsigned char> png;
        auto rowAt = [&](int y, unsigned char* rgb) {
            const unsigned char* in = &rgba[static_cast<size_t>(y) * c.width * 4];
            for (int x = 0; x < c.width; ++x, in += 4, rgb += 3) rgb[0] = in[0], rgb[1] = in[1], rgb[2] = in[2];
        };
        ASSERT_TRUE(host::encodeBandedPng(c.width, c.height, c.bands, rowAt, png)) << c.width << "x" << c.height;
        eng::RefPtr<eng::Image> decoded(eng::Image::createWithImageData(png.data(), png.size()));
        ASSERT_TRUE(decoded) << c.width << "x" << c.height << " in " << c.bands << " bands";
        ASSERT_EQ(decoded->getWidth(), c.width);
        ASSERT_EQ(decoded->getHeight(), c.height);
        EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), decoded->getData()))
            << c.width << "x" << c.height << " in " << c.bands << " bands";
    }
}

TEST(BandedPng, AnEmptyPictureIsRefused) {
    // Filled beforehand, so that the last check shows the refusals emptied the buffer.
    std::vector<unsigned char> png{1, 2, 3};
    auto grey = [](int, unsigned char* rgb) { rgb[0] = rgb[1] = rgb[2] = 40; };
    EXPECT_FALSE(host::encodeBandedPng(4, 4, 8, nullptr, png));
    EXPECT_FALSE(host::encodeBandedPng(0, 1, 8, grey, png));
    EXPECT_FALSE(host::encodeBandedPng(1, -1, 8, grey, png));
    EXPECT_TRUE(png.empty());
}
