// The design area on frames of several shapes, and placement from its edges.
#include "GameTest.h"
#include "common/RVVisibleRect.h"

namespace {

class VisibleRectTest : public GameTest {
protected:
    // A fresh launch on a device of that frame.
    static void useFrame(float width, float height) { launch({width, height}); }
};

// A device frame in pixels and the values expected for it: visible size and offset in design
// units, and the number of design units per pixel.
struct FrameCase {
    float frameW, frameH;
    float realW, realH, offX, offY, inverseScale;
};
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.frameW << "x" << c.frameH; }

// The smaller of the two ratios to 960 x 640 sets the scale. For 2560 x 1600 these are 2.667 and
// 2.5, so 2.5 is used: the area is 1024 x 640, the spare width of 64 gives an offset of 32 on each
// side, and the inverse is 0.4. For 2048 x 1536 the width decides, so the height grows to 720 and
// the offset is 40.
const FrameCase kFrames[] = {
    {2560, 1600, 1024, 640, 32, 0, 0.4f},
    {1920, 1080, 1137.7778f, 640, 88.8889f, 0, 1 / 1.6875f},
    {2048, 1536, 960, 720, 0, 40, 960.0f / 2048},
    {960, 640, 960, 640, 0, 0, 1},
    {480, 320, 960, 640, 0, 0, 2},
};

class VisibleRectPerFrame : public VisibleRectTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    // Makes the launch use the row's frame, so the test body can read the results straight away.
    eng::Size frame() const override { return {GetParam().frameW, GetParam().frameH}; }
};

TEST_P(VisibleRectPerFrame, RealDesignSizeAndOffsetPerFrame) {
    const FrameCase& c = GetParam();
    EXPECT_NEAR(RVVisibleRect::getRealDesignSize().width, c.realW, 0.01);
    EXPECT_NEAR(RVVisibleRect::getRealDesignSize().height, c.realH, 0.01);
    EXPECT_NEAR(RVVisibleRect::getDesignOffset().x, c.offX, 0.01);
    EXPECT_NEAR(RVVisibleRect::getDesignOffset().y, c.offY, 0.01);
    EXPECT_NEAR(RVVisibleRect::getRealDesignScale(), c.inverseScale, 1e-4);
    // The director is asked as well, because both have to agree on the visible area.
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    EXPECT_NEAR(visible.width, c.realW, 0.01);
    EXPECT_NEAR(visible.height, c.realH, 0.01);
    EXPECT_EQ(RVVisibleRect::getDesignSize(), (eng::Size{960, 640}));
}

INSTANTIATE_TEST_SUITE_P(Frames, VisibleRectPerFrame, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             // The casts matter: std::to_string on a float would give
                             // "2560.000000", and a dot is not allowed in a test name.
                             return "At" + std::to_string(static_cast<int>(info.param.frameW)) + "x" +
                                    std::to_string(static_cast<int>(info.param.frameH));
                         });

TEST_F(VisibleRectTest, ZeroDesignSizeIsRefusedAndChangesNothing) {
    useFrame(2560, 1600);
    // Cleared after the launch, so a message found below comes from the two refused calls.
    eng::LogCapture::clear();
    RVVisibleRect::setupVisibleRect(0, 640);
    RVVisibleRect::setupVisibleRect(960, 0);
    EXPECT_TRUE(eng::LogCapture::contains("RVVisibleRect: refused"));
    // The refused calls leave the values of the 2560 x 1600 launch in place instead of zeroing
    // them.
    EXPECT_EQ(RVVisibleRect::getRealDesignSize(), (eng::Size{1024, 640}));
    EXPECT_EQ(RVVisibleRect::getDesignOffset(), (eng::Vec2{32, 0}));
}

TEST_F(VisibleRectTest, MissingOrZeroFrameIsRefused) {
    useFrame(2560, 1600);
    // A view cannot be given a zero frame afterwards; one made with it keeps it.
    eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithFrameSize("zero", {0, 0}));
    // Cleared only once the zero-sized view is installed, so what is found afterwards was logged
    // by the set-up call.
    eng::LogCapture::clear();
    RVVisibleRect::setupVisibleRect(960, 640);
    EXPECT_TRUE(eng::LogCapture::contains("RVVisibleRect:"));
    EXPECT_EQ(RVVisibleRect::getRealDesignSize(), (eng::Size{1024, 640}));
}

TEST_F(VisibleRectTest, AdaptedPointsKeepTheirEdgeDistance) {
    useFrame(2560, 1600);  // visible 1024 x 640, offset (32, 0)
    struct Case {
        eng::Vec2 point;
        int fx, fy;
        eng::Vec2 expected;
    };
    // The point (900, 100) is 60 from the right edge of the 960 wide design, so on 1024 it moves
    // to 964. Tied to the left it stays at 60. With the design flag or none it is shifted by the
    // offset, 480 + 32 = 512.
    const Case cases[] = {
        {{900, 100}, kBorderRight, kBorderNone, {964, 100}},
        {{60, 100}, kBorderLeft, kBorderNone, {60, 100}},
        {{480, 320}, kBorderDesign, kBorderDesign, {512, 320}},
        {{480, 320}, kBorderNone, kBorderNone, {512, 320}},
    };
    for (const auto& c : cases) {
        eng::Vec2 got = RVVisibleRect::getPositionAdapted(c.point, c.fx, c.fy);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3) << c.point.x << " flags " << c.fx;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3);
    }
    useFrame(2048, 1536);  // visible 960 x 720, offset (0, 40)
    // The design point is 40 below the top of 640, which gives 720 - 40 = 680. Tied to the bottom,
    // 20 stays 20.
    EXPECT_TRUE(RVVisibleRect::getPositionAdapted({100, 600}, kBorderNone, kBorderTop).fuzzyEquals({100, 680}, 1e-3));
    EXPECT_TRUE(RVVisibleRect::getPositionAdapted({100, 20}, kBorderNone, kBorderBottom).fuzzyEquals({100, 20}, 1e-3));
    // Only the origin is adapted; the size passes through unchanged.
    const eng::Rect rect = RVVisibleRect::getRectAdapted(100, 600, 10, 20, kBorderNone, kBorderTop);
    EXPECT_TRUE(rect.origin.fuzzyEquals({100, 680}, 1e-3));
    EXPECT_EQ(rect.size, (eng::Size{10, 20}));
}

TEST_F(VisibleRectTest, PlacingByEdgesUsesSizeAndAnchor) {
    useFrame(2560, 1600);
    eng::RefPtr<eng::Node> node(eng::Node::create());
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    struct Case {
        int fx, fy;
        eng::Vec2 expected;
    };
    // The distance is measured to the node's edge, so the anchor's share of the size is added: 10
    // + 50 = 60 from the left and 20 + 25 = 45 from the bottom. The design flag adds only the
    // offset, 32 + 10 = 42, and ignores the size. A flag meant for the other axis leaves the
    // number as given.
    const Case cases[] = {
        {kBorderLeft, kBorderBottom, {60, 45}},
        {kBorderRight, kBorderTop, {1024 - 10 - 50, 640 - 20 - 25}},
        {kBorderDesign, kBorderDesign, {42, 20}},
        {kBorderTop, kBorderLeft, {10, 20}},  // x reads only 1, 2, 4 and y only 1, 8, 16
    };
    for (const auto& c : cases) {
        RVVisibleRect::setPosition(node.get(), 10, 20, c.fx, c.fy);
        EXPECT_EQ(node->getPosition(), c.expected) << c.fx << "/" << c.fy;
    }
    // Without a node there is no size to allow for: 1024 - 10 = 1014 and 640 - 20 = 620.
    EXPECT_EQ(RVVisibleRect::getPosition(10, 20, kBorderRight, kBorderTop), (eng::Vec2{1014, 620}));
    EXPECT_EQ(RVVisibleRect::getMoveRect(node.get()), (eng::Rect{50, 25, 974, 615}));
    // The scene's centre is half of the visible 1024, while the design centre below is half of
    // 960; the two differ by the offset of 32.
    EXPECT_EQ(RVVisibleRect::getCenterOfScene(), (eng::Vec2{512, 320}));
    EXPECT_EQ(RVVisibleRect::getDesignCenter(), (eng::Vec2{480, 320}));
}

}  // namespace
