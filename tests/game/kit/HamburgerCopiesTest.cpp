// The hamburger module's copies of the kit's toppings and brush against the kit's classes: only
// where they differ (the rest is the kit's tests).
#include "KitTest.h"
#include "PaintingPictures.h"
#include "RowName.h"
#include "kit/AddSprinkle.h"
#include "kit/MoveAddNode.h"
#include "kit/ScribbleWithCallBack.h"
#include "kit/hamburgerAddSprinkle.h"
#include "kit/hamburgerMoveAddNode.h"
#include "kit/hamburgerScribbleWithCallBack.h"

using namespace kit_test;
using namespace painting_test;

namespace {

using HamburgerCopiesTest = KitTest;

// What the copies leave out, checked where it shows: in what a caller can write.
template <class T>
constexpr bool hasLandingCallback = requires(T t) {
    t.setLandingCallback(nullptr);
};
template <class T>
constexpr bool hasContainmentTest = requires(T t) {
    t.setIsEnableContain(true);
};
static_assert(hasLandingCallback<AddSprinkle> && !hasLandingCallback<hamburgerAddSprinkle>);
static_assert(hasContainmentTest<ScribbleWithCallBack> && !hasContainmentTest<hamburgerScribbleWithCallBack>);

TEST_F(HamburgerCopiesTest, TheBrushCanvasesSpaceStampsByTheirOwnShareOfTheBrush) {
    const struct {
        const char* name;
        BrushStrokeNode* node;
        float spacing;
    } cases[] = {
        {"MoveAddNode", MoveAddNode::create({100, 100}), 24.9f},
        {"hamburgerMoveAddNode", hamburgerMoveAddNode::create({100, 100}), 38.5f},
    };
    for (const auto& c : cases) {
        c.node->setBrush(eng::Sprite::create(picture("brush.png", 100, 40)));
        EXPECT_NEAR(c.node->getSpacing(), c.spacing, 1e-4) << c.name;
    }
}

// How many sprinkles show after each wave of a tap over a wide, tall food.
std::vector<size_t> wavesOf(SprinkleDropper* sprinkle) {
    std::vector<size_t> shown;
    h::frames(1);  // the falls start on the frame after the tap
    for (int wave = 0; wave < 5; ++wave) {
        size_t visible = 0;
        for (eng::Node* child : sprinkle->getChildren()) visible += child->isVisible() ? 1 : 0;
        shown.push_back(visible);
        h::advance(0.15);
    }
    return shown;
}

struct SprinkleCase {
    const char* name;
    bool hamburger;
    std::vector<size_t> waves;
};

class SprinkleWavesTest : public KitTest, public ::testing::WithParamInterface<SprinkleCase> {};

TEST_P(SprinkleWavesTest, ATapDropsTheKitsSixInTwoWavesAndTheHamburgersFifteenInFour) {
    const SprinkleCase& c = GetParam();
    eng::Sprite* food = eng::Sprite::create(picture("food.png", 200, 400));
    food->setAnchorPoint({0, 0});
    food->setPosition(200, 100);
    screen->addChild(food);
    SprinkleDropper* sprinkle =
        c.hamburger ? static_cast<SprinkleDropper*>(hamburgerAddSprinkle::create()) : AddSprinkle::create();
    food->addChild(sprinkle);
    sprinkle->setSprinklePath({picture("sprinkle.png", 3, 8)});
    sprinkle->caculatePos();
    h::tap(eng::Vec2{300, 480});
    EXPECT_EQ(wavesOf(sprinkle), c.waves);
}

INSTANTIATE_TEST_SUITE_P(
    KitAndHamburgerCopy, SprinkleWavesTest,
    ::testing::Values(SprinkleCase{"AddSprinkle", false, {4, 6, 6, 6, 6}},
                      SprinkleCase{"hamburgerAddSprinkle", true, {4, 8, 12, 15, 15}}),  // 0, 0.15, 0.3 and 0.45 s
    RowName());

}  // namespace
