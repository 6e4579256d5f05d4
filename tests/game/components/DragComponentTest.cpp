// The drag component, as a child drags a tool: following the finger, rising above its siblings,
// dropping on targets or springing back, moving only inside targets, reporting the target under it.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/ZRCircle.h"
#include "common/component/ZRRect.h"

using namespace components_test;
namespace harness = eng::harness;

namespace {

// Drives the component with simulated presses, moves and releases, then compares the tool's
// position, z-order and recorded events. SetUp attaches one component to the tool and subscribes
// the record to these keys, so an event missing from this list would go unnoticed. Most rules
// depend on the move type: 0 springs back on a miss, 1 moves only over targets, and 2 reports the
// target under the tool. Cases that set no type check the plain drag. A spring-back takes time, so
// its end is visible only after the clock is advanced.
const std::vector<std::string> kDragKeys = {ComponentTouchBegan,      ComponentTouchMove, ComponentTouchMoveALL,
                                            ComponentTouchMoveInRect, ComponentTouchEnd,  ComponentTouchCancle,
                                            ComponentTouchMoveStand};

class DragComponentTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addNode({50, 50}, {800, 500});  // a sibling, so a rise in z-order changes the drawing order
        tool = addNode({60, 60}, {100, 100}, nullptr, "tool");
        tool->setLocalZOrder(3);
        drag = make<TouchMoveComponent>();
        tool->addComponent(drag);
        record.listen(drag, kDragKeys);
    }
    // Targets 0, 1 and 2 side by side along the top of the screen.
    void threeTargets() {
        drag->setTargets({ZRRect::create({0, 400, 100, 100}), ZRRect::create({200, 400, 100, 100}),
                          ZRRect::create({400, 400, 100, 100})});
    }
    void dragTo(eng::Vec2 to) { harness::dragPath({tool->getPosition(), to}); }

    eng::Node* tool = nullptr;
    TouchMoveComponent* drag = nullptr;
    EventRecord record;
};

TEST_F(DragComponentTest, APlainDragFollowsTheFingerAndStaysOnTopWhereDropped) {
    harness::press({100, 100});
    harness::move({110, 105});
    EXPECT_EQ(tool->getLocalZOrder(), 500);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(110, 105));
    // The move event carries the step of the finger: (110, 105) less (100, 100) is (10, 5).
    EXPECT_EQ(record.last(ComponentTouchMove)->data.value<eng::Vec2>(), eng::Vec2(10, 5));
    harness::move({300, 200});
    harness::release();
    EXPECT_EQ(tool->getPosition(), eng::Vec2(300, 200));
    EXPECT_EQ(tool->getLocalZOrder(), 500);
    ASSERT_NE(record.last(ComponentTouchEnd), nullptr);
    // Without targets there is no index to report, so the end event comes with empty data.
    EXPECT_TRUE(record.last(ComponentTouchEnd)->data.empty());
    EXPECT_EQ(record.count(ComponentTouchCancle), 0u);
}

TEST_F(DragComponentTest, DroppedOutsideEveryTargetItSpringsBackElastically) {
    drag->setMoveType(0);
    threeTargets();
    // The height 250 is below the targets, which begin at 400, so this is a miss.
    dragTo({300, 250});
    EXPECT_EQ(record.count(ComponentTouchEnd), 0u);
    // The way back is an action on the tool itself, found by its tag. Its first step is the eased
    // move.
    auto* back = dynamic_cast<eng::Sequence*>(tool->getActionByTag(TouchMoveComponent::backActionTag));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTag(), 999);
    auto* ease = dynamic_cast<eng::ActionEase*>(back->getActions().front());
    ASSERT_NE(ease, nullptr);
    EXPECT_STREQ(ease->kind(), "EaseElasticOut");
    EXPECT_FLOAT_EQ(ease->getParameter(), 0.3f);
    auto* move = dynamic_cast<eng::MoveTo*>(ease->getInnerAction());
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->getDuration(), 0.2f);
    EXPECT_EQ(move->getEndPosition(), eng::Vec2(100, 100));
    // The tool keeps its raised order while it travels back. The old order 3 returns only by the
    // time the cancel event has come, about 0.2 seconds later.
    EXPECT_EQ(tool->getLocalZOrder(), 500);

    double released = harness::now();
    harness::advance(0.25);
    ASSERT_EQ(record.count(ComponentTouchCancle), 1u);
    // Two frames of 1/60 second are allowed, as events can fall only on frame steps.
    EXPECT_NEAR(record.last(ComponentTouchCancle)->time - released, 0.2, 2.0 / 60);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(100, 100));
    EXPECT_EQ(tool->getLocalZOrder(), 3);
}

TEST_F(DragComponentTest, DroppedOnATargetItStaysThereWithTheTargetIndex) {
    drag->setMoveType(0);
    threeTargets();
    dragTo({450, 450});
    ASSERT_NE(record.last(ComponentTouchEnd), nullptr);
    // The -9 is neither a target index nor the -1 for none, so a missing value cannot pass as a
    // result.
    EXPECT_EQ(record.last(ComponentTouchEnd)->data.value<int>(-9), 2);
    harness::advance(0.5);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(450, 450));
    EXPECT_EQ(tool->getLocalZOrder(), 500);
    EXPECT_EQ(record.count(ComponentTouchCancle), 0u);
}

TEST_F(DragComponentTest, ALaterMissReturnsToWhereTheFirstDragStarted) {
    drag->setMoveType(0);
    threeTargets();
    dragTo({250, 450});
    EXPECT_EQ(record.last(ComponentTouchEnd)->data.value<int>(-9), 1);
    // This drag begins at (250, 450), where target 1 accepted the tool, but the miss leads back to
    // (100, 100). The start is stored once and a successful drop does not replace it.
    dragTo({600, 100});
    harness::advance(0.3);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(100, 100));
}

TEST_F(DragComponentTest, ATapWithoutAMoveStoresNoStartAndSpringsNowhere) {
    drag->setMoveType(0);
    threeTargets();
    harness::tap(eng::Vec2(100, 100));
    harness::advance(0.5);
    // The exact list also rules out an end or cancel event for a tap. The start position and the
    // raised order come with the first move, so a tap leaves both alone.
    EXPECT_EQ(record.keys(), (std::vector<std::string>{ComponentTouchBegan}));
    EXPECT_EQ(tool->getPosition(), eng::Vec2(100, 100));
    EXPECT_EQ(tool->getLocalZOrder(), 3);
}

TEST_F(DragComponentTest, InsideTargetsOnlyItMovesOnlyOverATarget) {
    drag->setMoveType(1);
    drag->setTarget(ZRRect::create({200, 0, 200, 200}));
    harness::press({100, 100});
    harness::move({150, 100});  // check point would be at 150: no target
    EXPECT_EQ(tool->getPosition(), eng::Vec2(100, 100));
    harness::move({250, 120});  // inside: the anchor jumps under the finger
    EXPECT_EQ(tool->getPosition(), eng::Vec2(250, 120));
    harness::move({500, 120});
    EXPECT_EQ(tool->getPosition(), eng::Vec2(250, 120));
    harness::release();
    // Each of the three moves raises ComponentTouchMoveALL, while ComponentTouchMove comes only
    // for the one that moved the tool.
    EXPECT_EQ(record.count(ComponentTouchMoveALL), 3u);
    EXPECT_EQ(record.count(ComponentTouchMove), 1u);
    // The step is measured from the previous finger point (150, 100), not from the tool, which was
    // still at (100, 100): (250, 120) less (150, 100) is (100, 20).
    EXPECT_EQ(record.last(ComponentTouchMove)->data.value<eng::Vec2>(), eng::Vec2(100, 20));
    EXPECT_TRUE(record.last(ComponentTouchEnd)->data.empty());
}

TEST_F(DragComponentTest, InsideTargetsOnlyACheckPolygonMustFitWhole) {
    drag->setMoveType(1);
    drag->setTarget(ZRRect::create({0, 0, 200, 200}));
    // A 20-point square in the tool's own space, placed relative to where the finger holds it.
    drag->setCheckPolygon(ZRPolygon::create({{20, 20}, {40, 20}, {40, 40}, {20, 40}}));
    // The press falls on the tool's local point (30, 30), its middle, so the check square reaches
    // 10 points to each side of the finger.
    harness::press({100, 100});
    harness::move({150, 150});  // the square lands on 140..160: inside
    EXPECT_EQ(tool->getPosition(), eng::Vec2(150, 150));
    harness::move({230, 150});  // it would reach 240 on the right: partly out, so no move
    EXPECT_EQ(tool->getPosition(), eng::Vec2(150, 150));
    harness::release();
    EXPECT_EQ(record.count(ComponentTouchMove), 1u);
    EXPECT_EQ(record.count(ComponentTouchMoveALL), 2u);

    // A target without points never holds a square; an empty check polygon fits any first target.
    const struct {
        std::vector<eng::Vec2> polygon;
        bool moves;
    } cases[] = {{{{20, 20}, {40, 20}, {40, 40}}, false}, {{}, true}};
    for (const auto& c : cases) {
        // Put back before each round, since the second round would otherwise start wherever the
        // first one left the tool.
        tool->setPosition({100, 100});
        // A radius of 500 encloses the whole drag, so a refusal comes from the circle having no
        // points and not from the distance.
        drag->setTarget(ZRCircle::create({100, 100}, 500));
        drag->setCheckPolygon(ZRPolygon::create(c.polygon));
        harness::press({100, 100});
        harness::move({120, 110});
        harness::release();
        EXPECT_EQ(tool->getPosition() == eng::Vec2(120, 110), c.moves) << c.polygon.size();
    }
}

TEST_F(DragComponentTest, ReportingTargetsNamesTheOneUnderItAndMinusOneForNone) {
    drag->setMoveType(2);
    threeTargets();
    harness::press({100, 100});
    harness::move({250, 450});
    EXPECT_EQ(record.last(ComponentTouchMoveInRect)->data.value<int>(-9), 1);
    harness::move({350, 450});
    EXPECT_EQ(record.last(ComponentTouchMoveInRect)->data.value<int>(-9), -1);
    harness::release();
    // The end event repeats the result for the last position. Unlike type 0, a drop on no target
    // stays where it is.
    EXPECT_EQ(record.last(ComponentTouchEnd)->data.value<int>(-9), -1);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(350, 450));
}

TEST_F(DragComponentTest, InAScaledParentTheNodeStaysUnderTheFinger) {
    eng::Node* board = addNode({0, 0}, {0, 0});
    board->setAnchorPoint({0, 0});
    board->setScale(2);
    eng::Node* piece = addNode({20, 20}, {100, 100}, board);  // world (200, 200)
    // The piece needs a component of its own, as the one from SetUp is attached to the tool.
    auto* pieceDrag = make<TouchMoveComponent>();
    piece->addComponent(pieceDrag);
    harness::press({200, 200});
    harness::move({260, 240});
    EXPECT_EQ(piece->convertToWorldSpaceAR({0, 0}), eng::Vec2(260, 240));
    // The finger moved (60, 40) in the world. The parent's scale of 2 halves that to (30, 20),
    // which takes the piece from (100, 100) to (130, 120).
    EXPECT_EQ(piece->getPosition(), eng::Vec2(130, 120));
    harness::release();
}

TEST_F(DragComponentTest, WithBringToTopOffTheZOrderNeverChanges) {
    drag->setBrintTop(false);
    harness::press({100, 100});
    harness::move({200, 200});
    EXPECT_EQ(tool->getLocalZOrder(), 3);
    harness::release();
    EXPECT_EQ(tool->getLocalZOrder(), 3);
}

TEST_F(DragComponentTest, ACancelledDragRestoresTheZOrder) {
    harness::press({100, 100});
    harness::move({200, 200});
    eng::TouchInput::cancelled(0);
    // A cancelled touch restores the order at once, whereas a plain release leaves the tool at
    // 500.
    EXPECT_EQ(tool->getLocalZOrder(), 3);
    EXPECT_EQ(record.count(ComponentTouchCancle), 1u);
}

TEST_F(DragComponentTest, ShortStepsLeaveTheFingerStillForFourTenths) {
    harness::press({100, 100});
    // A step of 4 points counts as standing still and raises the event after 0.4 seconds. The
    // later step of 6 points, from 104 to 110, does not.
    harness::move({104, 100});
    harness::advance(0.5);
    EXPECT_EQ(record.count(ComponentTouchMoveStand), 1u);
    harness::move({110, 100});
    harness::advance(0.5);
    EXPECT_EQ(record.count(ComponentTouchMoveStand), 1u);
    harness::move({112, 100});
    harness::release();  // the end cancels the pending check
    harness::advance(0.5);
    EXPECT_EQ(record.count(ComponentTouchMoveStand), 1u);
}

TEST_F(DragComponentTest, TargetsCanBeRemovedByIndexOrShape) {
    threeTargets();
    // A copy of the list, so the shapes can still be named after the component's own list shrinks.
    std::vector<ZRPolygon*> targets = drag->getTargets();
    drag->removeTargets(size_t{7});  // beyond the list: ignored
    drag->removeTargets(targets[0]);
    EXPECT_EQ(drag->getTargetIndex({450, 450}), 1);
    // Written as size_t because a bare 0 could also be taken as a null pointer for the overload
    // that removes by shape. With target 0 already gone, this removes the former target 1, and the
    // former target 2 moves down to index 0.
    drag->removeTargets(size_t{0});
    EXPECT_EQ(drag->getTargetIndex({450, 450}), 0);
    EXPECT_EQ(drag->getTargetIndex({250, 450}), -1);
}

}  // namespace
