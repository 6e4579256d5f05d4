// Brush strokes turned into evenly spaced stamps, the mixing sparkle's rings, and the mix sprites'
// upward reveal read back from the GL renderer.
#include "KitTest.h"
#include "PaintingPictures.h"
#include "RowName.h"
#include "kit/MixPoint.h"
#include "kit/MoveAddNode.h"
#include "kit/hamburgerMixColorSprite.h"
#include "kit/hamburgerMixSprite.h"

using namespace kit_test;
using namespace painting_test;
using eng::Vec2;

namespace {

// Turns touches on a painting node into two records: the stamps it asks to have painted and the
// phases it reports. Painting is off until a test calls setPainting, so brushCanvas alone gives no
// stamps.
class BrushAndMixTest : public KitTest {
protected:
    MoveAddNode* brushCanvas() {
        MoveAddNode* node = MoveAddNode::create({400, 300});
        screen->addChild(node);
        node->setBrush(eng::Sprite::create(picture("brush.png", 100, 40)));
        // A stroke may deliver its points in several batches, so they are appended in order.
        node->setPaintFunction(
            [this](const std::vector<Vec2>& points) { stamps.insert(stamps.end(), points.begin(), points.end()); });
        node->setEventCallback([this](eng::Touch*, int phase) { phases.push_back(phase); });
        return node;
    }
    std::vector<Vec2> stamps;
    // 0 for the press, 1 for a move and 2 for the release, in order of arrival.
    std::vector<int> phases;
};

TEST_F(BrushAndMixTest, AStrokeStampsOnceItHasGoneFarEnoughAndKeepsTheSpacing) {
    MoveAddNode* node = brushCanvas();
    EXPECT_NEAR(node->getSpacing(), 24.9f, 1e-4);  // 0.66 x 40 - 1.5
    node->setPainting(true);
    h::press({100, 100});
    h::move({135, 100});
    EXPECT_TRUE(stamps.empty()) << "35 points is within 1.6 spacings";
    h::move({160, 100});
    // The threshold is 1.6 x 24.9 = 39.84. The move to 135 is 35 from the press and stamps
    // nothing, so the distance still counts from 100. At 160 it is 60, which holds two whole
    // spacings; the stamps land 24 apart.
    EXPECT_EQ(stamps, (std::vector<Vec2>{{124, 100}, {148, 100}}));
    EXPECT_EQ(node->getLastPoint(), (Vec2{148, 100})) << "the next stamps count from the last one";
    h::release();
    // Both moves are reported, also the first one, which stamped nothing.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 2}));

    stamps.clear();
    // Without this a press only sets the start of the stroke, as in the first part of the test.
    node->setTouchBeginEnable(true);
    h::tap(Vec2{50, 60});
    EXPECT_EQ(stamps, (std::vector<Vec2>{{50, 60}})) << "a stamp where the finger lands";
}

TEST_F(BrushAndMixTest, WithPaintingOffOnlyTheTouchsStartAndEndAreReported) {
    MoveAddNode* node = brushCanvas();
    // A stamp at the press needs painting to be on as well, so this setting alone leaves the
    // stamps empty.
    node->setTouchBeginEnable(true);
    h::press({100, 100});
    h::move({200, 100});
    h::release();
    EXPECT_EQ(phases, (std::vector<int>{0, 2}));
    EXPECT_TRUE(stamps.empty());

    node->setEnabel(0);
    phases.clear();
    h::tap(Vec2{100, 100});
    EXPECT_TRUE(phases.empty()) << "an enabled value of 0 takes no touch";
}

TEST_F(BrushAndMixTest, ABrushTooSmallForASpacingStampsEveryPoint) {
    MoveAddNode* node = brushCanvas();
    node->setBrush(eng::Sprite::create(picture("tiny.png", 2, 2)));  // 1.32 - 1.5: below 0
    // 0.66 x 2 - 1.5 = -0.18. The stroke's threshold of 1.6 spacings is then below 0 too, so even
    // a short move passes it; the number of stamps must still be bounded by the length, 5 for a
    // move of 6 points.
    EXPECT_LT(node->getSpacing(), 0);
    node->setPainting(true);
    h::press({100, 100});
    h::move({106, 100});
    EXPECT_EQ(stamps.size(), 5u) << "one stamp a point, the end point left out";
    h::release();
}

struct RingCase {
    const char* name;
    float interval;
    // Half the interval, held between 0.2 and 0.5 s: 2.0 would give 1.0 and is cut to 0.5, 0.2
    // would give 0.1 and is raised to 0.2, and 0.6 gives 0.3 as it is.
    double life;
};
const RingCase kRings[] = {
    {"TwoSecondInterval", 2.0f, 0.5},
    {"PointTwoSecondInterval", 0.2f, 0.2},
    {"PointSixSecondInterval", 0.6f, 0.3},
};

class RingIntervalTest : public BrushAndMixTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingIntervalTest, RingsOfDotsLiveHalfTheIntervalWithinItsBounds) {
    const RingCase& c = GetParam();
    MixPoint* sparkle = MixPoint::create();
    sparkle->setPosition(400, 300);
    screen->addChild(sparkle);
    sparkle->setPointPath(picture("dot.png", 4, 4));
    sparkle->run(c.interval);
    while (sparkle->getChildrenCount() == 0 && h::now() < 5) h::frames(1);
    // Timed in whole frames: a ring once the elapsed time passes the interval, each action's
    // clock from the frame after it starts.
    EXPECT_NEAR(h::now(), c.interval, 2.5 / 60) << "the first ring after one interval";
    // The loop above gives up after 5 s, so a sparkle that makes no ring fails here instead of
    // hanging, and the access to the first child below is not reached.
    ASSERT_EQ(sparkle->getChildrenCount(), 10u);
    // The reference keeps the dot alive after the sparkle has removed it, so its parent can still
    // be read. One dot is followed instead of the child count because at the 0.2 s interval new
    // rings arrive while the old one fades.
    eng::RefPtr<eng::Node> dot(sparkle->getChildren()[0]);
    // Three frames before the end of its life; the wait of six frames below then lands three
    // frames past it. In the shortest case, 0.2 s or 12 frames, about 9 have run, so the opacity
    // is well under half.
    h::advance(c.life - 3.0 / 60);
    EXPECT_EQ(dot->getParent(), sparkle);
    EXPECT_LT(dot->getOpacity(), 128) << "fading to 0 over its life";
    h::advance(6.0 / 60);
    EXPECT_EQ(dot->getParent(), nullptr) << "removed at the end of its life";
    sparkle->stop();
    h::frames(1);
    // Clears the dots still fading, so that any child found after two more intervals would have to
    // come from a new ring.
    sparkle->removeAllChildren();
    h::advance(c.interval * 2);
    EXPECT_EQ(sparkle->getChildrenCount(), 0u) << "stopped: no more rings";
}

INSTANTIATE_TEST_SUITE_P(Intervals, RingIntervalTest, ::testing::ValuesIn(kRings), RowName());

TEST_F(BrushAndMixTest, EllipseRingsSitOnTheEllipseAndMoveOutward) {
    MixPoint* sparkle = MixPoint::create();
    screen->addChild(sparkle);
    sparkle->setPointPath(picture("dot.png", 4, 4));
    sparkle->setIsEllipse(true);
    sparkle->run(2.0f);
    // Makes a ring at once, so the dots are read before time has moved them.
    sparkle->crateFunc();
    ASSERT_EQ(sparkle->getChildrenCount(), 10u);
    for (size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const float degrees = 36.0f * static_cast<float>(k + 1);
        const Vec2 at = sparkle->getChildren()[k]->getPosition();
        if (degrees == 90 || degrees == 270) continue;  // the tangent's pole
        const float a = degrees * static_cast<float>(M_PI) / 180;
        // The point of an ellipse with half axes 190 and 60 in the direction of the angle: 11400
        // is 190 x 60, 3600 is 60 squared and 36100 is 190 squared. At 360 degrees the tangent is
        // 0 and x is 11400 / 60 = 190. The root loses the side, so the sign of the cosine restores
        // it.
        const float x = 11400 / std::sqrt(3600 + 36100 * std::tan(a) * std::tan(a)) * (std::cos(a) > 0 ? 1 : -1);
        EXPECT_NEAR(at.x, x, 7.01f);
        // The expected y is worked out from x, so an offset of 7 in x shifts it by 7 times the
        // tangent; the tolerance grows by as much.
        EXPECT_NEAR(at.y, x * std::tan(a), 7.01f + 7 * std::fabs(std::tan(a)));
    }
}

// Draws a mix sprite of 10 x 20 alone and reads it back, top row first.
eng::Image* drawn(eng::Node* node) {
    eng::RenderTexture* target = eng::RenderTexture::create(10, 20);
    // The middle of the 10 x 20 target, so the sprite fills it exactly and image rows match sprite
    // rows.
    node->setPosition(5, 10);
    target->beginWithClear(0, 0, 0, 0);
    node->visit();
    target->end();
    // Visiting only queues the draw commands; they must be rendered before the image is read, or
    // the target would not hold the sprite yet.
    eng::Renderer::getInstance()->render();
    // The caller owns the image and has to release it.
    return target->newImage();
}

TEST_F(BrushAndMixTest, TheMixSpriteRevealsUpwardAndNeverLowersTheReveal) {
    hamburgerMixSprite* mix = hamburgerMixSprite::create({10, 20});
    screen->addChild(mix);
    mix->setChangeDistance(2);
    mix->useTarget(picture("level.png", 10, 20, {0, 0, 255, 255}), 10);
    ASSERT_NE(mix->getTarget(), nullptr);
    EXPECT_NE(eng::GLProgramCache::getInstance()->getGLProgram("TextureMix"), nullptr);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        eng::Image* image = drawn(mix);
        for (int row = 10; row < 20; ++row) EXPECT_EQ(image->getPixel(3, row).a, 255) << row;  // the lower half
        // Row 9 counts from the top, so its middle is at 10.5 / 20 = 0.525. The reveal ends at 10
        // / 20 = 0.5 and the band is 2 / 20 = 0.1 high, so the alpha falls to 0 at 0.6: (0.6 -
        // 0.525) / 0.1 = 0.75, or 191 of 255. Row 8 gives 0.25, or 64, and row 7 is already past
        // the band.
        EXPECT_NEAR(image->getPixel(3, 9).a, 191, 2);  // posY 0.525: the soft band of 0.1
        EXPECT_NEAR(image->getPixel(3, 8).a, 64, 2);   // posY 0.575
        for (int row = 0; row < 8; ++row) EXPECT_EQ(image->getPixel(3, row).a, 0) << row;  // above it
        image->release();
    };
    check("first");
    mix->useTarget(mix->getTarget(), 4);  // lower: kept at 10
    EXPECT_FLOAT_EQ(mix->getCurrentHeight(), 10);
    // The shader's own value is checked too: it stays at 10 / 20, so the picture does not sink
    // while the stored height holds.
    EXPECT_EQ(std::get<float>(*mix->getTarget()->getGLProgramState()->getUniformValue("maxHeight")), 0.5f);
    mix->useTarget("missing.png", 15);
    EXPECT_FLOAT_EQ(mix->getCurrentHeight(), 10) << "no picture, no change";
    mix->useTarget(mix->getTarget(), 40);
    EXPECT_FLOAT_EQ(mix->getCurrentHeight(), 20) << "kept within the area";
}

TEST_F(BrushAndMixTest, TheMixColourSpriteScalesColourInsideTheBandAndClearsAlphaOutside) {
    hamburgerMixColorSprite* mix = hamburgerMixColorSprite::create({10, 20});
    screen->addChild(mix);
    mix->setChangeDistance(2);
    mix->useTarget(picture("level.png", 10, 20, {0, 0, 200, 255}), 10);
    eng::Image* image = drawn(mix);
    EXPECT_EQ(image->getPixel(3, 15), (eng::Color4B{0, 0, 200, 255}));
    const eng::Color4B soft = image->getPixel(3, 9);
    EXPECT_EQ(soft.a, 255) << "the alpha is kept inside the band";
    // The same band as in the mix sprite, but here the factor of 0.75 at row 9 goes to the colour:
    // 200 x 0.75 = 150, with the alpha left whole.
    EXPECT_NEAR(soft.b, 150, 2);
    // Row 2 lies at 17.5 / 20 = 0.875, far above the band's end at 0.6, so it is fully clear.
    EXPECT_EQ(image->getPixel(3, 2).a, 0);
    image->release();
}

}  // namespace
