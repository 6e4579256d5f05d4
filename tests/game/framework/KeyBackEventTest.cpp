// The back key as a game-wide event, asked front-most first.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "common/KeyBackEvent.h"
#include "eng.h"
#include "input/DeviceInput.h"

namespace {

using Key = eng::EventKeyboard::KeyCode;

// Checks which handlers KeyBackEvent asks when the back key is released, and in what order. The
// fixture runs a scene with two layers, front above back, and the handlers made by answering()
// write their name into asked before they return a fixed answer. A handler that returns true ends
// the round, and onBackFalag then tells whether the key was taken. Handlers belong to nodes, so a
// node's place in the running scene decides whether and when its handler is asked.
class KeyBackEventTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = eng::Scene::create();
        back = eng::Layer::create();
        front = eng::Layer::create();
        scene->addChild(back, 0);
        scene->addChild(front, 1);
        eng::harness::runScene(scene);
    }

    std::function<bool()> answering(const std::string& who, bool answer) {
        // who and answer are captured by value, because the handler runs long after the arguments
        // of this call are gone.
        return [this, who, answer] {
            asked.push_back(who);
            return answer;
        };
    }
    eng::Scene* scene = nullptr;
    eng::Layer* back = nullptr;
    eng::Layer* front = nullptr;
    std::vector<std::string> asked;
};

TEST_F(KeyBackEventTest, FrontMostHandlerIsAskedFirstAndTrueTakesTheKey) {
    struct Case {
        bool frontAnswer, backAnswer;
        std::vector<std::string> asked;
        bool consumed;
    };
    const Case cases[] = {
        {true, true, {"front"}, true},
        {false, true, {"front", "back"}, true},
        {false, false, {"front", "back"}, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // The back layer registers first, so the expected order, front before back, cannot come
        // from the order of registration.
        KeyBackEvent::getInstance()->addBackEvent(answering("back", c.backAnswer), back);
        KeyBackEvent::getInstance()->addBackEvent(answering("front", c.frontAnswer), front);
        eng::DeviceInput::backKey();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(KeyBackEvent::onBackFalag, c.consumed);
        asked.clear();
    }
}

TEST_F(KeyBackEventTest, OtherKeysAndPressesWithoutHandlersDoNothing) {
    eng::DeviceInput::backKey();  // no handler yet
    EXPECT_FALSE(KeyBackEvent::onBackFalag);
    KeyBackEvent::getInstance()->addBackEvent(answering("front", true), front);
    eng::DeviceInput::keyReleased(Key::KEY_MENU);
    eng::DeviceInput::keyPressed(Key::KEY_BACK);  // only the release counts
    EXPECT_TRUE(asked.empty());
    eng::DeviceInput::keyReleased(Key::KEY_BACK);
    EXPECT_EQ(asked, std::vector<std::string>{"front"});
}

TEST_F(KeyBackEventTest, HandlersOfNodesOutsideTheRunningSceneAreNotAsked) {
    eng::RefPtr<eng::Layer> offstage(eng::Layer::create());
    // This layer is never added to the scene. Its handler would answer true, so if it were asked
    // it would appear in asked and could keep the key from back.
    KeyBackEvent::getInstance()->addBackEvent(answering("offstage", true), offstage.get());
    KeyBackEvent::getInstance()->addBackEvent(answering("back", false), back);
    eng::DeviceInput::backKey();
    EXPECT_EQ(asked, std::vector<std::string>{"back"});
}

TEST_F(KeyBackEventTest, TwoHandlersOnOneNodeAreBothAskedOnlyWhileTheyAnswerFalse) {
    KeyBackEvent::getInstance()->addBackEvent(answering("first", false), back);
    KeyBackEvent::getInstance()->addBackEvent(answering("second", false), back);
    eng::DeviceInput::backKey();
    // Only the number is checked, which leaves open the order of two handlers on the same node.
    EXPECT_EQ(asked.size(), 2u);
    asked.clear();
    // Builds a new scene and points back at a new layer, so the two handlers that answer false
    // play no part in the second round.
    SetUp();
    KeyBackEvent::getInstance()->addBackEvent(answering("first", true), back);
    KeyBackEvent::getInstance()->addBackEvent(answering("second", true), back);
    eng::DeviceInput::backKey();
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(KeyBackEventTest, RemovedNodeTakesItsHandlersAlong) {
    KeyBackEvent::getInstance()->addBackEvent(answering("front", true), front);
    KeyBackEvent::getInstance()->addBackEvent(answering("back", false), back);
    // No removeEvent is needed for front: leaving the scene is enough. The fixture holds no
    // reference of its own, so front must not be used after this.
    front->removeFromParent();
    eng::DeviceInput::backKey();
    EXPECT_EQ(asked, std::vector<std::string>{"back"});
    // The other way out: back stays in the scene and its handlers are removed by hand.
    KeyBackEvent::getInstance()->removeEvent(back);
    asked.clear();
    eng::DeviceInput::backKey();
    EXPECT_TRUE(asked.empty());
}

}  // namespace
