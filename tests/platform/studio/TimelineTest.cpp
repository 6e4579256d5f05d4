/*
 * Steps the animations of one small scene file frame by frame and checks nodes, callbacks and log
 * at exact frames. Each test gets a fresh node tree and a timeline read from the same file, with
 * the timeline already running as an action on the root but no animation started. The fixture's
 * frames last 1/60 s and the file plays at 60 frames a second, so frames(n) moves a playing
 * animation on by n indices until it ends or wraps. The counts in the tests rest on that match.
 */
#include "StudioFixture.h"
#include "studio/SceneReader.h"
#include "studio/Timeline.h"

using eng::Node;
using eng::Vec2;
using eng::studio::Keyframe;
using eng::studio::SceneReader;
using eng::studio::Timeline;

// TinyLayer.csb: "show" is frames 0..30 and moves btn_next from (0, 0) to (300, 60);
// btn_next_light turns visible at frame 15; "idle" (40..50) fades bg in from 0 to 200 (quadIn).
class TimelineTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        root = SceneReader::createNode("TinyLayer.csb");
        timeline = SceneReader::createTimeline("TinyLayer.csb");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(root, nullptr);
        ASSERT_NE(timeline, nullptr);
        scene->addChild(root);
        root->runAction(timeline);
        next = root->findChild("btn_next");
    }
    Node* root = nullptr;
    Timeline* timeline = nullptr;
    Node* next = nullptr;
};

TEST_F(TimelineTest, AnimationsAreReadByName) {
    EXPECT_TRUE(timeline->IsAnimationInfoExists("show"));
    EXPECT_FALSE(timeline->IsAnimationInfoExists("hide"));
    EXPECT_EQ(timeline->getAnimationInfo("idle").startIndex, 40);
    EXPECT_EQ(timeline->getAnimationInfo("idle").endIndex, 50);
    EXPECT_EQ(timeline->getFrameRate(), 60);
    // The duration is the last frame index in the file, the end of "idle", and not the summed
    // lengths of the animations (30 + 10).
    EXPECT_EQ(timeline->getDuration(), 50);
}

TEST_F(TimelineTest, PausedAtFrameZeroTheNodesTakeTheirFirstPose) {
    timeline->gotoFrameAndPause(0);
    // No frame has run since the jump, so the call itself applies the pose. Left unplayed this
    // node stands at (100, 50), as the clone test shows, so (0, 0) must come from the keyframe.
    EXPECT_EQ(next->getPosition(), Vec2(0, 0));
    frames(20);
    EXPECT_EQ(next->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
}

TEST_F(TimelineTest, PlayOnceTweensAndCallsBackAtTheLastFrame) {
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("show", false);
    frames(15);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    // Frame 15 of 30 is half way: 300 * 0.5 = 150 and 60 * 0.5 = 30.
    EXPECT_TRUE(next->getPosition().fuzzyEquals({150, 30}, 0.01f));
    // Stops at frame 29, one short of the end, where the callback must still be silent.
    frames(14);
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(next->getPosition(), Vec2(300, 60));
    EXPECT_FALSE(timeline->isPlaying());
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
}

TEST_F(TimelineTest, LoopedPlayCallsBackEveryPassAndGoesOn) {
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("show", true);
    frames(30);
    EXPECT_EQ(calls, 1);
    frame();  // back to the first frame
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(next->getPosition(), Vec2(0, 0));
    // A pass takes 31 frames, 30 to reach the last index and one to wrap to 0, so the second call
    // comes at the 61st frame.
    frames(30);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, ACallbackThatClearsItselfRunsOnceEvenWhenLooping) {
    int calls = 0;
    timeline->setLastFrameCallFunc([&] {
        // The callback is cleared while it is still running and uses a capture on the next line,
        // so the timeline has to keep it alive until it returns.
        timeline->clearLastFrameCallFunc();
        ++calls;
    });
    timeline->play("show", true);
    // The last frame is reached at the 30th, 61st and 92nd step, so a callback left in place would
    // count 3.
    frames(100);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, ACallbackMayPlayTheNextAnimation) {
    timeline->setLastFrameCallFunc([&] {
        timeline->clearLastFrameCallFunc();
        timeline->play("idle", false);
    });
    timeline->play("show", false);
    frames(30);
    // The 30th step ends "show", and play() inside the callback moves to the start of "idle"
    // without advancing it in the same step.
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
    frames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 50);
    EXPECT_EQ(root->getChildByName("bg")->getOpacity(), 200);
}

TEST_F(TimelineTest, JumpsHappenAtTheirFrameAndTheGameMayChangeThemBetween) {
    Node* light = root->findChild("btn_next_light");
    timeline->play("show", false);
    // play() applies the pose of frame 0 at once, before any frame has run.
    EXPECT_FALSE(light->isVisible());
    light->setVisible(true);  // the game's own choice, kept until the next visibility keyframe
    frames(5);
    EXPECT_TRUE(light->isVisible());
    // Hidden again at frame 5, so that only the keyframe can make it visible later.
    light->setVisible(false);
    frames(10);
    EXPECT_TRUE(light->isVisible());  // frame 15
}

TEST_F(TimelineTest, EasedTrackFollowsItsCurve) {
    timeline->play("idle", false);
    frames(5);  // half way from 0 to 200, quadIn: a quarter of the way
    EXPECT_EQ(root->getChildByName("bg")->getOpacity(), 50);
}

TEST_F(TimelineTest, TracksOutsideTheirKeyframesLeaveTheNodeAlone) {
    next->setSkewX(3);
    timeline->play("show", false);
    frames(30);
    EXPECT_EQ(next->getSkewX(), 3);  // its skew is keyed at frame 40 only
}

TEST_F(TimelineTest, FrameEventsReachTheirCallback) {
    std::vector<std::string> events;
    timeline->setFrameEventCallFunc([&](Keyframe* keyframe) {
        events.push_back(keyframe->getEvent() + "@" + std::to_string(keyframe->getFrameIndex()));
    });
    timeline->play("idle", false);
    frames(10);
    // The index counts from the start of the file's timeline, not from the start of "idle", which
    // would give 5.
    EXPECT_EQ(events, std::vector<std::string>{"halfway@45"});
}

TEST_F(TimelineTest, NodeKeyframesAtTheStartOfAnAnimation) {
    std::vector<Keyframe*> atShow = timeline->keyframesOf("btn_next", "show");
    // Only keyframes on the animation's first frame are returned; the later one that ends the move
    // at (300, 60) is left out.
    ASSERT_EQ(atShow.size(), 1u);
    EXPECT_EQ(atShow[0]->getProperty(), eng::studio::TrackProperty::Position);
    EXPECT_EQ(atShow[0]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(atShow[0]->getNode(), next);

    std::vector<Keyframe*> atIdle = timeline->keyframesOf("btn_next", "idle");
    ASSERT_EQ(atIdle.size(), 1u);
    EXPECT_EQ(atIdle[0]->getSkew(), Vec2(30, 30));

    EXPECT_TRUE(timeline->keyframesOf("btn_next", "hide").empty());
    EXPECT_TRUE(timeline->keyframesOf("nobody", "show").empty());
}

TEST_F(TimelineTest, ADetachedNodeStaysWhereTheGamePutsIt) {
    timeline->detachNode("btn_next");
    EXPECT_TRUE(timeline->keyframesOf("btn_next", "show").empty());
    next->setPosition(7, 8);
    timeline->play("show", false);
    frames(30);
    EXPECT_EQ(next->getPosition(), Vec2(7, 8));
    EXPECT_TRUE(root->findChild("btn_next_light")->isVisible());  // other nodes keep playing
}

TEST_F(TimelineTest, UnknownAnimationChangesNothingAndSaysSo) {
    timeline->play("hide", false);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(eng::LogCapture::contains("no animation named \"hide\""));
}

TEST_F(TimelineTest, RootRemovedFromItsCallbackIsNoCrash) {
    // The removal happens inside the timeline's own step. Only the scene is read afterwards, since
    // root and timeline may be freed by then.
    timeline->setLastFrameCallFunc([&] { root->removeFromParent(); });
    timeline->play("show", true);
    frames(40);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TimelineTest, CloneRunsOnAnotherTreeOfTheSameFile) {
    Node* other = SceneReader::createNode("TinyLayer.csb");
    scene->addChild(other);
    auto* copy = timeline->clone();
    // The copy drives the tree it is run on; the original stays on the first root and is never
    // played.
    other->runAction(copy);
    copy->play("show", false);
    frames(30);
    EXPECT_EQ(other->findChild("btn_next")->getPosition(), Vec2(300, 60));
    EXPECT_EQ(next->getPosition(), Vec2(100, 50));  // the first tree is untouched
}
