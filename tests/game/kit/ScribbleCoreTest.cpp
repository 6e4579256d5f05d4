// The finger-painting core: the painter reveals the target under each stamp, read back from the
// canvas on the GL renderer.
#include "KitTest.h"
#include "PaintingPictures.h"
#include "kit/scribble/ScribbleTouchNode.h"
#include "kit/scribble/ScribbleUtil.h"

using namespace kit_test;
using namespace painting_test;
using eng::Vec2;

namespace {

// An 8 x 6 target of letters, a node of its size at (100, 100): the canvas is centred there, so
// canvas pixel (x, row from the top) lies at world (96 + x, 103 - row) to the next point.
const Rows kTarget = {
    "RRGGBBYY", "RRGGBBYY", "MMCCWWKK", "MMCCWWKK", "YYBBGGRR", "YYBBGGRR",
};

class ScribbleCoreTest : public KitTest {
protected:
    template <class T = ScribbleNode>
    T* canvasNode() {
        T* node = T::create({8, 6});
        node->setPosition(100, 100);
        screen->addChild(node);
        node->useTarget(writeLetters("target.png", kTarget));
        return node;
    }
    static Vec2 worldOf(int x, int row) { return {96 + x + 0.5f, 103 - row - 0.5f}; }
    // The target's letters where `shown` has 'x', transparent elsewhere.
    static Rows revealed(const Rows& shown) {
        Rows rows = shown;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) rows[r][c] = shown[r][c] == 'x' ? kTarget[r][c] : '.';
        return rows;
    }
};

TEST_F(ScribbleCoreTest, AStrokeRevealsExactlyTheTargetUnderTheBrush) {
    ScribbleNode* node = canvasNode();
    ASSERT_TRUE(node->useBrush(writeLetters("brush2.png", {"WW", "WW"})));
    EXPECT_EQ(lettersOf(node->getCanvas()),
              revealed({"........", "........", "........", "........", "........", "........"}));
    // A 2-point brush steps a quarter of its width, truncated to 0: it stamps every point instead,
    // from the start up to the end point, which is left out.
    node->paint(Vec2{98, 102}, Vec2{102, 102});
    EXPECT_EQ(lettersOf(node->getCanvas()),
              revealed({".xxxxx..", ".xxxxx..", "........", "........", "........", "........"}));
    node->paint(Vec2{97, 98});
    EXPECT_EQ(lettersOf(node->getCanvas()),
              revealed({".xxxxx..", ".xxxxx..", "........", "........", "xx......", "xx......"}));
}

TEST_F(ScribbleCoreTest, AStampOutsideTheCanvasIsSkippedAndTheOthersPaint) {
    ScribbleNode* node = canvasNode();
    node->useBrush(writeLetters("brush1.png", {"W"}));
    node->paint(std::vector<Vec2>{worldOf(0, 0), {300, 300}, worldOf(7, 5), {95.5f, 100}});
    EXPECT_EQ(lettersOf(node->getCanvas()),
              revealed({"x.......", "........", "........", "........", "........", ".......x"}));
}

TEST_F(ScribbleCoreTest, TheBrushsTransparentTexelsPaintNothing) {
    ScribbleNode* node = canvasNode();
    node->useBrush(writeLetters("ring.png", {"WWW", "W.W", "WWW"}));
    node->paint(worldOf(4, 3));
    EXPECT_EQ(lettersOf(node->getCanvas()),
              revealed({"........", "........", "...xxx..", "...x.x..", "...xxx..", "........"}));
}

TEST_F(ScribbleCoreTest, TheEraserClearsWhereTheBrushIsOpaqueAndResetLeavesNothing) {
    ScribbleNode* node = canvasNode();
    node->useBrush(writeLetters("block.png", {"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"}));
    node->paint(Vec2{100, 100});
    ASSERT_EQ(lettersOf(node->getCanvas()), kTarget);

    // The eraser: a clear stamp (not solid, rate 1) kept as far as its alpha, through a 2 x 2 brush.
    ASSERT_TRUE(node->useBrush(writeLetters("eraser.png", {"WW", "WW"}), Scribble::eBrushEraser));
    node->setBrushSolid(false, 1.0f);
    node->paint(Vec2{98, 102});
    Rows erased = kTarget;
    erased[0].replace(1, 2, "..");
    erased[1].replace(1, 2, "..");
    EXPECT_EQ(lettersOf(node->getCanvas()), erased);

    node->resetCanvas();
    EXPECT_EQ(lettersOf(node->getCanvas()), Rows(6, "........"));
    EXPECT_EQ(node->getCanvas()->getSprite()->getOpacity(), 255);
}

TEST_F(ScribbleCoreTest, BrushesComeFromPicturesAtAScale) {
    ScribbleNode* node = canvasNode();
    EXPECT_FALSE(node->useBrush(""));
    node->useBrush(writeLetters("dot.png", {"W"}), Scribble::eBrush, 2.0f);  // drawn at twice its size
    EXPECT_EQ(node->getScribble()->getBrush()->getContentSize(), (eng::Size{2, 2}));
    node->paint(Vec2{97, 102});
    EXPECT_EQ(lettersOf(node->getCanvas()),
              revealed({"xx......", "xx......", "........", "........", "........", "........"}));
    // A second target of the same picture changes nothing; another one is used from now on.
    eng::Sprite* kept = node->getScribble()->getTarget();
    node->useTarget(eng::Sprite::createWithTexture(kept->getTexture()));
    EXPECT_EQ(node->getScribble()->getTarget(), kept);
}

TEST_F(ScribbleCoreTest, TheTouchNodePaintsAsTheFingerGoes) {
    auto* node = canvasNode<ScribbleTouchNode>();
    node->useBrush(writeLetters("brush1.png", {"W"}));
    std::vector<std::string> heard;
    node->setTouchBeganCallback([&](eng::Touch*) { heard.push_back("began"); });
    node->setTouchEndedCallback([&](eng::Touch*) { heard.push_back("ended"); });
    h::press(worldOf(0, 2));
    h::move(worldOf(5, 2));
    h::release();
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(lettersOf(node->getCanvas()),
              revealed({"........", "........", "xxxxxx..", "........", "........", "........"}));

    node->setEnable(false);
    h::tap(worldOf(0, 5));
    EXPECT_EQ(heard.size(), 2u) << "a disabled node takes no touch";
}

TEST_F(ScribbleCoreTest, UtilitiesReadColoursAndInterpolate) {
    ScribbleUtil* util = ScribbleUtil::getInstance();
    eng::Image* image = eng::Image::createWithImageFile(writeLetters("target.png", kTarget));
    EXPECT_EQ(util->getColor(image, {0, 0}), colourOf('Y')) << "y from the bottom";
    EXPECT_EQ(util->getColor(image, {7, 5}), colourOf('Y'));
    EXPECT_EQ(util->getColor(image, {100, -4}), colourOf('R')) << "clamped";
    EXPECT_EQ(util->interpolate({0, 0}, {10, 0}, 4).size(), 3u);  // 0, 4, 8
    EXPECT_EQ(util->interpolate({0, 0}, {3, 0}, 0).size(), 3u) << "a step of 0 is one point";
    EXPECT_TRUE(util->interpolate({5, 5}, {5, 5}, 1).empty());

    eng::Image* drawn = util->getImage(eng::Sprite::create(writeLetters("ring.png", {"WWW", "W.W"})));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(lettersOf(drawn), (Rows{"WWW", "W.W"}));
    drawn->release();
}

TEST_F(ScribbleCoreTest, TheTimeMovesWithTheGameClockAlone) {
    ScribbleUtil* util = ScribbleUtil::getInstance();
    const int64_t start = util->getCurrentTimeByMicroseconds();
    EXPECT_EQ(start, eng::PlatformClock::calendarMilliseconds() * 1000);
    EXPECT_EQ(util->getCurrentTimeByMicroseconds(), start) << "no frame, no time";
    eng::harness::advance(1.5);
    EXPECT_EQ(util->getCurrentTimeByMicroseconds() - start, 1'500'000);
}

}  // namespace

namespace {

TEST_F(ScribbleCoreTest, TheBrushsAlphaTestAndAntiAliasingShapeTheStamp) {
    ScribbleNode* node = canvasNode();
    // A 2 x 1 brush: one faint texel (alpha 100), one opaque.
    node->useBrush(writePicture("faint.png", 2, 1, [](int x, int) -> eng::Color4B {
        return x == 0 ? eng::Color4B{255, 255, 255, 100} : eng::Color4B{255, 255, 255, 255};
    }));
    node->setBrushAlphaTestValue(0.5f);
    node->paint(Vec2{97, 102.5f});  // over pixels 0 and 1 of the top row
    EXPECT_EQ(lettersOf(node->getCanvas())[0], ".R......") << "the faint texel is tested away";

    node->resetCanvas();
    node->setBrushAlphaTestValue(0);
    node->setAntiAliasingBrush(true);
    node->paint(Vec2{97, 102.5f});  // over pixels 0 and 1 of the top row
    const eng::Color4B faint = pixelOf(node->getCanvas(), 0, 0);
    EXPECT_NEAR(faint.a, 100, 2) << "the target times the brush's alpha";
    EXPECT_EQ(faint.r, 255);
    EXPECT_EQ(pixelOf(node->getCanvas(), 1, 0), colourOf('R'));
}

}  // namespace
