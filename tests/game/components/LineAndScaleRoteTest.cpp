// The cut-line component (strokes projected on one direction) and the scale-rotate edit frame.
#include <cmath>

#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/component/TouchLineComonent.h"
#include "common/component/TouchNodeComponent.h"
#include "common/component/TouchScaleRoteComponent.h"
#include "scene/Sprite.h"

using namespace components_test;
namespace harness = eng::harness;

namespace {

// Plays strokes through harness::press, move and release and checks what two touch components make
// of them. LineComponentTest reads the steps that TouchLineComonent reports as events, since that
// component leaves its node in place; ScaleRoteTest reads the scale, rotation and presence of the
// decoration that TouchScaleRoteComponent edits. Both fixtures attach the component in SetUp and
// listen through record, and their touch points are world coordinates worked out from the nodes'
// sizes and positions, so changing either means changing the points too.
class LineComponentTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        knife = addNode({100, 100}, {300, 300});
        line = make<TouchLineComonent>();
        knife->addComponent(line);
        // The still-finger, end and cancel keys are listened for although none is expected: only
        // then can an exact key list show that they were not raised.
        record.listen(line, {ComponentTouchBegan, ComponentTouchMove, ComponentTouchMoveStand, ComponentTouchEnd,
                             ComponentTouchCancle});
    }
    std::vector<eng::Vec2> moves() const {
        std::vector<eng::Vec2> all;
        for (const Heard& h : record.heard)
            if (h.key == ComponentTouchMove) all.push_back(h.data.value<eng::Vec2>({-999, -999}));
        return all;
    }
    eng::Node* knife = nullptr;
    TouchLineComonent* line = nullptr;
    EventRecord record;
};

TEST_F(LineComponentTest, AStrokeIsReducedToItsPartAlongTheDirection) {
    // The expected step is direction * (step · direction) / (direction · direction), so the
    // direction's length drops out. For (3, -10) on (0, -50) that is 500 / 2500 = 0.2, giving (0,
    // -10); for (-4, -2) on (1, 1) it is -6 / 2 = -3, giving (-3, -3).
    const struct {
        const char* what;
        eng::Vec2 direction, step, raised;
    } cases[] = {
        {"diagonal on a horizontal line", {1, 0}, {6, 8}, {6, 0}},
        {"across a horizontal line", {1, 0}, {0, 10}, {0, 0}},
        {"along a long downward line", {0, -50}, {3, -10}, {0, -10}},
        {"backwards on a slanted line", {1, 1}, {-4, -2}, {-3, -3}},
    };
    for (const auto& c : cases) {
        record.clear();
        line->setDirection(c.direction);
        harness::press({300, 300});
        harness::move(eng::Vec2(300, 300) + c.step);
        harness::release();
        // A stroke straight across still raises one move, with a zero step.
        ASSERT_EQ(moves().size(), 1u) << c.what;
        EXPECT_NEAR(moves()[0].x, c.raised.x, 1e-4) << c.what;
        EXPECT_NEAR(moves()[0].y, c.raised.y, 1e-4) << c.what;
    }
}

TEST_F(LineComponentTest, ItNeverMovesItsNodeAndRaisesNothingAtTheEnd) {
    line->setDirection({1, 0});
    harness::press({300, 300});
    harness::move({302, 300});
    harness::advance(0.6);  // short steps: still no still-finger report from this one
    harness::move({400, 300});
    harness::release();
    EXPECT_EQ(record.keys(), (std::vector<std::string>{ComponentTouchBegan, ComponentTouchMove, ComponentTouchMove}));
    EXPECT_EQ(knife->getPosition(), eng::Vec2(300, 300));
    harness::press({500, 500});  // begins off the node
    harness::move({520, 500});
    harness::release();
    EXPECT_EQ(record.heard.size(), 3u);
}

TEST_F(LineComponentTest, AZeroDirectionIsRefusedAndNothingIsDividedByIt) {
    harness::press({300, 300});
    harness::move({320, 310});  // no direction set yet: nothing to project on
    harness::release();
    EXPECT_TRUE(moves().empty());
    line->setDirection({0, 2});
    // The refused zero leaves the earlier (0, 2) in force instead of clearing it.
    line->setDirection({0, 0});
    EXPECT_EQ(line->getDirection(), eng::Vec2(0, 2));
    EXPECT_TRUE(harness::logged("zero direction"));
}

TEST_F(LineComponentTest, StepsAreMeasuredInTheParentsSpace) {
    eng::Node* board = addNode({0, 0}, {0, 0});
    board->setAnchorPoint({0, 0});
    board->setScale(2);
    eng::Node* blade = addNode({50, 50}, {300, 100}, board);  // world (600, 200)
    auto* boardLine = make<TouchLineComonent>();
    boardLine->setDirection({1, 0});
    blade->addComponent(boardLine);
    EventRecord heard;
    heard.listen(boardLine, {ComponentTouchMove});
    harness::press({600, 200});
    // A 20 unit step in the world is 10 in the board, whose scale is 2, and the step is reported
    // in that space.
    harness::move({620, 200});
    harness::release();
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].data.value<eng::Vec2>(), eng::Vec2(10, 0));
}

class ScaleRoteTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::string frame = picture("frame.png", 100, 60);
        std::string zoom = picture("zoom.png", 20, 20);
        std::string close = picture("close.png", 20, 20);
        decoration = addNode({100, 60}, {400, 300}, nullptr, "sticker");
        editor = make<TouchScaleRoteComponent>();
        editor->setUiBgPath(frame);
        editor->setEventButtonPath(zoom);
        editor->setCloseButtonPath(close);
        decoration->addComponent(editor);
        record.listen(editor, {removeNode});
    }
    // The frame's middle stays at (400, 300); its half diagonal is sqrt(50² + 30²).
    const eng::Vec2 centre{400, 300};
    const float radius = std::sqrt(50.f * 50.f + 30.f * 30.f);
    const eng::Vec2 zoomHandle{450, 270}, closeHandle{350, 330};
    eng::Node* decoration = nullptr;
    TouchScaleRoteComponent* editor = nullptr;
    EventRecord record;
};

TEST_F(ScaleRoteTest, TheFrameShowsAtFirstAndHidesAfterAPause) {
    ASSERT_NE(editor->getFrame(), nullptr);
    EXPECT_TRUE(editor->getFrame()->isVisible());
    EXPECT_EQ(editor->getFrame()->convertToWorldSpaceAR({0, 0}), centre);
    harness::advance(1.6);
    EXPECT_FALSE(editor->getFrame()->isVisible());
}

TEST_F(ScaleRoteTest, DraggingTheZoomHandleScalesWithinBounds) {
    const struct {
        float distanceInRadii;
        float scale;
    } cases[] = {{2.0f, 1.5f}, {0.25f, 0.5f}, {1.2f, 1.2f}};
    // The new scale is the finger's distance from the centre over the half diagonal, held between
    // 0.5 and 1.5: two radii ask for 2 and get 1.5, a quarter radius gets 0.5, and 1.2 passes
    // unchanged.
    for (const auto& c : cases) {
        // zoomHandle and radius hold for an unscaled decoration, so each case has to start from
        // scale 1.
        decoration->setScale(1);
        harness::press(zoomHandle);
        eng::Vec2 out = (zoomHandle - centre).normalized() * (radius * c.distanceInRadii);
        harness::move(centre + out);
        harness::release();
        EXPECT_NEAR(decoration->getScaleX(), c.scale, 1e-3) << c.distanceInRadii;
        EXPECT_NEAR(decoration->getScaleY(), c.scale, 1e-3) << c.distanceInRadii;
    }
}

TEST_F(ScaleRoteTest, AQuarterTurnOfTheHandleTurnsTheDecorationAQuarter) {
    harness::press(zoomHandle);
    eng::Vec2 arm = zoomHandle - centre;
    float start = std::atan2(arm.y, arm.x);
    // Nine steps of 10 degrees at a constant radius leave the scale alone and add up to 90
    // degrees.
    for (int i = 1; i <= 9; ++i) {
        float angle = start + 3.14159265f / 2 * i / 9;  // counter-clockwise
        harness::move(centre + eng::Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    harness::release();
    EXPECT_NEAR(decoration->getRotation(), -90, 0.01);  // the engine's rotation is clockwise
}

TEST_F(ScaleRoteTest, ReleasingTheCloseHandleAnywhereRemovesTheDecoration) {
    harness::press(closeHandle);
    EXPECT_EQ(editor->getCloseHandle()->getColor(), (eng::Color3B{166, 166, 166}));
    // The touch began on the close handle, and that decides; the release point is far from it.
    harness::move({700, 100});
    harness::release();
    EXPECT_EQ(record.count(removeNode), 1u);
    EXPECT_EQ(harness::find("sticker"), nullptr);
    harness::advance(1.5);  // its selectors went with it
}

TEST_F(ScaleRoteTest, ATapWhileHiddenShowsTheFrameAndLetsTheTouchThrough) {
    eng::Node* table = addNode({300, 300}, centre);
    // A lower z-order puts the table under the decoration, so its tap component can hear the touch
    // only if the editor above does not keep it.
    table->setLocalZOrder(-1);
    auto* tap = make<TouchNodeComponent>();
    table->addComponent(tap);
    EventRecord tapped;
    tapped.listen(tap, {ComponentTouchBegan});
    editor->hideUI();
    ASSERT_FALSE(editor->getFrame()->isVisible());
    harness::tap(centre);
    EXPECT_TRUE(editor->getFrame()->isVisible());
    EXPECT_EQ(tapped.heard.size(), 1u);
    harness::advance(1.6);
    EXPECT_FALSE(editor->getFrame()->isVisible());
}

}  // namespace
