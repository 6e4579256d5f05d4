// The back key, acceleration with the accelerometer switch, and custom events by name.
#include "InputTestSupport.h"

using namespace eng;
using input_test::RunningSceneTest;

namespace {

class KeyTiltCustomTest : public RunningSceneTest {
protected:
    void TearDown() override {
        // The switch belongs to the device, not to the scene, and the base TearDown does not touch
        // it. Doing it here also covers a test that a failed ASSERT ends early.
        Device::setAccelerometerEnabled(false);
        RunningSceneTest::TearDown();
    }
};

TEST_F(KeyTiltCustomTest, BackKeyArrivesAsCodeSixOnRelease) {
    std::vector<std::pair<bool, int>> keys;  // pressed?, code
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys](EventKeyboard::KeyCode code, Event*) { keys.emplace_back(true, int(code)); };
    listener->onKeyReleased = [&keys](EventKeyboard::KeyCode code, Event*) { keys.emplace_back(false, int(code)); };
    // A fixed-priority listener hangs on no node, so no node's end removes it. It is taken off by
    // hand below, because its callbacks refer to the local vector.
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    DeviceInput::backKey();
    dispatcher()->removeEventListener(listener);
    // One backKey call delivers the press and then the release, both with code 6. Escape and back
    // share a value, so a listener cannot tell them apart.
    EXPECT_EQ(keys, (std::vector<std::pair<bool, int>>{{true, 6}, {false, 6}}));
    EXPECT_EQ(EventKeyboard::KeyCode::KEY_ESCAPE, EventKeyboard::KeyCode::KEY_BACK);
}

TEST_F(KeyTiltCustomTest, AccelerationOnlyWhileTheAccelerometerIsOn) {
    std::vector<Acceleration> readings;
    auto* listener =
        EventListenerAcceleration::create([&readings](Acceleration* a, Event*) { readings.push_back(*a); });
    Node* tilted = addNode(scene, 0, "tilted");
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, tilted);

    DeviceInput::acceleration(-0.5, 0.1, -0.9);
    EXPECT_TRUE(readings.empty());
    Device::setAccelerometerEnabled(true);
    Director::getInstance()->mainLoop(0.5f);
    DeviceInput::acceleration(-0.5, 0.1, -0.9);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_DOUBLE_EQ(readings[0].x, -0.5);
    EXPECT_DOUBLE_EQ(readings[0].y, 0.1);
    EXPECT_DOUBLE_EQ(readings[0].z, -0.9);
    EXPECT_DOUBLE_EQ(readings[0].timestamp, PlatformClock::now());
    Device::setAccelerometerEnabled(false);
    DeviceInput::acceleration(0.3, 0, -1);
    EXPECT_EQ(readings.size(), 1u);
}

TEST_F(KeyTiltCustomTest, CustomEventsGoByNameWithTheirData) {
    std::vector<std::string> heardNames;
    int payload = 42;
    auto* fixed = dispatcher()->addCustomEventListener("onBack", [&](EventCustom* e) {
        // Compares the pointer, not the number: user data reaches the listener as the same
        // address. The second dispatch passes none and so logs the bare name.
        heardNames.push_back(e->getEventName() + (e->getUserData() == &payload ? "+data" : ""));
    });
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { heardNames.push_back("other"); });
    dispatcher()->dispatchCustomEvent("onBack", &payload);
    dispatcher()->dispatchCustomEvent("onBack");
    EXPECT_EQ(heardNames, (std::vector<std::string>{"onBack+data", "onBack"}));
    EXPECT_EQ(fixed->getFixedPriority(), 1);

    dispatcher()->removeCustomEventListeners("onBack");
    dispatcher()->dispatchCustomEvent("onBack");
    dispatcher()->dispatchCustomEvent("other");
    EXPECT_EQ(heardNames.back(), "other");
    // Two from the first listener and one from "other": the dispatch of the removed name added
    // nothing.
    EXPECT_EQ(heardNames.size(), 3u);
    dispatcher()->removeCustomEventListeners("other");
}

TEST_F(KeyTiltCustomTest, NodeBoundCustomListenersAskTheFrontNodeFirst) {
    // The back-key pattern: each screen answers in turn until one takes the key.
    Node* layer = addNode(scene, 0, "layer");
    Node* dialog = addNode(scene, 10, "dialog");
    std::vector<std::string> asked;
    bool taken = false;
    auto answer = [&](const std::string& who, bool takes) {
        // who and takes are copied because they are parameters of answer and gone when the event
        // fires; asked and taken are shared by reference. The early return is what ends the
        // search, as the dispatch itself is not stopped.
        return [&, who, takes](EventCustom*) {
            if (taken) return;
            asked.push_back(who);
            taken = takes;
        };
    };
    // Registered first but on the node with the lower z, so it is asked last. The two on the
    // dialog (z 10) are asked in the order they were added: "dialog" declines, "dialog2" takes the
    // key.
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("onBack", answer("layer", true)),
                                                         layer);
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("onBack", answer("dialog", false)),
                                                         dialog);
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("onBack", answer("dialog2", true)),
                                                         dialog);
    dispatcher()->dispatchCustomEvent("onBack");
    EXPECT_EQ(asked, (std::vector<std::string>{"dialog", "dialog2"}));

    asked.clear();
    taken = false;
    // With its node out of the scene, neither dialog listener is asked, and the key falls to the
    // layer. taken had to be cleared first, or every listener would return at once.
    dialog->removeFromParent();
    dispatcher()->dispatchCustomEvent("onBack");
    EXPECT_EQ(asked, std::vector<std::string>{"layer"});
}

}  // namespace
