// Tilting the device: readings through the change filter and the rotation state machine, and the
// tap that finishes a tilt at once.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/component/AccleRoteComponent.h"
#include "common/component/TouchAccleRoteComponent.h"
#include "common/component/TouchNodeComponent.h"

using namespace components_test;
namespace harness = eng::harness;

namespace {

// Gives each test a bowl of 100 by 100 centred at (300, 300), which is why a tap at that point
// hits it, and a record of the three tilt events.
class TiltTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Readings do not reach a component while the accelerometer is off, so it is switched on
        // before any test body runs.
        eng::Device::setAccelerometerEnabled(true);
        bowl = addNode({100, 100}, {300, 300});
    }
    template <class T>
    T* tiltOn(eng::Node* node) {
        T* tilt = make<T>();
        node->addComponent(tilt);
        record.listen(tilt, {ACCLE_ROTE_END, ACCLE_ROTE_BACK, ACCLE_ROTE_NULL});
        return tilt;
    }
    // Each reading a new z, so only x decides whether it passes the filter.
    void reading(double x) {
        z_ += 0.01;
        harness::tilt(x, 0, z_);
    }
    eng::Node* bowl = nullptr;
    EventRecord record;
    double z_ = 0;
};

TEST_F(TiltTest, TheDefaultTiltRunsThroughItsStates) {
    tiltOn<AccleRoteComponent>(bowl);
    // The rotation is 90 times x, held between the start 0 and the end -55: -0.5 gives -45, and
    // -0.7 would give -63 but stops at -55. The rows depend on their order. At -0.56 the result
    // would be -50.4, yet the bowl stays silently at the end; only the row at -45 takes it back.
    const struct {
        double x;
        float rotation;
        const char* raised;  // "" for nothing
    } steps[] = {
        {-0.5, -45, "ACCLE_ROTE_NULL"}, {-0.7, -55, "ACCLE_ROTE_END"},
        {-0.8, -55, "ACCLE_ROTE_NULL"}, {-0.56, -55, ""},
        {-0.5, -45, "ACCLE_ROTE_BACK"}, {0.3, 0, ""},
    };
    for (const auto& step : steps) {
        record.clear();
        reading(step.x);
        EXPECT_NEAR(bowl->getRotation(), step.rotation, 1e-3) << step.x;
        EXPECT_EQ(record.keys(), step.raised[0] ? std::vector<std::string>{step.raised} : std::vector<std::string>{})
            << step.x;
    }
}

TEST_F(TiltTest, TheChangeFilterDropsRepeatsAndSmallChanges) {
    auto* tilt = tiltOn<AccleRoteComponent>(bowl);
    harness::tilt(-0.2, 0, 0.5);
    EXPECT_NEAR(bowl->getRotation(), -18, 1e-3);
    harness::tilt(-0.5, 0, 0.5);  // the same z: dropped whatever x does
    EXPECT_NEAR(bowl->getRotation(), -18, 1e-3);
    // The z is new this time, so the reading is dropped for x alone, which changed by 0.01.
    harness::tilt(-0.21, 0, 0.6);  // x changed by less than 0.025
    EXPECT_NEAR(bowl->getRotation(), -18, 1e-3);
    // This z equals that of the reading just dropped, yet the reading passes. The filter compares
    // with the last accepted reading, not the last one received. The result is 90 times -0.3,
    // which is -27.
    harness::tilt(-0.3, 0, 0.6);
    EXPECT_NEAR(bowl->getRotation(), -27, 1e-3);
    EXPECT_EQ(tilt->getLastAcceleration().x, -0.3f);
}

TEST_F(TiltTest, AnEndAboveTheStartTurnsTheOtherWay) {
    auto* tilt = tiltOn<AccleRoteComponent>(bowl);
    // The end now lies above the start of 0, so the turn follows positive x: 0.2 gives 18, and 0.5
    // would give 45 but is held at 40.
    tilt->setEndRote(40);
    reading(0.2);
    EXPECT_NEAR(bowl->getRotation(), 18, 1e-3);
    EXPECT_EQ(tilt->getDirection(), 1);
    reading(0.5);
    EXPECT_NEAR(bowl->getRotation(), 40, 1e-3);
    EXPECT_EQ(record.keys().back(), ACCLE_ROTE_END);
    reading(-0.2);  // beyond the start: held at the start, silently
    EXPECT_NEAR(bowl->getRotation(), 0, 1e-3);
}

TEST_F(TiltTest, TheStartIsTakenFromTheNodeAtTheFirstReading) {
    bowl->setRotation(-10);
    auto* tilt = tiltOn<AccleRoteComponent>(bowl);
    reading(-0.2);
    // The turn is added to the node's own rotation: -10 plus 90 times -0.2 gives -28. A rotation
    // set on the node before the first reading therefore shifts the whole tilt.
    EXPECT_FLOAT_EQ(tilt->getOriginalRote(), -10);
    EXPECT_NEAR(bowl->getRotation(), -28, 1e-3);
}

TEST_F(TiltTest, NoReadingArrivesWithTheAccelerometerOff) {
    tiltOn<AccleRoteComponent>(bowl);
    eng::Device::setAccelerometerEnabled(false);
    reading(-0.5);
    EXPECT_EQ(bowl->getRotation(), 0);
}

TEST_F(TiltTest, ATapTipsItToTheEndOnceAndEndsTheTilt) {
    auto* tilt = tiltOn<TouchAccleRoteComponent>(bowl);
    tilt->setEndRote(30);
    harness::tap(eng::Vec2(300, 300));
    EXPECT_EQ(bowl->getRotation(), 30);
    EXPECT_EQ(record.keys(), (std::vector<std::string>{ACCLE_ROTE_END}));
    // The component switches itself off after the tap, so neither the reading nor the second tap
    // below turns the bowl or raises a second end.
    EXPECT_FALSE(tilt->isEnabled());
    reading(-0.3);
    harness::tap(eng::Vec2(300, 300));
    EXPECT_EQ(bowl->getRotation(), 30);
    EXPECT_EQ(record.heard.size(), 1u);
}

TEST_F(TiltTest, TheTapShortcutLetsTheTouchThroughToWhatLiesBelow) {
    eng::Node* table = addNode({400, 400}, {300, 300});
    // The table was added after the bowl and would lie on top of it, so its z order puts it
    // underneath. It covers 100..500 both ways and contains the tapped point.
    table->setLocalZOrder(-1);
    auto* below = make<TouchNodeComponent>();
    table->addComponent(below);
    EventRecord heardBelow;
    heardBelow.listen(below, {ComponentTouchEnd});
    tiltOn<TouchAccleRoteComponent>(bowl);
    harness::tap(eng::Vec2(300, 300));
    EXPECT_EQ(record.count(ACCLE_ROTE_END), 1u);
    EXPECT_EQ(heardBelow.heard.size(), 1u);
}

}  // namespace
