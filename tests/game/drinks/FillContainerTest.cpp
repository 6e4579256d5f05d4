// The fill-a-container helper on a cup drawn from raw pixels: what it puts on the container, and
// what the screen shows of the liquid halfway and at the end of a fill and of an emptying.
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "common/helper/FillContainer.h"

namespace {

namespace h = eng::harness;

constexpr int kWidth = 40, kHeight = 60;
const eng::Color4B kLiquid{230, 60, 20, 255};
const eng::Vec2 kCupAt{480, 320};

class FillContainerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        cup = eng::Node::create();
        cup->setContentSize({kWidth, kHeight});
        cup->setPosition(kCupAt - eng::Vec2(kWidth / 2.0f, kHeight / 2.0f));
        screen->addChild(cup);
        // The full level: opaque but for a clear left column, the outline the liquid must keep.
        std::vector<unsigned char> rgba(static_cast<size_t>(kWidth * kHeight) * 4);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                unsigned char* p = &rgba[static_cast<size_t>((y * kWidth + x) * 4)];
                p[0] = kLiquid.r, p[1] = kLiquid.g, p[2] = kLiquid.b;
                p[3] = x < 10 ? 0 : 255;
            }
        eng::RefPtr<eng::Image> image(eng::Image::createWithRawData(rgba.data(), kWidth, kHeight));
        level = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(image.get()));
        level->setPosition({kWidth / 2.0f, kHeight / 2.0f});
        cup->addChild(level);
    }

    // How many rows of the level's box, counted from its top, show no liquid in the opaque part.
    int dryRowsFromTop() {
        const std::string file = h::writablePath() + "screen.png";
        EXPECT_TRUE(h::screenshot(file));
        eng::RefPtr<eng::Image> screen(eng::Image::createWithImageFile(file));
        if (!screen) return -1;
        const int top = screen->getHeight() - static_cast<int>(kCupAt.y + kHeight / 2.0f);
        const int left = static_cast<int>(kCupAt.x - kWidth / 2.0f);
        int dry = 0;
        for (int row = 0; row < kHeight; ++row) {
            const eng::Color4B seen = screen->getPixel(left + kWidth / 2, top + row);
            if (seen.r == kLiquid.r && seen.g == kLiquid.g && seen.b == kLiquid.b) break;
            ++dry;
        }
        // The clear column never shows liquid, whatever the level.
        for (int row = 0; row < kHeight; ++row) {
            const eng::Color4B seen = screen->getPixel(left + 4, top + row);
            EXPECT_FALSE(seen.r == kLiquid.r && seen.g == kLiquid.g && seen.b == kLiquid.b) << row;
        }
        return dry;
    }

    eng::Node* cup = nullptr;
    eng::Sprite* level = nullptr;
};

TEST_F(FillContainerTest, BuildsTheClippingNodeOfTwoCopiesOfTheLevelOnTheContainer) {
    const FillContainer fill = FillContainer::build(cup, level);
    ASSERT_TRUE(fill);
    EXPECT_FALSE(level->isVisible());
    EXPECT_EQ(cup->getChildByName(FillContainer::clipName), fill.clip);
    EXPECT_EQ(fill.clip->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(fill.clip->getAlphaThreshold(), 0.01f);
    EXPECT_EQ(fill.clip->getStencil(), fill.stencil);
    EXPECT_EQ(fill.content->getParent(), fill.clip);
    EXPECT_EQ(fill.content->getLocalZOrder(), 5);
    for (eng::Sprite* copy : {fill.stencil, fill.content}) {
        EXPECT_EQ(copy->getTexture(), level->getTexture());
        EXPECT_EQ(copy->getPosition(), level->getPosition());
    }
    EXPECT_FLOAT_EQ(fill.height(), kHeight);
    EXPECT_EQ(dryRowsFromTop(), 0);  // before any move it looks exactly like the level
}

TEST_F(FillContainerTest, AFillRisesFromTheBottomAndEndsAsTheFullLevel) {
    const FillContainer fill = FillContainer::build(cup, level);
    fill.stencil->runAction(fill.rise(2.0f));
    EXPECT_FLOAT_EQ(fill.stencil->getPositionY(), level->getPositionY() - kHeight);
    h::frames(1);
    EXPECT_EQ(dryRowsFromTop(), kHeight);  // empty at the start
    h::advance(1.0);
    EXPECT_NEAR(dryRowsFromTop(), kHeight / 2, 2);
    h::advance(1.0);
    h::frames(1);  // an action's first frame starts its clock
    EXPECT_EQ(fill.stencil->getPosition(), level->getPosition());
    EXPECT_EQ(dryRowsFromTop(), 0);
}

TEST_F(FillContainerTest, AnEmptyingSinksFromTheTopWithinTheOutline) {
    const FillContainer fill = FillContainer::build(cup, level);
    fill.content->runAction(fill.sink(6.0f));
    h::advance(3.0);
    EXPECT_NEAR(dryRowsFromTop(), kHeight / 2, 2);
    EXPECT_EQ(fill.stencil->getPosition(), level->getPosition());  // the outline stays
    h::advance(3.0);
    h::frames(1);
    EXPECT_EQ(dryRowsFromTop(), kHeight);
    EXPECT_FLOAT_EQ(fill.content->getPositionY(), level->getPositionY() - kHeight);
}

TEST_F(FillContainerTest, NoContainerOrNoPictureBuildsNothing) {
    EXPECT_FALSE(FillContainer::build(nullptr, level));
    EXPECT_TRUE(level->isVisible());
    EXPECT_FALSE(FillContainer::build(cup, eng::Node::create()));
    EXPECT_FALSE(FillContainer::build(cup, nullptr));
    EXPECT_EQ(cup->getChildByName(FillContainer::clipName), nullptr);
    EXPECT_TRUE(h::logged("FillContainer: no container to fill"));
    EXPECT_TRUE(h::logged("FillContainer: no level picture to fill"));
    const FillContainer empty;
    EXPECT_EQ(empty.rise(1.0f), nullptr);
    EXPECT_EQ(empty.sink(1.0f), nullptr);
}

}  // namespace
