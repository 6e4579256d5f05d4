// The spare touch and motion components on a fixture screen: a drag that may become a rotation, a
// knob, a tilt that slides, a fling with friction, and every kit class made by its registry name.
#include <cmath>

#include "KitTest.h"
#include "RowName.h"
#include "common/DynObject.h"
#include "kit/AccleMoveComponent.h"
#include "kit/InertiaComponent.h"
#include "kit/TouchMoveRote.h"
#include "kit/TouchRotateComponent.h"

using namespace kit_test;
using eng::Vec2;

namespace {

// Points on a circle, from an angle on in steps (degrees; counter-clockwise when positive).
std::vector<Vec2> arc(Vec2 centre, float radius, float fromDegrees, float stepDegrees, int steps) {
    std::vector<Vec2> points;
    // Both ends are included: steps + 1 points, which stroke turns into one press and steps moves.
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + stepDegrees * static_cast<float>(i)) * static_cast<float>(M_PI) / 180;
        points.push_back(centre + Vec2{radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// Adds the stroke helper, which the knob tests and the parameterized TouchMoveRote test share.
class SpareComponentsTest : public KitTest {
protected:
    // Moves one a frame, from the first point (pressed) to the last (released).
    static void stroke(const std::vector<Vec2>& points, bool lift = true) {
        // Needs at least one point. With a single point the stroke is a press and, if lift is set,
        // a release.
        h::press(points.front());
        h::frames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            h::move(points[i]);
            h::frames(1);
        }
        if (lift) h::release();
    }
};

TEST_F(SpareComponentsTest, EveryKitComponentIsMadeByItsRegistryName) {
    for (const char* name :
         {"TouchMoveRote", "TouchRotateComponent", "AccleMoveComponent", "MoveInVisibleRectComponent",
          "InertiaComponent", "MoveForeverComponent", "PercentChangeComponent", "DragFryCommonent", "DistanceToTarget",
          "ShakeComponent", "TouchMoveScale", "hamburgerShakeComponent", "hamburgerTouchMoveScale"}) {
        eng::RefPtr<ZRComponent> component(dynamic_cast<ZRComponent*>(DynObject::createDynObject(name)));
        // A name that is not registered, or whose class is no ZRComponent, ends the loop here, and
        // the message tells which name it was.
        ASSERT_TRUE(component) << name;
        EXPECT_EQ(component->getName(), name);
    }
}

// One stroke and its outcome: moved is the node's expected offset from kMiddle, and rotates tells
// whether its rotation ends other than 0. The name becomes the test's suffix.
struct StrokeCase {
    const char* name;
    std::vector<Vec2> points;
    Vec2 moved;
    bool rotates;
};
// Defined ahead of the table, whose last row uses it while the table is being initialised.
const Vec2 kMiddle{300, 300};
// The node is 100 x 100, so 1.1 half diagonals are 77.8 points and 0.2 are 14.1. The rows press at
// 80, 5, 40 and 40 points from the middle: outside, in the inner zone, and twice between, where
// the shape of the stroke decides. The upward stroke has eleven moves of 5 points and the node is
// expected to follow ten of them; the circling one sweeps 14 x 15 = 210 degrees and must leave the
// position alone.
const StrokeCase kStrokes[] = {
    // Half diagonal 70.7: 80 points out is beyond 1.1 of it.
    {"BeyondOnePointOneHalfDiagonals", {{380, 300}, {390, 300}, {400, 300}}, {0, 0}, false},
    {"WithinPointTwoMovesAtOnce", {{305, 300}, {315, 300}, {325, 300}}, {20, 0}, false},
    {"AStraightStrokeFromFurtherOutMovesByAllOfIt",
     {{340, 300},
      {340, 305},
      {340, 310},
      {340, 315},
      {340, 320},
      {340, 325},
      {340, 330},
      {340, 335},
      {340, 340},
      {340, 345},
      {340, 350},
      {340, 355}},
     {0, 50},
     false},
    {"ACirclingStrokeTurnsIt", arc(kMiddle, 40, 0, 15, 14), {0, 0}, true},
};

class TouchMoveRoteTest : public SpareComponentsTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(TouchMoveRoteTest, TouchMoveRoteTakesTouchesNearItsMiddleAndTurnsOnACirclingStroke) {
    const StrokeCase& c = GetParam();
    eng::Node* node = addNode({100, 100}, kMiddle);
    node->addComponent(make<TouchMoveRote>());
    stroke(c.points);
    EXPECT_NEAR(node->getPosition().x, kMiddle.x + c.moved.x, 0.01f);
    EXPECT_NEAR(node->getPosition().y, kMiddle.y + c.moved.y, 0.01f);
    EXPECT_EQ(node->getRotation() != 0, c.rotates) << node->getRotation();
}

INSTANTIATE_TEST_SUITE_P(Strokes, TouchMoveRoteTest, ::testing::ValuesIn(kStrokes), RowName());

// Three strokes on one knob, each going on from the rotation the last one left. Rotation grows
// clockwise, while arc counts its angles counter-clockwise, hence the negative steps.
TEST_F(SpareComponentsTest, ASwitchKnobStopsAtZeroAndAtItsEnd) {
    eng::Node* knob = addNode({100, 100}, {300, 300});
    auto* rotate = make<TouchRotateComponent>();
    rotate->setIsSwitch(true);
    rotate->setEndRotate(90);
    knob->addComponent(rotate);
    record.listen(rotate, {TouchRotateComponent::TouchRoateteEnd});

    // Without the stop at 0 this would leave the knob well below 0. Reaching the lower stop raises
    // no end event.
    stroke(arc({300, 300}, 40, 0, 10, 12));  // counter-clockwise: below 0
    EXPECT_EQ(knob->getRotation(), 0);
    EXPECT_EQ(record.count("TouchRoateteEnd"), 0u);

    stroke(arc({300, 300}, 40, 0, -10, 6));  // clockwise 60 degrees
    EXPECT_NEAR(knob->getRotation(), 50, 0.01f) << "the first move only sets the last point";
    EXPECT_EQ(record.count("TouchRoateteEnd"), 0u);
    // Nine moves, eight of which count: 50 + 80 = 130, held at the end of 90.
    stroke(arc({300, 300}, 40, 0, -10, 9));  // on past the end
    EXPECT_EQ(knob->getRotation(), 90);
    // At least one, since moves that go on past the end may report again.
    EXPECT_GE(record.count("TouchRoateteEnd"), 1u);
}

// Out of switch mode there is no stop at 0, so the knob turns negative. Of the four moves the
// first only sets the last point; the other three turn it by 10 degrees and report once each.
TEST_F(SpareComponentsTest, AKnobOutOfSwitchModeReportsEveryTurn) {
    eng::Node* knob = addNode({100, 100}, {300, 300});
    auto* rotate = make<TouchRotateComponent>();
    knob->addComponent(rotate);
    record.listen(rotate, {TouchRotateComponent::TouchRoateteEnd});
    stroke(arc({300, 300}, 40, 0, 10, 4));
    EXPECT_NEAR(knob->getRotation(), -30, 0.01f);
    EXPECT_EQ(record.count("TouchRoateteEnd"), 3u);
}

TEST_F(SpareComponentsTest, ATiltSlidesTheNodeSidewaysFromItsStart) {
    eng::Device::setAccelerometerEnabled(true);
    eng::Node* node = addNode({50, 50}, {400, 200});
    node->addComponent(make<AccleMoveComponent>());
    h::tilt(0.5, 0.3, 0.1);
    // 0.5 of tilt moves it 100 points, so a full 1.0 stands for 200. The second tilt gives 400 -
    // 50 = 350; added to the last place it would have been 450.
    EXPECT_EQ(node->getPosition(), (Vec2{500, 200}));
    h::tilt(-0.25, -0.9, 0.2);
    EXPECT_EQ(node->getPosition(), (Vec2{350, 200})) << "from the start, not from the last place; y never changes";
}

TEST_F(SpareComponentsTest, AFlingSlowsByTwoPercentAFrameAndStopsOnce) {
    eng::Node* node = addNode({50, 50}, {100, 300});
    auto* inertia = make<InertiaComponent>();
    inertia->setInvokeAction(eng::MoveBy::create(1, {1, 0}));
    node->addComponent(inertia);
    record.listen(inertia, {InertiaInvoking, Inertiaing, InertiaStop});

    // Twelve steps of 10 points a frame: the speed settles at 600 points a second.
    for (int i = 0; i < 13; ++i) {
        inertia->Invoke(10);
        // The frame gives each Invoke its time: 10 points in a sixtieth of a second are 600 points
        // a second.
        h::frames(1);
    }
    EXPECT_NEAR(inertia->getSpeed(), 600, 1);
    inertia->stopInvoke();
    // Drops the events of the drag, so that heard[0] and heard[1] are the first two frames after
    // the release.
    record.heard.clear();
    const float before = node->getPosition().x;
    h::frames(2);
    // Asserted, because the next line indexes both events.
    ASSERT_EQ(record.count(Inertiaing), 2u);
    const float first = record.heard[0].data.value<float>(), second = record.heard[1].data.value<float>();
    // The friction applies before the first free frame moves: 600 x 0.98 / 60 = 9.8 points, then
    // 9.604. The event's value is the distance moved in that frame, so the two add up to the
    // node's shift.
    EXPECT_NEAR(first, 600 * 0.98f / 60, 1e-3);
    EXPECT_NEAR(second / first, 0.98f, 1e-4);
    EXPECT_NEAR(node->getPosition().x - before, first + second, 1e-3);

    // About 480 frames: 0.98 to that power leaves less than 0.04 of the 600 points a second, slow
    // enough for the stop to have come.
    h::advance(8);
    EXPECT_EQ(record.count(InertiaStop), 1u);
    const float stopped = node->getPosition().x;
    // Another second shows that the stop is final: no second event and no more drift.
    h::advance(1);
    EXPECT_EQ(record.count(InertiaStop), 1u);
    EXPECT_EQ(node->getPosition().x, stopped);
}

}  // namespace
