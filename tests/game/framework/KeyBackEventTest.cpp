// The back key as a game-wide event, asked front-most first.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "RowName.h"
#include "common/KeyBackEvent.h"
#include "eng.h"
#include "input/DeviceInput.h"

namespace {

using Key = eng::EventKeyboard::KeyCode;

// Checks in which order back-key handlers are asked and when the asking stops. SetUp runs a scene
// with two sibling layers, front drawn above back, and answering() makes handlers that write their
// name into asked and return a fixed answer. The tests register such handlers on nodes, send keys
// through DeviceInput and compare asked with the order they expect. A true answer ends the round,
// and a handler takes part while its node is in the running scene.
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

    // The handler keeps who and answer by value but reaches asked through this, so it must not be
    // called once the fixture is gone.
    std::function<bool()> answering(const std::string& who, bool answer) {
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

// asked lists the handlers expected to be called, in order; consumed is the expected onBackFalag
// after the key.
struct AnswerCase {
    const char* name;
    bool frontAnswer, backAnswer;
    std::vector<std::string> asked;
    bool consumed;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// When the front answers true the back is not asked, so its own answer cannot matter.
const AnswerCase kAnswers[] = {
    {"TheFrontTakesIt", true, true, {"front"}, true},
    {"TheBackTakesIt", false, true, {"front", "back"}, true},
    {"NeitherTakesIt", false, false, {"front", "back"}, false},
};

class KeyBackAnswers : public KeyBackEventTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(KeyBackAnswers, FrontMostHandlerIsAskedFirstAndTrueTakesTheKey) {
    const AnswerCase& c = GetParam();
    // The back layer registers first, so simply asking in order of registration would give the
    // wrong result.
    KeyBackEvent::getInstance()->addBackEvent(answering("back", c.backAnswer), back);
    KeyBackEvent::getInstance()->addBackEvent(answering("front", c.frontAnswer), front);
    eng::DeviceInput::backKey();
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(KeyBackEvent::onBackFalag, c.consumed);
}

INSTANTIATE_TEST_SUITE_P(Answers, KeyBackAnswers, ::testing::ValuesIn(kAnswers), RowName());

TEST_F(KeyBackEventTest, OtherKeysAndPressesWithoutHandlersDoNothing) {
    eng::DeviceInput::backKey();  // no handler yet
    EXPECT_FALSE(KeyBackEvent::onBackFalag);
    KeyBackEvent::getInstance()->addBackEvent(answering("front", true), front);
    eng::DeviceInput::keyReleased(Key::KEY_MENU);
    // A press alone must leave asked empty; the release that follows is what calls the handler.
    eng::DeviceInput::keyPressed(Key::KEY_BACK);  // only the release counts
    EXPECT_TRUE(asked.empty());
    eng::DeviceInput::keyReleased(Key::KEY_BACK);
    EXPECT_EQ(asked, std::vector<std::string>{"front"});
}

TEST_F(KeyBackEventTest, HandlersOfNodesOutsideTheRunningSceneAreNotAsked) {
    // This layer has no parent, so the RefPtr is what keeps it alive. Its handler would answer
    // true and end the round, so finding "back" in the list shows it was skipped.
    eng::RefPtr<eng::Layer> offstage(eng::Layer::create());
    KeyBackEvent::getInstance()->addBackEvent(answering("offstage", true), offstage.get());
    KeyBackEvent::getInstance()->addBackEvent(answering("back", false), back);
    eng::DeviceInput::backKey();
    EXPECT_EQ(asked, std::vector<std::string>{"back"});
}

// What both handlers on one node answer.
class KeyBackOneNode : public KeyBackEventTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeyBackOneNode, TwoHandlersOnOneNodeAreBothAskedOnlyWhileTheyAnswerFalse) {
    const bool answer = GetParam();
    KeyBackEvent::getInstance()->addBackEvent(answering("first", answer), back);
    KeyBackEvent::getInstance()->addBackEvent(answering("second", answer), back);
    eng::DeviceInput::backKey();
    // A true answer stops the round even between handlers of one node: one is asked when both say
    // true, two when both say false.
    EXPECT_EQ(asked.size(), answer ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, KeyBackOneNode, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "BothAnswerTrue" : "BothAnswerFalse");
});

TEST_F(KeyBackEventTest, RemovedNodeTakesItsHandlersAlong) {
    KeyBackEvent::getInstance()->addBackEvent(answering("front", true), front);
    // Answers false so that a front handler still registered would be asked as well and show up in
    // the list.
    KeyBackEvent::getInstance()->addBackEvent(answering("back", false), back);
    front->removeFromParent();
    eng::DeviceInput::backKey();
    EXPECT_EQ(asked, std::vector<std::string>{"back"});
    // Removes by node while the layer stays in the scene, so the silence that follows comes from
    // the removal and not from leaving the scene.
    KeyBackEvent::getInstance()->removeEvent(back);
    asked.clear();
    eng::DeviceInput::backKey();
    EXPECT_TRUE(asked.empty());
}

}  // namespace
