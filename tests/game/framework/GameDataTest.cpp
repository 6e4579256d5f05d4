// Game-progress statics, the decoration registry and the colour-space conversion.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "common/PXImageColorSpace.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "render/Image.h"

namespace {

// Checks the static game progress, the registry of decoration nodes and the hue, saturation and
// brightness conversion. The progress values are shared by the whole process, so these tests need
// them at their launch values when they begin. The registry tests watch reference counts, and
// drain the autorelease pool first so that the counts show just the test's and the registry's
// holds. The conversion tests work on one-pixel images and compare the resulting colour.
class GameData : public GameTest {};

TEST_F(GameData, StartValuesAndSetters) {
    EXPECT_FALSE(meadowFoodData::getIsDone());
    // This flag starts as true, unlike getIsDone(), so the test has to set it to false to see a
    // change.
    EXPECT_TRUE(meadowFoodData::getIsPotato());
    EXPECT_EQ(meadowFoodData::getSelectGameName(), "");
    meadowFoodData::setIsPotato(false);
    meadowFoodData::setSelectGameName("cola");
    meadowFoodData::setIsDone(true);
    EXPECT_FALSE(meadowFoodData::getIsPotato());
    EXPECT_EQ(meadowFoodData::getSelectGameName(), "cola");
    EXPECT_TRUE(meadowFoodData::getIsDone());
}

// A fresh launch brings every member back to its launch value and lets the decorations go.
TEST_F(GameData, AFreshLaunchStartsTheStoryOver) {
    eng::RefPtr<eng::Node> kept(eng::Node::create());
    // Drops the reference create() left to the pool, so kept holds the single one. addDecoration()
    // raises the count to 2, and the launch must bring it back to 1.
    eng::AutoreleasePool::drain();
    meadowFoodData::setIsDone(true);
    meadowFoodData::setIsPotato(false);
    meadowFoodData::setSelectGameName("cola");
    meadowFoodData::setIsPushFarm(true);
    meadowFoodData::setCarrotIndex(4);
    meadowFoodData::setSelectUnicornName("sparkle");
    meadowFoodData::pushDoneGame(3);
    meadowFoodData::pushDec("star");
    meadowFoodData::addDecoration("cream", kept.get());
    eng::freshLaunch();
    EXPECT_FALSE(meadowFoodData::getIsDone());
    EXPECT_TRUE(meadowFoodData::getIsPotato());
    EXPECT_EQ(meadowFoodData::getSelectGameName(), "");
    EXPECT_FALSE(meadowFoodData::getIsPushFarm());
    EXPECT_EQ(meadowFoodData::getCarrotIndex(), 0);
    EXPECT_EQ(meadowFoodData::getSelectUnicornName(), "");
    EXPECT_TRUE(meadowFoodData::getVectorDoneGame().empty());
    EXPECT_TRUE(meadowFoodData::getVectorDec().empty());
    EXPECT_TRUE(meadowFoodData::getDecoration("cream").empty());
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

// A second push of "star" changes nothing and the name keeps its first place, so four pushes give
// three names. Erasing an absent name is harmless.
TEST_F(GameData, DecorationNamesAreKeptOnceInOrder) {
    meadowFoodData::pushDec("star");
    meadowFoodData::pushDec("heart");
    meadowFoodData::pushDec("star");
    meadowFoodData::pushDec("moon");
    EXPECT_EQ(meadowFoodData::getVectorDec(), (std::vector<std::string>{"star", "heart", "moon"}));
    meadowFoodData::eareDec("heart");
    meadowFoodData::eareDec("absent");
    EXPECT_EQ(meadowFoodData::getVectorDec(), (std::vector<std::string>{"star", "moon"}));
    EXPECT_TRUE(meadowFoodData::isInDec("moon"));
    EXPECT_FALSE(meadowFoodData::isInDec("heart"));
}

TEST_F(GameData, DecorationRegistryHoldsOneReferencePerNode) {
    eng::RefPtr<eng::Node> a(eng::Node::create()), b(eng::Node::create());
    eng::AutoreleasePool::drain();
    meadowFoodData::addDecoration("cream", a.get());
    meadowFoodData::addDecoration("cream", b.get());
    EXPECT_EQ(a->getReferenceCount(), 2u);
    // The list holds plain pointers in the order of adding. They stay usable after the erase below
    // because a and b hold references of their own.
    auto nodes = meadowFoodData::getDecoration("cream");
    EXPECT_EQ(nodes, (std::vector<eng::Node*>{a.get(), b.get()}));
    EXPECT_EQ(a->getReferenceCount(), 2u);  // handed back without an extra reference
    EXPECT_TRUE(meadowFoodData::getDecoration("never").empty());
    meadowFoodData::eraseDecoration("cream");
    EXPECT_EQ(a->getReferenceCount(), 1u);
    // Two categories are filled so that the clear is seen to release the nodes of both, not just
    // of one.
    meadowFoodData::addDecoration("x", a.get());
    meadowFoodData::addDecoration("y", b.get());
    meadowFoodData::clearDecoration();
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    EXPECT_TRUE(meadowFoodData::getDecoration("x").empty());
}

TEST_F(GameData, CountersAndDoneGames) {
    meadowFoodData::setCarrotIndex(3);
    // Playing the background music also moves the carrot index on by one, here from 3 to 4.
    meadowFoodData::playBgMusic();
    EXPECT_EQ(meadowFoodData::getCarrotIndex(), 4);
    meadowFoodData::pushDoneGame(2);
    meadowFoodData::pushDoneGame(5);
    EXPECT_EQ(meadowFoodData::getVectorDoneGame(), (std::vector<int>{2, 5}));
}

eng::RefPtr<eng::Image> onePixel(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    const unsigned char rgba[4] = {r, g, b, a};
    return eng::RefPtr<eng::Image>(eng::Image::createWithRawData(rgba, 1, 1));
}

// A null result becomes transparent black, which no row of the table expects, so a failed
// conversion shows as a wrong colour instead of a crash.
eng::Color4B convert(eng::Image* image, int h, int s, int b) {
    eng::Image* out = PXImageColorSpace::imageWithHSB(image, h, s, b);
    return out ? out->getPixel(0, 0) : eng::Color4B{0, 0, 0, 0};
}

// With all three changes at zero the very same pointer comes back, not a copy, so a caller must
// not treat the result as a separate image.
TEST(ColorSpace, NoChangeReturnsTheSameImage) {
    auto image = onePixel(10, 20, 30, 255);
    EXPECT_EQ(PXImageColorSpace::imageWithHSB(image.get(), 0, 0, 0), image.get());
}

TEST(ColorSpace, PixelsByRule) {
    struct Case {
        eng::Color4B in;
        int h, s, b;
        eng::Color4B out;
    };
    // Hue is a shift in degrees: red at 0 plus 120 is green, plus 240 is blue. Full desaturation
    // gives the middle of the largest and smallest channel, (200 + 50) / 2 = 125, not the mean of
    // the three channels.
    const Case cases[] = {
        {{200, 0, 0, 255}, 120, 0, 0, {0, 200, 0, 255}},           // red turns green
        {{200, 0, 0, 255}, 240, 0, 0, {0, 0, 200, 255}},           // and blue
        {{128, 128, 128, 255}, 90, 100, 0, {128, 128, 128, 255}},  // grey ignores hue and saturation
        {{128, 128, 128, 255}, 0, 0, 50, {191, 191, 191, 255}},    // but follows brightness
        {{100, 100, 100, 255}, 0, 0, -50, {51, 51, 51, 255}},
        {{0, 0, 0, 255}, 0, 0, 100, {0, 0, 0, 255}},              // black stays black
        {{40, 50, 60, 0}, 90, 50, 50, {40, 50, 60, 0}},           // transparent pixels are untouched
        {{200, 100, 50, 255}, 0, -100, 0, {125, 125, 125, 255}},  // full desaturation to the lightness
    };
    for (const auto& c : cases) {
        auto image = onePixel(c.in.r, c.in.g, c.in.b, c.in.a);
        const eng::Color4B got = convert(image.get(), c.h, c.s, c.b);
        EXPECT_EQ(got, c.out) << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b) << " hsb " << c.h << "," << c.s
                              << "," << c.b << " gave " << int(got.r) << "," << int(got.g) << "," << int(got.b);
        EXPECT_EQ(image->getPixel(0, 0), c.in);  // the given image is unchanged
    }
    // There is no fixture here, so the images the loop left in the autorelease pool are let go by
    // hand.
    eng::AutoreleasePool::drain();
}

TEST(ColorSpace, ImageWithoutPixelsGivesNothing) {
    eng::RefPtr<eng::Image> empty(new eng::Image());
    // new starts the count at one and the RefPtr adds another; giving up the first leaves the
    // RefPtr as sole owner, and without this line the image would leak.
    empty->release();
    // The hue must differ from zero here, as a call with no change hands back the given image.
    EXPECT_EQ(PXImageColorSpace::imageWithHSB(empty.get(), 10, 0, 0), nullptr);
}

}  // namespace
