// Sprinkles dropped by a tap onto a food's silhouette, sauce squeezed along a stroke, and the
// callback canvas's touch phases.
#include <algorithm>
#include <map>

#include "KitTest.h"
#include "PaintingPictures.h"
#include "RowName.h"
#include "kit/AddSprinkle.h"
#include "kit/PicHelp.h"
#include "kit/ScribbleWithCallBack.h"
#include "kit/hamburgerAddSauce.h"
#include "kit/hamburgerScribbleWithCallBack.h"

using namespace kit_test;
using namespace painting_test;
using eng::Vec2;

namespace {

// Alpha separates the two: the full one counts as food in the masks below, and the zero one leaves
// a column empty.
const eng::Color4B kFood{180, 120, 60, 255}, kClear{0, 0, 0, 0};

// A food picture whose columns [from, to] are opaque between two rows (from the top), placed with
// its lower-left corner at (270, 180).
struct Food {
    // All four bounds are inclusive. Rows count down from the top, while the mask lists count
    // heights from the bottom, so an edge is height minus row: topRow 100 and bottomRow 279 in a
    // picture 300 high give a top of 200 and a bottom of 21.
    int width, height, from, to, topRow, bottomRow;
};

class ToppingsTest : public KitTest {
protected:
    // The corner anchor makes conversion simple: a food point is the screen point minus (270,
    // 180), so a tap at (300, 370) lands on (30, 190).
    eng::Sprite* addFood(const Food& f) {
        const std::string path = writePicture("food.png", f.width, f.height, [&](int x, int row) {
            return x >= f.from && x <= f.to && row >= f.topRow && row <= f.bottomRow ? kFood : kClear;
        });
        eng::Sprite* food = eng::Sprite::create(path);
        food->setAnchorPoint({0, 0});
        food->setPosition(270, 180);
        screen->addChild(food);
        return food;
    }

    // Builds a ready sprinkle node on the food. Its two callbacks feed taps and landings, so a
    // test can tell a tap that was taken from sprinkles that really fell.
    AddSprinkle* sprinkleOn(eng::Sprite* food) {
        AddSprinkle* sprinkle = AddSprinkle::create();
        food->addChild(sprinkle);
        sprinkle->setSprinklePath({"PNG/6/sprinkle/sprinkle3.png", "PNG/6/sprinkle/sprinkle3_0.png"});
        // Captures the silhouette and with it the area that takes taps, so it comes after the node
        // has been put on its food. Without this call a tap does nothing.
        sprinkle->caculatePos();
        sprinkle->setTapCallback([this](eng::Touch*) { ++taps; });
        sprinkle->setLandingCallback([this](eng::Sprite* s) { landings.push_back({h::now(), s->getPosition()}); });
        return sprinkle;
    }

    // The cast is unchecked, so pass only a node whose children are all sprites. The pointers are
    // not owned and last only as long as the node keeps those children.
    static std::vector<eng::Sprite*> sprinklesOf(eng::Node* node) {
        std::vector<eng::Sprite*> shown;
        for (eng::Node* child : node->getChildren()) shown.push_back(static_cast<eng::Sprite*>(child));
        return shown;
    }

    void SetUp() override {
        KitTest::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PNG/6/sprinkle/Plist.plist");
        taps = 0;
        landings.clear();
    }

    // One landing: the harness time when the callback ran and the sprinkle's position in its
    // parent's space.
    struct Landing {
        double time;
        Vec2 at;
    };
    int taps = 0;
    std::vector<Landing> landings;
};

TEST_F(ToppingsTest, TheMaskHoldsEachColumnsOpaqueEdgesAndZeroForEmptyColumns) {
    // Columns 2-5 opaque from row 3 to row 7 of 10; column 6 only faint (alpha 150).
    const std::string path = writePicture("mask.png", 8, 10, [](int x, int row) -> eng::Color4B {
        // Faint pixels do not count as food: alpha 150 leaves column 6 at zero, just like a column
        // with nothing in it.
        if (x == 6) return {255, 255, 255, 150};
        return x >= 2 && x <= 5 && row >= 3 && row <= 7 ? kFood : kClear;
    });
    eng::RenderTexture* texture = eng::RenderTexture::create(8, 10);
    eng::Sprite* picture = eng::Sprite::create(path);
    // The picture is anchored at its middle, so half of 8 by 10 makes it fill the texture exactly
    // and keeps picture columns equal to texture columns.
    picture->setPosition(4, 5);
    texture->beginWithClear(0, 0, 0, 0);
    picture->visit();
    texture->end();
    // The old values in top must vanish. The result has exactly eight entries, so the lists are
    // replaced, not extended. Rows 3 and 7 of 10 become heights 7 and 3.
    std::vector<int> top = {9, 9}, bottom;
    PicHelp::caluteImage(texture, top, bottom);
    EXPECT_EQ(top, (std::vector<int>{0, 0, 7, 7, 7, 7, 0, 0}));
    EXPECT_EQ(bottom, (std::vector<int>{0, 0, 3, 3, 3, 3, 0, 0}));
}

TEST_F(ToppingsTest, ATapDropsSixSprinklesInWavesOntoTheFood) {
    eng::Sprite* food = addFood({60, 200, 5, 54, 0, 199});  // top 200, bottom 1
    AddSprinkle* sprinkle = sprinkleOn(food);
    // The lists are indexed by column: 4 lies just left of the food and holds 0, while 5 is its
    // first opaque column.
    EXPECT_EQ(sprinkle->getTopList()[4], 0);
    EXPECT_EQ(sprinkle->getTopList()[5], 200);
    EXPECT_EQ(sprinkle->getBottomList()[54], 1);

    h::tap(Vec2{300, 370});  // food point (30, 190)
    const double tapped = h::now();
    EXPECT_EQ(taps, 1);
    const std::vector<eng::Sprite*> shown = sprinklesOf(sprinkle);
    ASSERT_EQ(shown.size(), 6u) << "six drops, all at different heights from this seed";
    for (eng::Sprite* s : shown) {
        EXPECT_GE(s->getPositionX(), 15);  // first + 10
        EXPECT_LE(s->getPositionX(), 42);  // last - 12
        EXPECT_FLOAT_EQ(s->getPositionY(), 190) << "each starts at the finger";
        const float scale = s->getScale();
        EXPECT_TRUE(scale > 0.55f && scale < 0.95f) << scale;
    }
    // The last wave lands about 0.75 s after the tap, so this leaves time to spare for all six.
    h::advance(1.2);
    ASSERT_EQ(landings.size(), 6u);
    // The delays follow landing height, not the order in which the sprinkles were made or
    // reported, so the landings are put in that order first.
    std::sort(landings.begin(), landings.end(), [](const Landing& a, const Landing& b) { return a.at.y < b.at.y; });
    // k / 4 is an integer division: landings 0 to 3 are due after 0.6 s, 4 and 5 after 0.75 s. The
    // tolerance of 2.5 frames is about 0.04 s, well under the 0.15 s between waves, so a sprinkle
    // in the wrong wave fails.
    for (size_t k = 0; k < landings.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(landings[k].at.y, 71);
        EXPECT_LE(landings[k].at.y, 190);
        // Delays of 0.15 s for every four, counted in ascending landing height, then the 0.6 s fall
        // (each rounded up to whole frames).
        EXPECT_NEAR(landings[k].time - tapped, 0.15 * static_cast<double>(k / 4) + 0.6, 2.5 / 60);
    }
}

TEST_F(ToppingsTest, SprinklesThatWouldLandAtOneHeightOrRiseAreNotShown) {
    eng::Sprite* food = addFood({60, 20, 5, 54, 10, 10});  // a thin line: top and bottom both 10
    AddSprinkle* sprinkle = sprinkleOn(food);
    h::tap(Vec2{300, 195});  // food y 15: all six would land on the line at 10
    // Sprinkles that share a landing height are reduced to one, so five of the six are left out.
    EXPECT_EQ(sprinklesOf(sprinkle).size(), 1u);
    h::advance(1);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_FLOAT_EQ(landings[0].at.y, 10);

    h::tap(Vec2{300, 185});  // food y 5: below the line, so every sprinkle would move up
    EXPECT_EQ(taps, 2);
    // The one counted is the sprinkle from the first tap, which stays on the food after landing.
    // The second tap was taken but added none.
    EXPECT_EQ(sprinklesOf(sprinkle).size(), 1u);
}

// Sprinkles keep 10 columns from the food's first column and 12 from its last. With the food
// starting at 5, 22 columns end at 26 and leave 15 to 14, which is empty; 23 end at 27 and leave
// just column 15.
struct NarrowFoodCase {
    const char* name;
    int columns;
    bool drops;
};
const NarrowFoodCase kNarrowFoods[] = {
    {"TwentyTwoColumnsDropNothing", 22, false},
    {"TwentyThreeColumnsDrop", 23, true},
};

class NarrowFoodTest : public ToppingsTest, public ::testing::WithParamInterface<NarrowFoodCase> {};

TEST_P(NarrowFoodTest, ANarrowFoodTakesTheTapButDropsNothing) {
    const NarrowFoodCase& c = GetParam();
    // The last column is inclusive, so 4 + columns gives exactly that many opaque columns from 5
    // on.
    eng::Sprite* food = addFood({60, 40, 5, 4 + c.columns, 0, 39});
    AddSprinkle* sprinkle = sprinkleOn(food);
    // Food point (20, 20), inside the silhouette at both widths, so a missing sprinkle cannot come
    // from a missed tap.
    h::tap(Vec2{290, 200});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(!sprinklesOf(sprinkle).empty(), c.drops);
}

// The last argument is gtest's name generator; the test names it returns must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Widths, NarrowFoodTest, ::testing::ValuesIn(kNarrowFoods), RowName());

TEST_F(ToppingsTest, WithNoMaskCapturedATapDropsNothing) {
    AddSprinkle* early = AddSprinkle::create();  // no mask captured: no tap area either
    // The food is opaque under the tap at (20, 20); what differs from sprinkleOn() is that
    // caculatePos() is never called.
    addFood({60, 40, 5, 54, 0, 39})->addChild(early);
    early->setSprinklePath({"PNG/6/sprinkle/sprinkle3.png"});
    h::tap(Vec2{290, 200});
    EXPECT_TRUE(early->getChildren().empty());
}

// The sauce over a food 100 wide whose lower edge is at 20: staying blobs sink onto it and pile.
class SauceTest : public ToppingsTest {
protected:
    // Like the sprinkles, the sauce is put on its food before the silhouette is captured.
    hamburgerAddSauce* sauceOn(eng::Sprite* food) {
        hamburgerAddSauce* sauce = hamburgerAddSauce::create();
        food->addChild(sauce);
        sauce->setSaucePath(writeLetters("blob.png", {"RR", "RR"}));
        sauce->caculatePos();
        return sauce;
    }
    // A container that does not exist counts as empty, so the checks need no null test of their
    // own.
    static size_t count(eng::Node* node) { return node ? node->getChildrenCount() : 0; }
};

TEST_F(SauceTest, BlobsOverTheFoodStayAndPileUpWhileBlobsBesideItDropAndFade) {
    eng::Sprite* food = addFood({100, 300, 0, 59, 100, 279});  // columns 0-59: top 200, bottom 21
    hamburgerAddSauce* sauce = sauceOn(food);
    const Vec2 origin{270, 180};
    sauce->paint(origin + Vec2{10, 250});
    EXPECT_TRUE(sauce->isDrawing());
    EXPECT_EQ(count(sauce->getCurrentBlobs()), 0u) << "the first point only starts the stroke";
    EXPECT_FLOAT_EQ(sauce->getSauceLevel(), 100);  // area height 300 - 200
    sauce->paint(origin + Vec2{40, 250});          // 30 points: blobs at 0, 3, ... 27 along it
    EXPECT_EQ(count(sauce->getCurrentBlobs()), 10u);
    EXPECT_EQ(count(sauce->getCurrentOutlines()), 10u);
    // Each segment starts counting at its own first point and leaves out its last: blobs at 40, 43
    // ... 70 here, and 71 opens the next segment.
    sauce->paint(origin + Vec2{71, 250});   // 11 more, 40 to 70
    sauce->paint(origin + Vec2{111, 250});  // 71, 74 ... 110: the four past the area's right edge drop
    // The last segment makes 14 blobs. Ten of them, 71 to 98, are still within the width of 100
    // and join the 21 before; 101, 104, 107 and 110 fall.
    EXPECT_EQ(count(sauce->getCurrentBlobs()), 31u);
    EXPECT_EQ(count(sauce->getFallBlobs()), 4u);
    EXPECT_EQ(count(sauce->getFallOutlines()), 4u);
    auto* outline = static_cast<eng::Sprite*>(sauce->getCurrentOutlines()->getChildren()[0]);
    EXPECT_EQ(outline->getColor(), (eng::Color3B{200, 200, 200}));
    EXPECT_FLOAT_EQ(outline->getScale(), 1.3f);
    sauce->paintEnd();

    eng::Node* stroke = sauce->getCurrentBlobs();
    eng::Node* first = stroke->getChildren()[0];  // over column 10
    h::advance(2);                                // 180 points down: below the level of 100, so the first blobs stop
    const float stoppedAt = first->getPositionY();
    EXPECT_LT(stoppedAt, 101);
    EXPECT_GT(sauce->getSauceLevel(), 100) << "each blob that stops raises the level by 1";
    // An assertion that the blob is still attached, because its position is read again after the
    // next advance.
    ASSERT_EQ(first->getParent(), stroke);
    EXPECT_NE(sauce->getCurrentBlobs(), stroke) << "blobs past column 59 left no food under them";
    // Fading and removal are separate steps: after 2 s the dropped blobs are invisible but still
    // children, and they go only once their fall ends.
    ASSERT_EQ(count(sauce->getFallBlobs()), 4u);
    EXPECT_EQ(sauce->getFallBlobs()->getChildren()[0]->getOpacity(), 0) << "faded out after 1.9 s";
    h::advance(3);
    EXPECT_FLOAT_EQ(first->getPositionY(), stoppedAt) << "a stopped blob stays";
    EXPECT_EQ(count(sauce->getFallBlobs()), 0u) << "dropped blobs are gone after their 4 s fall";
    EXPECT_EQ(count(sauce->getFallOutlines()), 0u);
}

TEST_F(SauceTest, ABlobOverAnEmptyColumnIsRemovedInItsOwnMoveAndFreshContainersStart) {
    eng::Sprite* food = addFood({100, 300, 50, 99, 100, 279});  // columns 0-49 empty
    hamburgerAddSauce* sauce = sauceOn(food);
    const Vec2 origin{270, 180};
    // Created with new, so the test owns it and releases it by hand after the last touch call.
    eng::Touch* touch = new eng::Touch();
    touch->setTouchInfo(0, origin + Vec2{10, 250});
    EXPECT_TRUE(sauce->touchBegan(touch, nullptr));
    // The first move is at the point where the touch began and adds no blob; it starts the stroke
    // and sets the level.
    sauce->touchMove(touch, nullptr);
    // 300 - 150 = 150, whereas a stroke made through paint() over the other food began at a level
    // of 100.
    EXPECT_FLOAT_EQ(sauce->getSauceLevel(), 150) << "a stroke by touch starts 150 below the top";
    touch->setTouchInfo(0, origin + Vec2{14, 250});
    sauce->touchMove(touch, nullptr);  // blobs at 10 and 13, over empty columns, yet inside the target
    // Kept because the sauce swaps its current container later. The old one stays a child of the
    // sauce, so it can still be counted after the swap.
    eng::Node* blobs = sauce->getCurrentBlobs();
    ASSERT_EQ(count(blobs), 2u);
    sauce->touchEnded(touch, nullptr);
    touch->release();

    const size_t before = sauce->getChildrenCount();
    h::advance(2);  // they sink below 150, are removed from inside their movement reports
    EXPECT_EQ(count(blobs), 0u);
    EXPECT_GT(sauce->getChildrenCount(), before) << "new current containers on top of the old";
    EXPECT_NE(sauce->getCurrentBlobs(), blobs);
    // Only blobs that stop raise the level. These two were removed, so it is unchanged.
    EXPECT_FLOAT_EQ(sauce->getSauceLevel(), 150);
}

// One row for each canvas class, so both go through the same steps and the one difference, touches
// outside the canvas, is spelled out in the test.
struct CanvasCase {
    const char* name;
    bool hamburger;
};
const CanvasCase kCanvases[] = {
    {"ScribbleWithCallBack", false},
    {"hamburgerScribbleWithCallBack", true},
};

class CallbackCanvasTest : public ToppingsTest, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CallbackCanvasTest, TheCallbackCanvasReportsBeganMovedAndEnded) {
    const bool hamburger = GetParam().hamburger;
    // The cast gives both branches one pointer type; two different derived pointers would not
    // compile in a conditional expression.
    PhaseScribbleNode* canvas = hamburger
                                    ? static_cast<PhaseScribbleNode*>(hamburgerScribbleWithCallBack::create({40, 40}))
                                    : ScribbleWithCallBack::create({40, 40});
    canvas->setPosition(300, 300);  // the canvas covers 280..320
    screen->addChild(canvas);
    canvas->useBrush(writeLetters("dot.png", {"W"}));
    canvas->useTarget(writePicture("white.png", 40, 40, [](int, int) { return colourOf('W'); }));
    std::vector<int> phases;
    canvas->setCallback([&](eng::Touch*, int phase) { phases.push_back(phase); });
    h::press({290, 300});
    h::move({300, 300});
    h::release();
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 4}));
    // The finger was reported only at canvas x 10 and x 20, at height 20. A painted pixel at 15
    // shows that the gap between them is filled.
    EXPECT_EQ(pixelOf(canvas->getCanvas(), 15, 20), colourOf('W')) << "the stroke painted";

    // Outside the canvas: the kit's class refuses with its containment test on.
    phases.clear();
    // The cast is null for the hamburger class, so the containment test is switched on for the
    // kit's class alone.
    if (auto* kit = dynamic_cast<ScribbleWithCallBack*>(canvas)) kit->setIsEnableContain(true);
    h::tap(Vec2{200, 200});
    // The hamburger class reports began and ended even for a touch outside. There is no 2, as a
    // tap has no movement.
    EXPECT_EQ(phases, hamburger ? (std::vector<int>{1, 4}) : std::vector<int>{});
    phases.clear();
    h::tap(Vec2{300, 310});
    EXPECT_EQ(phases, (std::vector<int>{1, 4}));

    phases.clear();
    // These two switches silence the moved and ended reports as well; began has no part in them
    // and still arrives.
    canvas->setPaintOnMoved(false);
    canvas->setPaintOnEnded(false);
    h::press({290, 300});
    h::move({300, 300});
    h::release();
    EXPECT_EQ(phases, (std::vector<int>{1}));
    canvas->setEnable(false);
    h::tap(Vec2{300, 310});
    // The list was not cleared, so the single 1 is left from the stroke before, and the disabled
    // canvas added nothing.
    EXPECT_EQ(phases, (std::vector<int>{1}));
}

INSTANTIATE_TEST_SUITE_P(KitAndHamburgerCopy, CallbackCanvasTest, ::testing::ValuesIn(kCanvases), RowName());

}  // namespace
