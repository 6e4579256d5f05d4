// Shaking the device or tapping once, and moving and pinching with two harness fingers; the
// hamburger module's copies against the kit's classes.
#include "KitTest.h"
#include "kit/ShakeComponent.h"
#include "kit/TouchMoveScale.h"
#include "kit/hamburgerShakeComponent.h"
#include "kit/hamburgerTouchMoveScale.h"

using namespace kit_test;
using eng::TouchInput;
using eng::Vec2;

namespace {

// Turns the accelerometer on before each test, after the kit's own set-up, since the shake tests
// feed readings through h::tilt.
class ShakeAndPinchTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        eng::Device::setAccelerometerEnabled(true);
    }
};

// The kit's class and the hamburger module's copy, by their registry names.
class ShakeCopyTest : public ShakeAndPinchTest, public ::testing::WithParamInterface<const char*> {};

// Each reading after the first is compared with that first one, (0, 0, 0.5), by the sum of the
// squared differences per axis. More than 0.6 raises shakeStart, anything up to it shakeStop.
TEST_P(ShakeCopyTest, ReadingsAgainstTheReferenceRaiseStartOrStop) {
    const char* name = GetParam();
    eng::Node* node = addNode({80, 80}, {300, 300}, nullptr, "jar");
    // Both registry names have to yield a ShakeComponent, which lets one test body drive either
    // class.
    auto* shake = dynamic_cast<ShakeComponent*>(DynObject::createDynObject(name));
    node->addComponent(shake);
    record.listen(shake, {"shakeStart", "shakeStop"});
    h::tilt(0, 0, 0.5);
    EXPECT_TRUE(record.heard.empty()) << "the first reading is the reference";
    h::tilt(0, 0, 0.5 + std::sqrt(0.6));  // a squared change of exactly 0.6 (in floats) is calm
    // The squared change is 3 x 0.04 = 0.12, so this is calm as well.
    h::tilt(0.2, 0.2, 0.7);               // drifting: still compared with the first reading
    EXPECT_EQ(record.keys(), (std::vector<std::string>{"shakeStop", "shakeStop"}));
    // 1 + 0.25 + 0.09 = 1.34 is over 0.6. The event carries the raw reading, not the difference.
    h::tilt(1.0, 0.5, 0.2);
    // Asserted, because the next line dereferences the last event heard.
    ASSERT_EQ(record.count("shakeStart"), 1u);
    EXPECT_EQ(record.last("shakeStart")->data.value<eng::Vec3>(), (eng::Vec3{1.0f, 0.5f, 0.2f}));
}

// The parameter doubles as the test's suffix, so a failure shows which of the two classes broke.
INSTANTIATE_TEST_SUITE_P(KitAndHamburgerCopy, ShakeCopyTest,
                         ::testing::Values("ShakeComponent", "hamburgerShakeComponent"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ShakeAndPinchTest, OneTapStandsForTheShakeAndEndsTheWork) {
    eng::Node* node = addNode({80, 80}, {300, 300}, nullptr, "jar");
    auto* shake = make<ShakeComponent>();
    node->addComponent(shake);
    record.listen(shake, {"shakeStart", "shakeStop"});
    h::tap("jar");
    EXPECT_EQ(record.keys(), (std::vector<std::string>{"shakeStart"}));
    h::tap("jar");
    h::tilt(0, 0, 0.1);
    // A squared change of 1 + 1 + 0.64 = 2.64 from the reading before would count as a shake if
    // the component still listened. The tap has disabled it, so the count stays at one.
    h::tilt(1, 1, 0.9);
    EXPECT_EQ(record.heard.size(), 1u);
    EXPECT_FALSE(shake->isEnabled());
}

class PinchCopyTest : public ShakeAndPinchTest, public ::testing::WithParamInterface<const char*> {};

// One continuous gesture: every step starts from the finger places and the scale the step before
// left, so the order of the calls matters.
TEST_P(PinchCopyTest, TwoFingersPinchWithinTheLimitsAndOneDrags) {
    const char* name = GetParam();
    // Content diagonal 100: a finger distance change of 10 is a scale step of 0.1.
    eng::Node* node = addNode({60, 80}, {400, 300});
    auto* pinch = dynamic_cast<TouchMoveScale*>(DynObject::createDynObject(name));
    node->addComponent(pinch);
    EXPECT_FLOAT_EQ(pinch->getMaxScale(), 1.2f);
    EXPECT_FLOAT_EQ(pinch->getMinScale(), 0.7f);

    TouchInput::began(1, {400, 300});
    EXPECT_EQ(pinch->trackedCount(), 0u) << "a first finger other than 0 is refused";
    // Lifts the refused finger, so that id 1 can go down again below as the second one.
    TouchInput::ended(1, {400, 300});

    TouchInput::began(0, {390, 300});
    TouchInput::began(1, {410, 300});
    ASSERT_EQ(pinch->trackedCount(), 2u);
    TouchInput::moved(1, {420, 300});  // 20 -> 30
    EXPECT_FLOAT_EQ(node->getScale(), 1.1f);
    // The distance becomes 45 although the scale step is dropped. The next move is measured from
    // 45, not from 30.
    TouchInput::moved(1, {435, 300});  // +15: would be 1.25
    EXPECT_FLOAT_EQ(node->getScale(), 1.1f) << "dropped, not clamped";
    TouchInput::moved(1, {400, 300});  // 45 -> 10: -0.35, would be 0.75
    EXPECT_FLOAT_EQ(node->getScale(), 0.75f);
    TouchInput::moved(1, {395, 300});  // -0.05: 0.7 stays inside
    // The distance goes from 5 to 2, a step of -0.03, which would pass the lower limit of 0.7 and
    // is dropped too.
    TouchInput::moved(1, {392, 300});  // would be 0.67
    EXPECT_FLOAT_EQ(node->getScale(), 0.7f);
    EXPECT_EQ(node->getPosition(), (Vec2{400, 300})) << "two fingers do not move it";

    TouchInput::began(2, {300, 200});
    TouchInput::moved(2, {250, 150});
    EXPECT_FLOAT_EQ(node->getScale(), 0.7f) << "a third finger has no effect";
    TouchInput::ended(2, {250, 150});

    TouchInput::ended(0, {390, 300});
    ASSERT_EQ(pinch->trackedCount(), 1u);
    // Finger 1 was last at (392, 300), so it moves by (10, 10) and the node goes from (400, 300)
    // to (410, 310).
    TouchInput::moved(1, {402, 310});
    EXPECT_EQ(node->getPosition(), (Vec2{410, 310})) << "the other finger drags on from where it is";
    TouchInput::ended(1, {402, 310});
    EXPECT_EQ(pinch->trackedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(KitAndHamburgerCopy, PinchCopyTest,
                         ::testing::Values("TouchMoveScale", "hamburgerTouchMoveScale"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ShakeAndPinchTest, DisablingDropsTheTrackedFingers) {
    eng::Node* node = addNode({60, 80}, {400, 300});
    auto* pinch = make<TouchMoveScale>();
    node->addComponent(pinch);
    TouchInput::began(0, {400, 300});
    ASSERT_EQ(pinch->trackedCount(), 1u);
    pinch->setEnabled(false);
    EXPECT_EQ(pinch->trackedCount(), 0u);
    // This lift belongs to a finger that is no longer tracked.
    TouchInput::ended(0, {400, 300});
    pinch->setEnabled(true);
    TouchInput::began(0, {400, 300});
    // Removed with a finger still down, so the lift below comes after the component has left its
    // node. The pointer is not used again, as the node may have held the last reference.
    node->removeComponent(pinch);
    TouchInput::ended(0, {400, 300});
}

}  // namespace
