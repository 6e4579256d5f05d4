// The colouring book: region patterns built from line art (at once or on a worker thread), the
// region fill, and taps that colour a region, read back from the GL renderer.
#include <thread>

#include "KitTest.h"
#include "PaintingPictures.h"
#include "RowName.h"
#include "kit/coloring/ColoringLineFrameNode.h"
#include "kit/scribble/ScribbleUtil.h"

using namespace kit_test;
using namespace painting_test;
using eng::Vec2;

namespace {

// Line art goes through a pattern, which gives each closed region its own palette colour, and a
// tap on a page then paints the region under it. The tests start the fill directly, on a worker,
// or through a page, then compare single pixels or the whole canvas as rows of letters. A finished
// fill is handed back on a later frame, so a page must run that frame before it is tapped. The
// three colours here are palette entries 0, 1 and 2, which the line art's regions take from left
// to right.
const eng::Color4B kRegion1{10, 10, 10, 255}, kRegion2{15, 10, 10, 255}, kRegion3{20, 10, 10, 255};

// Waits, frame by frame, for fills on worker threads and their hand-backs.
void settleFills() {
    // The loop runs no frames, so a hand-back can arrive only in the two frames after it. It gives
    // up after 2000 sleeps of 2 ms, at least four seconds, so a stuck fill cannot hang the whole
    // run.
    for (int i = 0; i < 2000 && Pattern::fillsInFlight() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    h::frames(2);
}

class ColoringTest : public KitTest {
protected:
    void TearDown() override {
        // This must come before the base teardown: it still runs frames, and no worker should be
        // filling once the screen goes.
        settleFills();
        KitTest::TearDown();
    }
    std::string lineArt() { return writeLetters("lineart.png", kLineArt); }
    // A page with its lower-left corner at (200, 200): pixel (x, row from the top) is at this point.
    static Vec2 pagePoint(int x, int row) { return {200 + x + 0.5f, 200 + 4 - row + 0.5f}; }
};

struct Recorder : PatternLoadingDelegate {
    void loadPercent(Pattern*, float percent) override { percents.push_back(percent); }
    void loadEnded(Pattern*) override {
        ++ended;
        thread = std::this_thread::get_id();
    }
    std::vector<float> percents;
    int ended = 0;
    std::thread::id thread;
};

TEST_F(ColoringTest, ThePaletteRunsRedFastestFromTenToTwoHundredFifty) {
    const struct {
        int index;
        eng::Color4B colour;
    } cases[] = {
        {0, {10, 10, 10, 255}},  {1, {15, 10, 10, 255}},       {48, {250, 10, 10, 255}},
        {49, {10, 15, 10, 255}}, {49 * 49, {10, 10, 15, 255}}, {Pattern::PALETTE_SIZE - 1, {250, 250, 250, 255}},
    };
    // Each channel has 49 levels, from 10 to 250 in steps of 5, so the index works like a number
    // in base 49 with red as the lowest digit. Index 48 is red 250, 49 sets red back to 10 and
    // moves green to 15, and 49 * 49 moves blue. All levels together make 49 * 49 * 49 = 117649
    // colours.
    for (const auto& c : cases) EXPECT_EQ(Pattern::paletteColor(c.index), c.colour) << c.index;
    EXPECT_EQ(Pattern::PALETTE_SIZE, 117649);
}

TEST_F(ColoringTest, EachClosedRegionGetsTheNextPaletteColourInScanOrder) {
    Pattern* pattern = Pattern::create(lineArt());
    ASSERT_NE(pattern, nullptr);
    screen->addChild(pattern);
    Recorder recorder;
    pattern->setDelegate(&recorder);
    pattern->fillPattern();
    EXPECT_TRUE(h::logged("pre fill number 3"));
    EXPECT_EQ(recorder.ended, 0) << "the hand-back comes on the next frame";
    h::frames(1);
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_TRUE(pattern->isLoaded());
    EXPECT_EQ(pattern->getPixelColor(1, 1), kRegion1);
    EXPECT_EQ(pattern->getPixelColor(6, 3), kRegion2);
    EXPECT_EQ(pattern->getPixelColor(10, 2), kRegion3);
    // This clear pixel touches region 1 only at a corner, through (1, 1), so it also shows that a
    // fill does not spread diagonally.
    EXPECT_EQ(pattern->getPixelColor(0, 0), (eng::Color4B{0, 0, 0, 0})) << "row 0 and column 0 seed nothing";
    EXPECT_EQ(pattern->getPixelColor(3, 2), (eng::Color4B{0, 0, 0, 255}));
    // The sprite shows the regions once the pixels are back in its texture.
    eng::Image* shown = ScribbleUtil::getInstance()->getImage(pattern->getSprite());
    EXPECT_EQ(shown->getPixel(5, 2), kRegion2);
    shown->release();
    // The recorder lives on the stack, while the pattern stays on the screen until teardown, which
    // runs more frames. Clearing the delegate keeps the pattern from holding a dead pointer.
    pattern->setDelegate(nullptr);
}

TEST_F(ColoringTest, TheRegionFillStaysInsideItsBoundaryAndAlwaysEnds) {
    BoundaryFillNode* node = BoundaryFillNode::create(lineArt());
    node->setPosition(200, 200);
    screen->addChild(node);
    EXPECT_TRUE(h::logged("Size 12.000000 5.000000"));
    const eng::Color4B red{255, 0, 0, 255};
    node->fill(red, pagePoint(5, 2));
    node->fill(red, pagePoint(5, 2));  // already that colour: counts as filled
    node->fill(red, {100, 100});       // outside the picture: nothing
    // All 60 pixels are checked, not just the filled ones, so a leak through a line or a missed
    // corner of the 3 x 3 region shows up.
    for (int x = 0; x < 12; ++x)
        for (int row = 0; row < 5; ++row) {
            const bool inRegion2 = x >= 4 && x <= 6 && row >= 1 && row <= 3;
            EXPECT_EQ(node->getPixelColor(x, row) == red, inRegion2) << x << "," << row;
        }
}

TEST_F(ColoringTest, RegionsPastThePaletteStayUnfilledWithALogLine) {
    // One clear pixel at every odd column and row, each shut in by black: 344 x 344 regions.
    const int side = 689;
    Pattern* pattern = Pattern::create(writePicture("many.png", side, side, [](int x, int row) -> eng::Color4B {
        return x % 2 == 1 && row % 2 == 1 ? eng::Color4B{0, 0, 0, 0} : eng::Color4B{0, 0, 0, 255};
    }));
    screen->addChild(pattern);
    pattern->fillPattern();
    EXPECT_EQ(pattern->getFillNumber(), Pattern::PALETTE_SIZE);
    EXPECT_TRUE(h::logged("more regions than the palette"));
    EXPECT_EQ(pattern->getPixelColor(side - 2, side - 2).a, 0) << "the last region is left";
    EXPECT_EQ(pattern->getPixelColor(1, 1), kRegion1);
    h::frames(1);
}

TEST_F(ColoringTest, AFillOnAWorkerHandsBackOnTheMainThread) {
    Pattern* pattern = Pattern::create(lineArt());
    screen->addChild(pattern);
    Recorder recorder;
    pattern->setDelegate(&recorder);
    pattern->fillPatternAsync();
    settleFills();
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_EQ(recorder.thread, std::this_thread::get_id());
    EXPECT_EQ(pattern->getPixelColor(9, 1), kRegion3);
    ASSERT_FALSE(recorder.percents.empty());
    EXPECT_FLOAT_EQ(recorder.percents.back(), 1.0f);
    pattern->setDelegate(nullptr);
}

TEST_F(ColoringTest, APageReleasedWhileItsPatternFillsIsNotCalledBack) {
    // A large picture keeps the worker busy while the page goes.
    const std::string path = writePicture("big.png", 400, 400, [](int x, int row) -> eng::Color4B {
        // Lines fall on 0, 7, 14 and so on up to 399, the last column and row, so they shut in 57
        // x 57 = 3249 cells. The log line checked below counts these.
        return x % 7 == 0 || row % 7 == 0 ? eng::Color4B{0, 0, 0, 255} : eng::Color4B{0, 0, 0, 0};
    });
    ColoringLineFrameNode* page = ColoringLineFrameNode::create(path, true);
    ASSERT_NE(page, nullptr);
    screen->addChild(page);
    page->removeFromParent();  // the last reference: the page goes mid-fill
    settleFills();
    EXPECT_EQ(Pattern::fillsInFlight(), 0);
    EXPECT_TRUE(h::logged("pre fill number 3249")) << "the worker finished its fill for nobody";
}

class ColoringPageTest : public ColoringTest {
protected:
    // Builds a page whose lower-left corner matches pagePoint, and returns it only once the
    // pattern is ready for taps.
    ColoringLineFrameTouchNode* page() {
        ColoringLineFrameTouchNode* node = ColoringLineFrameTouchNode::create(lineArt());
        node->setPosition(200, 200);
        screen->addChild(node);
        h::frames(1);  // the pattern's hand-back
        return node;
    }
    static char at(ColoringNode* node, int x, int row) { return letterOf(pixelOf(node->getCanvas(), x, row)); }
};

TEST_F(ColoringPageTest, ATapColoursItsRegionOnceAndAnotherRegionNext) {
    ColoringLineFrameTouchNode* node = page();
    node->setStartColor(colourOf('R'));
    node->setEndColor(colourOf('R'));
    h::tap(pagePoint(5, 2));
    EXPECT_EQ(lettersOf(node->getCanvas()),
              (Rows{"............", "....RRR.....", "....RRR.....", "....RRR.....", "............"}));
    // Only the start colour changes and the end colour is still red. Region 3 nevertheless comes
    // out pure green below, because the default colour model paints with the start colour alone.
    node->setStartColor(colourOf('G'));
    h::tap(pagePoint(4, 1));  // the same region: coloured once
    EXPECT_EQ(at(node, 5, 2), 'R');
    h::tap(pagePoint(9, 3));
    EXPECT_EQ(lettersOf(node->getCanvas())[2], "....RRR.GGG.");

    h::tap(pagePoint(3, 2));  // on a line: black colours nothing
    EXPECT_EQ(lettersOf(node->getCanvas())[2], "....RRR.GGG.");
    node->reset();
    EXPECT_EQ(lettersOf(node->getCanvas()), Rows(5, "............"));
}

TEST_F(ColoringPageTest, OnlyPointsInsideTheLineArtAreInside) {
    ColoringLineFrameTouchNode* node = page();
    EXPECT_TRUE(node->insideLineframe(pagePoint(1, 1)));
    EXPECT_TRUE(node->insideLineframe(pagePoint(9, 3)));
    EXPECT_FALSE(node->insideLineframe(pagePoint(3, 2))) << "a line has the corners' colour";
    EXPECT_FALSE(node->insideLineframe(pagePoint(0, 0))) << "the shut-in corner pixel";

    node->setIgnoreOutOfLineframe(true);
    node->setStartColor(colourOf('R'));
    node->setEndColor(colourOf('R'));
    // Both switches are on for the first tap, which shows that ignoring points outside the line
    // art wins over colouring black. Only with that switch off does the same tap paint the line.
    node->setNeedColoringBlackTarget(true);
    h::tap(pagePoint(3, 2));
    EXPECT_EQ(at(node, 3, 2), '.') << "ignored outside the line art";
    node->setIgnoreOutOfLineframe(false);
    h::tap(pagePoint(3, 2));
    EXPECT_EQ(at(node, 3, 2), 'R') << "black coloured when asked for";
}

// Rows count from the top, so the vertical gradient starts at row 3, the bottom of region 2, and
// ends at row 1. The diagonal one runs from the lower left to the upper right.
struct GradientCase {
    const char* name;
    int model;
    Vec2 first, last;  // pixels (x, row) at the gradient's start and end
};
const GradientCase kGradients[] = {
    {"Horizontal", ColoringNode::HORIZONTAL, {4, 2}, {6, 2}},
    {"Vertical", ColoringNode::VERTICAL, {5, 3}, {5, 1}},
    {"Diagonal", ColoringNode::DIAGONAL, {4, 3}, {6, 1}},
};

class ColoringGradientTest : public ColoringPageTest, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(ColoringGradientTest, GradientsRunAcrossTheRegionsBounds) {
    const GradientCase& c = GetParam();
    ColoringLineFrameTouchNode* node = page();
    node->setStartColor({255, 0, 0, 255});
    node->setEndColor({0, 0, 255, 255});
    node->setColorModel(c.model);
    h::tap(pagePoint(5, 2));
    const eng::Color4B first = pixelOf(node->getCanvas(), static_cast<int>(c.first.x), static_cast<int>(c.first.y));
    const eng::Color4B last = pixelOf(node->getCanvas(), static_cast<int>(c.last.x), static_cast<int>(c.last.y));
    // Only the trend is compared, red falling and blue rising from start to end, so the exact
    // blend at each pixel stays free.
    EXPECT_GT(first.r, last.r);
    EXPECT_LT(first.b, last.b);
    EXPECT_EQ(first.a, 255);
    EXPECT_EQ(pixelOf(node->getCanvas(), 1, 1).a, 0) << "other regions stay clear";
}

INSTANTIATE_TEST_SUITE_P(Models, ColoringGradientTest, ::testing::ValuesIn(kGradients), RowName());

}  // namespace
