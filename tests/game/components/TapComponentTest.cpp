// The tap component, as a child's finger meets it: what is raised for taps, strokes, a finger
// held still, a finger that slides off, and nodes on top of one another.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/component/TouchNodeComponent.h"

using namespace components_test;
namespace harness = eng::harness;

namespace {

// Listening to all five keys means that an exact comparison of record.keys() also fails on an
// event nobody expected, not just on a missing one.
const std::vector<std::string> kAllTouchKeys = {ComponentTouchBegan, ComponentTouchMove, ComponentTouchMoveStand,
                                                ComponentTouchEnd, ComponentTouchCancle};

class TapComponentTest : public ScreenTest {
protected:
    // Attaches a new tap component and records all its events. Every component made through here
    // writes to the one shared record, so a test that has to tell two components apart makes the
    // second one by hand and gives it an EventRecord of its own.
    TouchNodeComponent* tapOn(eng::Node* node) {
        auto* tap = make<TouchNodeComponent>();
        node->addComponent(tap);
        record.listen(tap, kAllTouchKeys);
        return tap;
    }
    EventRecord record;
};

TEST_F(TapComponentTest, ATapRaisesBeganThenEndWithWhereItEnded) {
    // addNode takes the size first and then the position, which is the node's centre by default.
    // This node covers 150..250 both ways, so both the press and the move below stay inside it.
    tapOn(addNode({100, 100}, {200, 200}));
    harness::press({180, 210});
    harness::frames(1);
    // The step is (10, 5), about 11.2 points. That is over the 4-point limit, so no still-finger
    // event joins the expected list.
    harness::move({190, 215});
    harness::release();
    EXPECT_EQ(record.keys(), (std::vector<std::string>{ComponentTouchBegan, ComponentTouchMove, ComponentTouchEnd}));
    EXPECT_EQ(record.last(ComponentTouchMove)->data.value<eng::Vec2>(), eng::Vec2(190, 215));
    EXPECT_EQ(record.last(ComponentTouchEnd)->data.value<eng::Vec2>(), eng::Vec2(190, 215));
}

TEST_F(TapComponentTest, AFingerThatSlidesOffEndsWithACancelOnly) {
    tapOn(addNode({100, 100}, {200, 200}));
    harness::press({200, 200});
    // The right edge is at x 250, so the finger ends 50 points outside. Only the first and last
    // keys are checked below, which leaves open how many moves are raised in between.
    harness::move({300, 200});
    harness::release();
    EXPECT_EQ(record.count(ComponentTouchEnd), 0u);
    EXPECT_EQ(record.keys().front(), ComponentTouchBegan);
    EXPECT_EQ(record.keys().back(), ComponentTouchCancle);
}

TEST_F(TapComponentTest, ATouchOutsideTheNodeIsNotTaken) {
    tapOn(addNode({100, 100}, {200, 200}));
    // This is 10 points past the right edge at x 250. The whole record must stay empty, so not
    // even a cancel may be raised for a touch that was never taken.
    harness::tap(eng::Vec2(260, 200));
    EXPECT_TRUE(record.heard.empty());
}

TEST_F(TapComponentTest, OnAWholeLayerItTakesATapAnywhereAndANodeOfNoSizeNever) {
    tapOn(screen);
    eng::Node* point = addNode({0, 0}, {100, 100});
    auto* none = make<TouchNodeComponent>();
    // With swallowing off, this component could not hide a touch from the layer if it took one by
    // mistake. The two records therefore stay independent.
    none->setSwallowTouches(false);
    point->addComponent(none);
    EventRecord noneHeard;
    noneHeard.listen(none, {ComponentTouchBegan});
    // The third tap lands exactly on the position of the node without size, the one point where an
    // inclusive border test could wrongly accept it. The layer must count all three.
    for (eng::Vec2 at : {eng::Vec2(1, 1), eng::Vec2(959, 639), eng::Vec2(100, 100)}) harness::tap(at);
    EXPECT_EQ(record.count(ComponentTouchEnd), 3u);
    EXPECT_TRUE(noneHeard.heard.empty());
}

// A step of exactly 4 points is still; anything longer is a move.
TEST_F(TapComponentTest, StepsOfFourPointsAreStillAndLongerOnesAreMoves) {
    // The step is measured as a straight line and not per axis: (3, 4) has no side over 4, but its
    // length is 5, so it counts as a move. (1, 1) is about 1.4 long and is still.
    const struct {
        const char* what;
        eng::Vec2 step;
        bool stand;
    } cases[] = {
        {"4 across", {4, 0}, true},       {"4 down", {0, -4}, true}, {"1 each way", {1, 1}, true},
        {"4.1 across", {4.1f, 0}, false}, {"3 by 4", {3, 4}, false},
    };
    eng::Node* node = addNode({200, 200}, {300, 300});
    tapOn(node);
    for (const auto& c : cases) {
        record.clear();
        harness::press({300, 300});
        harness::move(eng::Vec2(300, 300) + c.step);
        // Half a second outlasts the 0.4 second wait, so a still finger is reported while it is
        // still down.
        harness::advance(0.5);
        harness::release();
        // Lets a report that is still waiting after the release arrive now, so it is counted for
        // this case and does not leak into the next one.
        harness::advance(0.5);
        EXPECT_EQ(record.count(ComponentTouchMoveStand), c.stand ? 1u : 0u) << c.what;
    }
}

TEST_F(TapComponentTest, TheStillFingerIsReportedFourTenthsAfterTheLastShortStep) {
    tapOn(addNode({200, 200}, {300, 300}));
    harness::press({300, 300});
    harness::frames(1);
    harness::move({302, 300});
    harness::advance(0.3);
    harness::move({304, 300});  // restarts the wait
    double lastStep = harness::now();
    // By now 0.6 seconds have passed since the first short step but only 0.3 since the second. A
    // wait that did not restart would already have reported. The next 0.2 seconds bring the second
    // wait to 0.5, past its 0.4.
    harness::advance(0.3);
    EXPECT_EQ(record.count(ComponentTouchMoveStand), 0u);
    harness::advance(0.2);
    ASSERT_EQ(record.count(ComponentTouchMoveStand), 1u);
    // Time moves in frames, so the report may come late by part of a frame. The tolerance is two
    // frames of 1/60 second.
    EXPECT_NEAR(record.last(ComponentTouchMoveStand)->time - lastStep, 0.4, 2.0 / 60);
    harness::release();
}

TEST_F(TapComponentTest, ALongStepCancelsTheStillFingerAndNoMoveStartsNone) {
    tapOn(addNode({200, 200}, {300, 300}));
    harness::press({300, 300});
    harness::move({302, 300});
    harness::advance(0.2);
    // The finger goes from 302 to 320, a step of 18 points, 0.2 seconds into the wait that the
    // 2-point step started. The wait is dropped and not restarted.
    harness::move({320, 300});
    harness::advance(1.0);
    harness::release();
    // This second touch never moves. The wait is started by a short step and not by the press, so
    // holding for a full second reports nothing. The record is not cleared, so the final count
    // covers both touches.
    harness::press({300, 300});
    harness::advance(1.0);
    harness::release();
    harness::advance(1.0);
    EXPECT_EQ(record.count(ComponentTouchMoveStand), 0u);
}

TEST_F(TapComponentTest, AFingerLiftedSoonAfterAShortStepStillGetsTheStillFinger) {
    tapOn(addNode({200, 200}, {300, 300}));
    harness::press({300, 300});
    harness::move({301, 300});
    harness::advance(0.1);
    harness::release();
    harness::advance(0.5);
    // The wait outlives the touch, so ComponentTouchMoveStand arrives after ComponentTouchEnd. A
    // listener must not assume that the finger is still down when it hears it.
    EXPECT_EQ(record.keys(), (std::vector<std::string>{ComponentTouchBegan, ComponentTouchMove, ComponentTouchEnd,
                                                       ComponentTouchMoveStand}));
}

TEST_F(TapComponentTest, TheTopNodeSwallowsTheTouchUnlessItLetsItThrough) {
    std::vector<std::string> order;
    // Both components raise the same key, so each listener writes down its own name. The name is
    // copied into the listener because the string passed in is a temporary, while order is shared
    // by reference.
    auto listenBegan = [&order](ZRComponent* component, const std::string& who) {
        component->addListners(ComponentTouchBegan,
                               [&order, who](ZRComponent*, OperateListner*) { order.push_back(who); });
    };
    eng::Node* below = addNode({100, 100}, {200, 200});
    eng::Node* above = addNode({100, 100}, {210, 210});
    auto* lower = make<TouchNodeComponent>();
    auto* upper = make<TouchNodeComponent>();
    below->addComponent(lower);
    above->addComponent(upper);
    listenBegan(lower, "below");
    listenBegan(upper, "above");
    // The point lies in both nodes: the lower covers 150..250 and the upper 160..260. The upper
    // was added later and is asked first.
    harness::tap(eng::Vec2(205, 205));
    EXPECT_EQ(order, (std::vector<std::string>{"above"}));
    order.clear();
    upper->setSwallowTouches(false);
    harness::tap(eng::Vec2(205, 205));
    EXPECT_EQ(order, (std::vector<std::string>{"above", "below"}));
}

TEST_F(TapComponentTest, TheTakenAreaFollowsTheParentsTransformsAndIncludesItsBorder) {
    eng::Node* parent = addNode({0, 0}, {100, 100});
    parent->setAnchorPoint({0, 0});
    parent->setScale(2);
    eng::Node* child = addNode({50, 50}, {0, 0}, parent);
    child->setAnchorPoint({0, 0});  // covers world 100..200 both ways
    eng::Node* turned = addNode({100, 20}, {600, 300});
    turned->setRotation(90);  // stands upright: world x 590..610, y 250..350
    auto* tap = make<TouchNodeComponent>();
    child->addComponent(tap);
    auto* turnedTap = make<TouchNodeComponent>();
    turned->addComponent(turnedTap);
    EventRecord turnedRecord;
    // Only the begin is recorded, so a tap that is taken adds exactly one entry and the sizes
    // below can be compared with 1 or 0.
    record.listen(tap, {ComponentTouchBegan});
    turnedRecord.listen(turnedTap, {ComponentTouchBegan});
    // The points at x 100 and 200 lie on the child's border and count as inside; 201 and 95 do
    // not. (600, 340) is inside only because of the rotation, and (640, 300) would be inside only
    // without it, as the unturned node spans x 550..650 and y 290..310.
    const struct {
        eng::Vec2 point;
        bool childTaken, turnedTaken;
    } cases[] = {
        {{190, 190}, true, false}, {{100, 150}, true, false}, {{200, 150}, true, false},  {{201, 150}, false, false},
        {{95, 150}, false, false}, {{600, 340}, false, true}, {{640, 300}, false, false},
    };
    for (const auto& c : cases) {
        record.clear();
        turnedRecord.clear();
        harness::tap(c.point);
        EXPECT_EQ(record.heard.size(), c.childTaken ? 1u : 0u) << c.point.x << "," << c.point.y;
        EXPECT_EQ(turnedRecord.heard.size(), c.turnedTaken ? 1u : 0u) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
