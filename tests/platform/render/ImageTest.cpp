/*
 * Checks that pictures survive decoding and encoding: known fixture pixels, PNG and JPEG round
 * trips through memory and files, and the choice of format by file ending. The second half feeds
 * in broken, truncated and oversized input, which has to be refused with exactly one log line and
 * no pixels kept. Most round trips start from one generated pattern, and pixels are compared as
 * straight RGBA, top row first. Log checks take the line count before the call and measure its
 * growth, since the log is shared by everything that runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "TestPictures.h"
#include "core/Log.h"
#include "render/Image.h"
#include "render/detail/ImageCodecs.h"

using eng::Color4B;
using eng::Image;
using eng::RefPtr;

namespace {

using render_test::fixture;
using ImageTest = render_test::PoolTest;

// Fixture for the tests that write files. GoogleTest builds a new fixture object for each test, so
// each one gets its own ScratchDir member.
class ImageFiles : public ImageTest {
protected:
    std::string scratchPath(const std::string& name) const { return scratch_.path(name); }
    render_test::ScratchDir scratch_;
};

// A picture with every alpha class: opaque, half, transparent-but-coloured.
RefPtr<Image> patterned(int width, int height) {
    // Colours wrap at 256, as in red at x = 7: 259 becomes 3. Alpha follows (x + y) % 3, giving
    // 255, 128 and 0 in turn, so pixel (1, 0) is {37, 0, 11, 128}. Pixels with alpha 0 mostly keep
    // a colour, which a codec that premultiplied or blanked them would lose.
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<unsigned char>(x * 37);
            p[1] = static_cast<unsigned char>(y * 53);
            p[2] = static_cast<unsigned char>((x + y) * 11);
            p[3] = (x + y) % 3 == 0 ? 255 : (x + y) % 3 == 1 ? 128 : 0;
        }
    return RefPtr<Image>(Image::createWithRawData(rgba.data(), width, height));
}

// The start must be a count taken earlier from the same log; the subtraction is unsigned and would
// wrap if the log had shrunk since.
size_t logLinesFrom(size_t start) { return eng::LogCapture::lines().size() - start; }

struct PixelCase {
    const char* file;
    int x, y;
    Color4B expected;
};

}  // namespace

TEST_F(ImageTest, DecodesFixturesToStraightRgbaTopRowFirst) {
    const PixelCase cases[] = {
        {"grey_alpha_2x3.png", 0, 0, {255, 255, 255, 255}},  {"grey_alpha_2x3.png", 1, 0, {0, 0, 0, 255}},
        {"grey_alpha_2x3.png", 0, 1, {128, 128, 128, 128}},  // straight, not premultiplied
        {"grey_alpha_2x3.png", 1, 1, {0, 0, 0, 0}},          {"grey_alpha_2x3.png", 1, 2, {64, 64, 64, 255}},
        {"palette_red_top_2x2.png", 0, 0, {255, 0, 0, 255}}, {"palette_red_top_2x2.png", 1, 0, {255, 0, 0, 255}},
        {"palette_red_top_2x2.png", 1, 1, {0, 0, 255, 0}},
    };
    for (const PixelCase& c : cases) {
        RefPtr<Image> image(Image::createWithImageFile(fixture(c.file)));
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(image->getFileType(), Image::Format::PNG);
        EXPECT_EQ(image->getDataLen(), static_cast<size_t>(image->getWidth() * image->getHeight() * 4));
        // The (1, 1) palette case expects blue with alpha 0, so colour under full transparency has
        // to come through a palette as well.
        EXPECT_EQ(image->getPixel(c.x, c.y), c.expected) << c.file << " at " << c.x << "," << c.y;
    }
    RefPtr<Image> tall(Image::createWithImageFile(fixture("grey_alpha_2x3.png")));
    // Width and height are checked one by one because the length test above cannot tell them
    // apart: 2 x 3 and 3 x 2 both give 24 bytes.
    EXPECT_EQ(tall->getWidth(), 2);
    EXPECT_EQ(tall->getHeight(), 3);
}

TEST_F(ImageFiles, PngRoundTripKeepsEveryByteWithAlpha) {
    RefPtr<Image> original = patterned(7, 5);
    std::string path = scratchPath("round.png");
    ASSERT_TRUE(original->savePNG(path, true));
    RefPtr<Image> loaded(Image::createWithImageFile(path));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->getWidth(), 7);
    ASSERT_EQ(loaded->getHeight(), 5);
    // Raw bytes are compared, so colour hidden under alpha 0 counts as well as what can be seen.
    EXPECT_EQ(std::vector<unsigned char>(loaded->getData(), loaded->getData() + loaded->getDataLen()),
              std::vector<unsigned char>(original->getData(), original->getData() + original->getDataLen()));
}

TEST_F(ImageTest, PngWithoutAlphaKeepsColourAndMakesEveryPixelOpaque) {
    RefPtr<Image> original = patterned(4, 4);
    std::vector<unsigned char> bytes = original->encodePNG(false);
    RefPtr<Image> loaded(Image::createWithImageData(bytes.data(), bytes.size()));
    ASSERT_TRUE(loaded);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            Color4B want = original->getPixel(x, y);
            // Dropping alpha must not blend or blank the colour: pixel (2, 0) goes in as {74, 0,
            // 22, 0} and has to come back as {74, 0, 22, 255}.
            want.a = 255;
            EXPECT_EQ(loaded->getPixel(x, y), want) << x << "," << y;
        }
}

// Both encoder efforts, with and without alpha, decode to the very pixels they were given (alpha
// opaque when dropped), a picture too big for one write call included.
TEST_F(ImageTest, EveryPngEffortDecodesToThePixelsItWasGiven) {
    // Two sizes, alpha on and off and two efforts make eight runs. The wide picture holds 1386 *
    // 64 * 4 = 354816 bytes of pixels, so its encoder output can arrive in several pieces that
    // must be joined in order.
    for (auto [width, height] : {std::pair{4, 4}, std::pair{1386, 64}})
        for (bool withAlpha : {true, false})
            for (auto effort : {eng::codec::PngEffort::Small, eng::codec::PngEffort::Fast}) {
                RefPtr<Image> original = patterned(width, height);
                std::vector<unsigned char> bytes;
                std::string error;
                ASSERT_TRUE(eng::codec::encodePng(original->getData(), width, height, withAlpha, bytes, error, effort))
                    << error;
                eng::codec::Decoded decoded;
                ASSERT_TRUE(eng::codec::decodePng(bytes.data(), bytes.size(), decoded, error)) << error;
                std::vector<unsigned char> want(original->getData(), original->getData() + original->getDataLen());
                if (!withAlpha)
                    for (size_t i = 3; i < want.size(); i += 4) want[i] = 255;
                EXPECT_EQ(decoded.width, width);
                EXPECT_EQ(decoded.height, height);
                // Compared inside EXPECT_TRUE so that a failure prints the short message below and
                // not the contents of both vectors.
                EXPECT_TRUE(decoded.rgba == want)
                    << width << "x" << height << " alpha " << withAlpha << " effort " << int(effort);
            }
    // The output starts with stale bytes on purpose: a refused encode must empty it as well as
    // fill in the error, so a caller cannot mistake old content for a picture.
    std::vector<unsigned char> bytes{1, 2, 3};
    std::string error;
    EXPECT_FALSE(eng::codec::encodePng(nullptr, 0, 0, true, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(error.empty());
}

TEST_F(ImageFiles, JpegRoundTripIsCloseOpaqueAndUpright) {
    // Flat 8x8 blocks survive JPEG nearly unchanged: red on top, blue below.
    std::vector<unsigned char> rgba(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            unsigned char* p = &rgba[(y * 16 + x) * 4];
            // Red and blue trade places at row 8, on a block edge. The halves differ by 210 in
            // both channels, so the tolerance of 12 below allows for JPEG's loss, yet a flipped
            // picture or swapped channels would still fail.
            p[0] = y < 8 ? 220 : 10;
            p[1] = 30;
            p[2] = y < 8 ? 10 : 220;
            p[3] = 77;  // dropped: JPEG has no alpha
        }
    RefPtr<Image> original(Image::createWithRawData(rgba.data(), 16, 16));
    std::string path = scratchPath("round.jpg");
    ASSERT_TRUE(original->saveToFile(path, true));
    RefPtr<Image> loaded(Image::createWithImageFile(path));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getFileType(), Image::Format::JPEG);
    EXPECT_FALSE(loaded->hasAlpha());
    ASSERT_EQ(loaded->getWidth(), 16);
    ASSERT_EQ(loaded->getHeight(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Color4B got = loaded->getPixel(x, y), want = original->getPixel(x, y);
            EXPECT_NEAR(got.r, want.r, 12) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 12) << x << "," << y;
            EXPECT_NEAR(got.b, want.b, 12) << x << "," << y;
            EXPECT_EQ(got.a, 255);
        }
}

TEST_F(ImageFiles, SaveToFileChoosesTheFormatByEnding) {
    RefPtr<Image> original = patterned(3, 3);
    // The upper-case ending shows that case does not matter, and .jpeg is taken as well as .jpg.
    // The flag here is not that of encodePNG: false passed to saveToFile keeps the alpha, while
    // false passed to encodePNG drops it.
    std::string png = scratchPath("by_ending.PNG"), jpg = scratchPath("by_ending.jpeg");
    ASSERT_TRUE(original->saveToFile(png, false));
    ASSERT_TRUE(original->saveToFile(jpg, false));
    RefPtr<Image> a(Image::createWithImageFile(png)), b(Image::createWithImageFile(jpg));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getFileType(), Image::Format::PNG);
    EXPECT_EQ(a->getPixel(1, 0), original->getPixel(1, 0));  // alpha 128 kept
    EXPECT_EQ(b->getFileType(), Image::Format::JPEG);

    size_t start = eng::LogCapture::lines().size();
    // An ending that names neither format is refused with a log line instead of falling back to a
    // default.
    EXPECT_FALSE(original->saveToFile(scratchPath("picture.bmp"), false));
    EXPECT_EQ(logLinesFrom(start), 1u);
}

TEST_F(ImageFiles, MissingOrBrokenPictureGivesNullAndOneLogLine) {
    // Cut inside the scan data: libjpeg alone would pad it with grey and call it fine.
    std::vector<unsigned char> jpeg = patterned(64, 64)->encodeJPEG(90);
    std::string cutJpeg = scratchPath("cut.jpg");
    {
        // The inner block closes the stream, which flushes the bytes to disk before the loop reads
        // the file. Without it the decoder could see an even shorter file than intended.
        std::ofstream out(cutJpeg, std::ios::binary);
        out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size() * 3 / 4));
    }
    const std::string paths[] = {fixture("no_such_picture.png"), fixture("broken.png"), fixture("not_a_picture.png"),
                                 cutJpeg, ""};
    for (const std::string& path : paths) {
        size_t start = eng::LogCapture::lines().size();
        EXPECT_EQ(Image::createWithImageFile(path), nullptr) << path;
        // Asserted so that back() on the next line is the entry this very call wrote. That entry
        // has to name the path, or the log would not tell which picture failed.
        ASSERT_EQ(logLinesFrom(start), 1u) << path;
        EXPECT_NE(eng::LogCapture::lines().back().text.find(path), std::string::npos);
    }
}

TEST_F(ImageTest, BrokenBytesGiveNullAndOneLogLine) {
    std::vector<unsigned char> png = patterned(5, 5)->encodePNG(true);
    std::vector<unsigned char> jpeg = patterned(16, 16)->encodeJPEG(90);
    // In order: no bytes at all, a signature of neither codec, a PNG cut inside its header chunk
    // (the 8-byte signature and 25-byte IHDR chunk need 33 bytes, 30 are given), and a JPEG cut
    // before its scan data.
    const std::vector<unsigned char> inputs[] = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        std::vector<unsigned char>(png.begin(), png.begin() + 30),
        std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + 20),
    };
    for (const auto& bytes : inputs) {
        size_t start = eng::LogCapture::lines().size();
        EXPECT_EQ(Image::createWithImageData(bytes.data(), bytes.size()), nullptr) << bytes.size();
        EXPECT_EQ(logLinesFrom(start), 1u) << bytes.size();
    }
}

TEST_F(ImageTest, HeadersAskingForMoreThanThePixelLimitAreRefusedWithinTheSideLimit) {
    const std::vector<unsigned char> png = patterned(2, 2)->encodePNG(true), jpeg = patterned(8, 8)->encodeJPEG();
    using test_pictures::jpegClaiming, test_pictures::pngClaiming;
    struct Case {
        std::vector<unsigned char> bytes;
        const char* size;
    };
    // Each size multiplies to more than 8192 * 8192 = 67108864 pixels. 16384 x 4097 is 67125248, a
    // single row of 16384 over. The uneven sizes also catch swapped sides in the message, a real
    // risk as JPEG stores height before width.
    const Case cases[] = {
        {pngClaiming(png, 12000, 12000), "12000x12000"},
        {pngClaiming(png, 16384, 4097), "16384x4097"},
        {jpegClaiming(jpeg, 12000, 12000), "12000x12000"},
        {jpegClaiming(jpeg, 4097, 16384), "4097x16384"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // An Image object is used instead of createWithImageData, which returns just null on
        // failure; here the flag and the data length must still be readable after the refusal.
        Image image;
        const size_t before = eng::LogCapture::lines().size();
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(image.isOverSideLimit());
        EXPECT_EQ(image.getDataLen(), 0u);
        ASSERT_EQ(logLinesFrom(before), 1u);
        EXPECT_NE(eng::LogCapture::lines().back().text.find(std::string("too large (") + c.size + ")"),
                  std::string::npos)
            << eng::LogCapture::lines().back().text;
    }
    // The limit itself is a picture's worth: a square of 8192 is still let through to its pixels.
    EXPECT_TRUE(eng::codec::sizeAllowed(8192, 8192, eng::codec::DEFAULT_MAX_SIDE));
    // One more row, 67117056 pixels, is past the limit, which is therefore inclusive.
    EXPECT_FALSE(eng::codec::sizeAllowed(8192, 8193, eng::codec::DEFAULT_MAX_SIDE));
}

TEST_F(ImageTest, SideLimitFromTheCallerRefusesLargerPicturesOfEitherCodec) {
    RefPtr<Image> picture = patterned(40, 30);
    const std::vector<unsigned char> png = picture->encodePNG(true);
    const std::vector<unsigned char> jpeg = picture->encodeJPEG();
    struct Case {
        const std::vector<unsigned char>* bytes;
        int maxSide;
        bool decodes;
    };
    // The picture is 40 x 30. A limit equal to the longer side passes and one less refuses. At 30
    // the height would fit but the width does not, so the longer side decides. Zero refuses the
    // picture and does not mean "no limit".
    const Case cases[] = {
        {&png, 40, true}, {&png, 39, false}, {&png, 30, false}, {&jpeg, 40, true}, {&jpeg, 39, false}, {&png, 0, false},
    };
    for (const Case& c : cases) {
        Image image;
        const size_t before = eng::LogCapture::lines().size();
        // The limit is passed per call and the Image is new for each case, so a flag raised by one
        // refusal cannot leak into the next case.
        EXPECT_EQ(image.initWithImageData(c.bytes->data(), c.bytes->size(), c.maxSide), c.decodes) << c.maxSide;
        if (c.decodes) {
            EXPECT_FALSE(image.isOverSideLimit());
            EXPECT_EQ(image.getWidth(), 40);
            EXPECT_EQ(image.getHeight(), 30);
        } else {
            EXPECT_EQ(image.getDataLen(), 0u);  // refused before any pixel was kept
            // The flag lets a caller tell a picture that is too large from one that is broken,
            // which the false result alone does not show.
            EXPECT_TRUE(image.isOverSideLimit());
            EXPECT_EQ(logLinesFrom(before), 1u);
            EXPECT_NE(eng::LogCapture::lines().back().text.find("too large"), std::string::npos);
        }
    }
}
