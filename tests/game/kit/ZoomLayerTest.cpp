// Two fingers zoom a picture between 1x and 2x around them; one finger only marks the node.
#include "KitTest.h"
#include "kit/ZoomLayer.h"

using namespace kit_test;
using eng::TouchInput;
using eng::Vec2;

namespace {

// Feeds finger events to a layer that scales a picture by the change in distance between two
// fingers, and checks the limits on the scale. The fixture puts a 200 by 100 picture in the layer
// with both corners at screen point (100, 100). Tests put fingers down, move them together and
// read the picture's scale, position and user data, then lift or cancel the fingers.
class ZoomLayerTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        picture_ = eng::Sprite::create(picture("photo.png", 200, 100));
        picture_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        zoom = ZoomLayer::create(picture_);
        zoom->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        zoom->setPosition(100, 100);
        zoom->addChild(picture_);
        screen->addChild(zoom);
    }
    // Both fingers travel in one event; separate moves would create an extra distance in between
    // and another zoom step.
    static void both(Vec2 a, Vec2 b) { TouchInput::movedTogether({{0, a}, {1, b}}); }
    // The picture's box in the layer: it must keep covering the layer's (0, 0, 200, 100).
    void expectCovering() const {
        // The bounding box is in the layer's coordinates, so it can be compared directly with the
        // layer's own area.
        const eng::Rect box = picture_->getBoundingBox();
        EXPECT_LE(box.getMinX(), 0.01f);
        EXPECT_LE(box.getMinY(), 0.01f);
        EXPECT_GE(box.getMaxX(), 199.99f);
        EXPECT_GE(box.getMaxY(), 99.99f);
    }
    eng::Sprite* picture_ = nullptr;
    ZoomLayer* zoom = nullptr;
};

TEST_F(ZoomLayerTest, APinchZoomsBetweenOneAndTwoAroundTheFingers) {
    EXPECT_EQ(zoom->getNode(), picture_);
    TouchInput::began(0, {180, 150});
    TouchInput::began(1, {220, 150});
    EXPECT_EQ(picture_->getUserData(), reinterpret_cast<void*>(1));
    both({170, 150}, {230, 150});  // 40 -> 60
    EXPECT_FLOAT_EQ(picture_->getScale(), 1.5f);
    // Touching down set the mark, and the move clears it.
    EXPECT_EQ(picture_->getUserData(), nullptr);
    expectCovering();
    both({150, 150}, {250, 150});  // 60 -> 100: would be 2.5
    EXPECT_FLOAT_EQ(picture_->getScale(), 2.0f);
    expectCovering();
    // The step builds on the capped scale: 2.0 x 20 / 100 = 0.4, which is then raised to 1.
    both({190, 150}, {210, 150});  // 100 -> 20: would be 0.4
    EXPECT_FLOAT_EQ(picture_->getScale(), 1.0f);
    expectCovering();
    TouchInput::ended(0, {190, 150});
    TouchInput::ended(1, {210, 150});
}

TEST_F(ZoomLayerTest, OneFingerOnlyMarksTheNodeAndAThirdIsIgnored) {
    TouchInput::began(0, {180, 150});
    TouchInput::moved(0, {100, 120});
    EXPECT_EQ(picture_->getUserData(), nullptr);
    EXPECT_EQ(picture_->getScale(), 1.0f);
    EXPECT_EQ(picture_->getPosition(), Vec2::ZERO);

    // Bringing the finger back makes the starting distance 40, so the later spread to 60 gives
    // 1.5.
    TouchInput::moved(0, {180, 150});
    TouchInput::began(1, {220, 150});
    TouchInput::began(2, {400, 400});
    // The first two fingers of the event decide; the third moves far away.
    TouchInput::movedTogether({{0, {170, 150}}, {1, {230, 150}}, {2, {900, 600}}});
    EXPECT_FLOAT_EQ(picture_->getScale(), 1.5f);
    TouchInput::cancelAll();
}

TEST_F(ZoomLayerTest, AStepFromFingersAtOnePointIsSkipped) {
    TouchInput::began(0, {180, 150});
    TouchInput::began(1, {180, 150});
    // The starting distance is 0, so no ratio to 60 exists and the scale must stay as it was.
    both({170, 150}, {230, 150});
    EXPECT_EQ(picture_->getScale(), 1.0f);
    TouchInput::cancelAll();
}

}  // namespace
