// A 16-bit 5-6-5 texture from a picture: opaque, its colours cut to 5, 6 and 5 bits.
#include <gtest/gtest.h>

#include "eng.h"
#include "harness/Harness.h"

using namespace eng;

namespace {

TEST(Texture565, APictureLosesItsAlphaAndItsLowColourBits) {
    harness::setUp({960, 640});
    const unsigned char rgba[] = {255, 128, 7, 0, 10, 250, 200, 255};  // a see-through and an opaque pixel
    RefPtr<Image> image(Image::createWithRawData(rgba, 2, 1));
    Texture2D* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithImage(image.get(), Texture2D::PixelFormat::RGB565));
    texture->autorelease();
    EXPECT_EQ(texture->getPixelFormat(), Texture2D::PixelFormat::RGB565);
    EXPECT_EQ(texture->getContentSize(), (Size{2, 1}));
    const Color4B first = texture->getTexel(0, 0), second = texture->getTexel(1, 0);
    EXPECT_EQ(first.a, 255) << "alpha dropped";
    EXPECT_EQ(second.a, 255);
    // 5 bits of red, 6 of green, 5 of blue, widened back to 8 by the GL.
    EXPECT_EQ(first.r, 255);
    EXPECT_NEAR(first.g, 128, 3);
    EXPECT_EQ(first.b, 0) << "7 is below the smallest 5-bit step";
    EXPECT_NEAR(second.r, 8, 3);
    EXPECT_NEAR(second.g, 251, 3);
    EXPECT_NEAR(second.b, 206, 1);

    RefPtr<Texture2D> plain(Texture2D::createWithImage(image.get()));
    EXPECT_EQ(plain->getPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    EXPECT_EQ(plain->getTexel(0, 0).a, 0);
    harness::tearDown();
}

}  // namespace
