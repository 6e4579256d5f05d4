// Life-cycle order of scenes and nodes through the director, with and without transitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng.h"

using namespace eng;

namespace {
// One log for all scenes, in call order. It lives outside them because a scene still writes to it
// from its destructor.
std::vector<std::string> g_events;

// Logs its life-cycle calls as "label:event". The enter and exit overrides call the base first, so
// the entry appears once the base's work, including that on its children, is done.
class RecordingScene : public Scene {
public:
    static RecordingScene* create(const std::string& name) {
        auto* scene = eng::create<RecordingScene>();
        scene->label = name;
        return scene;
    }
    ~RecordingScene() override { g_events.push_back(label + ":destroyed"); }
    void onEnter() override {
        Scene::onEnter();
        g_events.push_back(label + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        g_events.push_back(label + ":finished");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        g_events.push_back(label + ":exitStarted");
    }
    void onExit() override {
        Scene::onExit();
        g_events.push_back(label + ":exit");
    }
    void cleanup() override {
        // A repeated cleanup is not logged, so a count of one in a test means one real cleanup.
        // The flag has to be read before the base call that does the cleaning.
        if (!isCleanedUp()) g_events.push_back(label + ":cleanup");
        Scene::cleanup();
    }
    std::string label;
};

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the clear, because scenes it destroys still write to the log.
        Director::getInstance()->reset();
        g_events.clear();
    }
    void TearDown() override { Director::getInstance()->reset(); }
    // Steps are a fixed 1/60 s, so durations turn into frame counts: 0.8 s is 48 frames.
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    }
    // Empties the log as it returns it, so a check sees just what happened since the previous
    // take.
    std::vector<std::string> take() { return std::exchange(g_events, {}); }
};
using Events = std::vector<std::string>;

TEST_F(LifeCycleTest, WithoutTransitionEnterAndFinishComeBackToBack) {
    auto* director = Director::getInstance();
    director->runWithScene(RecordingScene::create("A"));
    EXPECT_TRUE(take().empty()) << "a scene change takes effect at the next frame";
    frames(1);
    EXPECT_EQ(take(), (Events{"A:enter", "A:finished"}));
    director->replaceScene(RecordingScene::create("B"));
    frames(1);
    // The old scene has left completely before the new one enters, but its object is destroyed
    // last.
    EXPECT_EQ(take(), (Events{"A:exitStarted", "A:exit", "A:cleanup", "B:enter", "B:finished", "A:destroyed"}));
}

TEST_F(LifeCycleTest, FadeOrdersEnterAndExitAroundItsDuration) {
    auto* director = Director::getInstance();
    director->runWithScene(RecordingScene::create("A"));
    frames(1);
    take();
    director->replaceScene(TransitionFade::create(0.8f, RecordingScene::create("B"), Color3B::WHITE));
    frames(1);
    // During the fade both scenes are live: B has entered but not finished, and A has begun to
    // leave but not exited.
    EXPECT_EQ(take(), (Events{"B:enter", "A:exitStarted"}));
    auto* running = dynamic_cast<TransitionFade*>(director->getRunningScene());
    ASSERT_NE(running, nullptr) << "during a transition the transition is the running scene";
    EXPECT_EQ(running->getColor(), Color3B::WHITE);
    // The fade lasts 48 frames. Another 47 after the one that started it must pass in silence, and
    // the two that follow leave room for float rounding at the end.
    frames(47);
    EXPECT_TRUE(take().empty());
    frames(2);
    EXPECT_EQ(take(), (Events{"A:exit", "A:cleanup", "B:finished", "A:destroyed"}));
    auto* b = dynamic_cast<RecordingScene*>(director->getRunningScene());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->label, "B");
    // The finished transition has left the stack, which holds B itself.
    ASSERT_EQ(director->getSceneStack().size(), 1u);
    EXPECT_EQ(director->getSceneStack()[0], b);
}

TEST_F(LifeCycleTest, PushKeepsTheCoveredSceneAndPopReturnsToIt) {
    auto* director = Director::getInstance();
    director->runWithScene(RecordingScene::create("A"));
    frames(1);
    director->pushScene(RecordingScene::create("B"));
    frames(1);
    take();
    director->popScene();
    frames(1);
    // A was covered, not cleaned, so it enters again as the same object, while B gets its cleanup
    // and is destroyed.
    EXPECT_EQ(take(), (Events{"B:exitStarted", "B:exit", "B:cleanup", "A:enter", "A:finished", "B:destroyed"}));
}

TEST_F(LifeCycleTest, PopToRootThenReplaceLeavesExactlyWhatWasAsked) {
    auto* director = Director::getInstance();
    director->runWithScene(RecordingScene::create("A"));
    frames(1);
    director->pushScene(RecordingScene::create("B"));
    frames(1);
    auto* c = RecordingScene::create("C");
    int fired = 0;
    director->pushScene(c);
    frames(1);
    // Work pending on the popped scenes must never fire.
    director->getSceneStack()[1]->scheduleOnce([&](float) { ++fired; }, 0.5f, "late");
    c->scheduleOnce([&](float) { ++fired; }, 0.5f, "late");
    take();
    // Both changes are asked for from inside a callback of the scene that is about to go, so that
    // scene has to outlast its own callback.
    c->scheduleOnce(
        [&](float) {
            director->popToRootScene();
            director->replaceScene(RecordingScene::create("D"));
        },
        0.0f, "leave");
    // Two frames let the change happen, then 60 more make a full second, well past the 0.5 s at
    // which the late callbacks would fire.
    frames(2);
    frames(60);
    EXPECT_EQ(fired, 0);
    auto events = take();
    for (const char* label : {"A", "B", "C"}) {
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(label) + ":cleanup"), 1) << label;
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(label) + ":destroyed"), 1) << label;
        // The exits of A and B when they were covered went with the earlier take. One more is
        // allowed, in case a scene shows briefly on the way down; C was showing, so it must exit
        // exactly once.
        EXPECT_LE(std::count(events.begin(), events.end(), std::string(label) + ":exit"), 1) << label;
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "C:exit"), 1);
    ASSERT_EQ(director->getSceneStack().size(), 1u);
    EXPECT_EQ(dynamic_cast<RecordingScene*>(director->getRunningScene())->label, "D");
}

TEST_F(LifeCycleTest, PushWithTransitionDoesNotCleanTheCoveredScene) {
    auto* director = Director::getInstance();
    director->runWithScene(RecordingScene::create("A"));
    frames(1);
    take();
    director->pushScene(TransitionFade::create(0.5f, RecordingScene::create("B"), Color3B{47, 150, 180}));
    // The fade takes 30 frames, so 40 see it through. A exits without a cleanup because it stays
    // on the stack under B.
    frames(40);
    EXPECT_EQ(take(), (Events{"B:enter", "A:exitStarted", "A:exit", "B:finished"}));
    EXPECT_EQ(director->getSceneStack().size(), 2u);
    director->popScene();
    frames(1);
    EXPECT_EQ(take(), (Events{"B:exitStarted", "B:exit", "B:cleanup", "A:enter", "A:finished", "B:destroyed"}));
}

TEST_F(LifeCycleTest, ChildAddedToRunningParentEntersAtOnceWithFinished) {
    auto* director = Director::getInstance();
    director->runWithScene(RecordingScene::create("A"));
    frames(1);
    take();
    auto* child = RecordingScene::create("child");  // any node; a scene records its calls
    director->getRunningScene()->addChild(child);
    // Both calls happen inside addChild, with no frame in between. Removal is just as direct, but
    // the object lasts until the next frame.
    EXPECT_EQ(take(), (Events{"child:enter", "child:finished"}));
    child->removeFromParent();
    EXPECT_EQ(take(), (Events{"child:exitStarted", "child:exit", "child:cleanup"}));
    frames(1);
    EXPECT_EQ(take(), (Events{"child:destroyed"}));
}

TEST_F(LifeCycleTest, NodeOutsideTheSceneKeepsSchedulesPausedUntilItEnters) {
    auto* director = Director::getInstance();
    director->runWithScene(Scene::create());
    frames(1);
    // The node has no parent to hold it, so this reference keeps it alive across the frames before
    // it is added and after it is removed.
    RefPtr<Node> node(Node::create());
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    frames(10);
    EXPECT_EQ(ticks, 0);
    director->getRunningScene()->addChild(node.get());
    frames(10);
    // The ten frames spent outside the scene are not made up: 10 ticks, not 20.
    EXPECT_EQ(ticks, 10);
    // Without cleanup the schedule still exists, so a count that stands at 10 means paused rather
    // than removed.
    node->removeFromParentAndCleanup(false);
    frames(5);
    EXPECT_EQ(ticks, 10) << "a node that left the scene pauses again";
}

TEST_F(LifeCycleTest, StoppedLoopRunsNoFrames) {
    auto* director = Director::getInstance();
    director->runWithScene(Scene::create());
    frames(1);
    int ticks = 0;
    director->getRunningScene()->schedule([&](float) { ++ticks; }, "tick");
    director->stopAnimation();
    frames(5);
    EXPECT_EQ(ticks, 0);
    director->startAnimation();
    frames(5);
    // Frames asked for while stopped are dropped, not saved up, so 5 ticks come out of 10 calls.
    EXPECT_EQ(ticks, 5);
}

}  // namespace
