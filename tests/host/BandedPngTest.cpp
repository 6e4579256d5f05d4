#include <gtest/gtest.h>

#include <vector>

#include "BandedPng.h"
#include "render/Image.h"

namespace {

// Every pixel different from its neighbours, so that a band joined in the wrong place or a
// checksum combined wrongly shows in the decoded pixels or in the reader's refusal.
std::vector<unsigned char> pattern(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : i * 7 + i / 13);
    return rgba;
}

}  // namespace

TEST(BandedPng, AnyReaderSeesThePictureWhateverTheBands) {
    struct Case {
        int width, height;
        unsigned bands;
    };
    for (const Case& c : {Case{1, 1, 8}, Case{5, 3, 8}, Case{64, 40, 1}, Case{64, 40, 3}, Case{333, 257, 8}}) {
        const std::vector<unsigned char> rgba = pattern(c.width, c.height);
        std::vector<unsigned char> png;
        ASSERT_TRUE(host::encodeBandedPng(rgba.data(), c.width, c.height, c.bands, png)) << c.width << "x" << c.height;
        eng::RefPtr<eng::Image> decoded(eng::Image::createWithImageData(png.data(), png.size()));
        ASSERT_TRUE(decoded) << c.width << "x" << c.height << " in " << c.bands << " bands";
        ASSERT_EQ(decoded->getWidth(), c.width);
        ASSERT_EQ(decoded->getHeight(), c.height);
        EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), decoded->getData()))
            << c.width << "x" << c.height << " in " << c.bands << " bands";
    }
}

TEST(BandedPng, AnEmptyPictureIsRefused) {
    std::vector<unsigned char> png{1, 2, 3};
    const unsigned char pixel[4] = {1, 2, 3, 255};
    EXPECT_FALSE(host::encodeBandedPng(nullptr, 4, 4, 8, png));
    EXPECT_FALSE(host::encodeBandedPng(pixel, 0, 1, 8, png));
    EXPECT_FALSE(host::encodeBandedPng(pixel, 1, -1, 8, png));
    EXPECT_TRUE(png.empty());
}
