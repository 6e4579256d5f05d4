// Poses read from a scene's timeline, and the drag-and-pour component that swings a container
// into its pouring pose, with and without tilting the device.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "audio/AudioEngine.h"
#include "common/component/DragFall.h"
#include "common/component/MoveHideShade.h"
#include "common/component/TouchAccleRoteComponent.h"
#include "common/helper/FrameStatus.h"
#include "particles/ParticleSystem.h"
#include "studio/AudioComponent.h"
#include "studio/Timeline.h"
#include "studio/Track.h"

using namespace components_test;
namespace harness = eng::harness;
using eng::studio::Keyframe;
using eng::studio::Timeline;
using eng::studio::Track;
using eng::studio::TrackProperty;

namespace {

// Builds small timelines by hand and checks how FrameStatus turns their keyframes into poses, then
// how DragFall carries a container into such a pose and starts its pour. keyframe fills both the
// pair and the number, and the property decides which of them matters. timelineFor joins keyframes
// into tracks for one node name and runs the timeline on screen; a FrameStatus for the same name
// reads it once setSearchAction has been called. DragFallTest builds on this: pourPose gives the
// component's FrameStatus a timeline, dragRightTo plays the drag, and record shows when the pour
// began.
Keyframe* keyframe(TrackProperty property, int frame, eng::Vec2 pair, float number = 0) {
    Keyframe* k = Keyframe::create(property, frame);
    k->setPair(pair);
    k->setNumber(number);
    return k;
}

class TimelineTest : public ScreenTest {
protected:
    // A timeline over the screen: "pouring" starts at frame 10, "walk" runs frames 0 to 10.
    Timeline* timelineFor(const std::string& name, std::vector<Keyframe*> atPouring) {
        Timeline* timeline = Timeline::create();
        timeline->addAnimationInfo({"pouring", 10, 20});
        timeline->addAnimationInfo({"walk", 0, 10});
        for (Keyframe* k : atPouring) {
            // Each keyframe gets its own track, keyed by node name and property. The node has to
            // be on the screen already, since the tracks are bound when the timeline starts below.
            Track* track = Track::create(name, k->getProperty());
            // Position tracks also get (50, 50) at frame 0, which gives "walk" a way to go: from
            // there to the keyframe at frame 10.
            if (k->getProperty() == TrackProperty::Position)
                track->addKeyframe(keyframe(TrackProperty::Position, 0, {50, 50}));
            track->addKeyframe(k);
            timeline->addTrack(track);
        }
        screen->runAction(timeline);  // binds each track to its node
        return timeline;
    }
};

TEST_F(TimelineTest, APoseBecomesOneActionOfMovesAndTurnsTogether) {
    eng::Node* bottle = addNode({20, 40}, {0, 0}, nullptr, "bottle");
    Timeline* timeline = timelineFor(
        "bottle", {keyframe(TrackProperty::Position, 10, {100, 200}), keyframe(TrackProperty::Skew, 10, {30, 30})});
    FrameStatus* status = FrameStatus::create("bottle");
    status->setSearchAction(timeline);
    EXPECT_EQ(status->searchPostion("pouring"), eng::Vec2(100, 200));
    // One keyframe from each track at frame 10; the extra position keyframe at frame 0 is not part
    // of this pose.
    EXPECT_EQ(status->searchFrame("pouring").size(), 2u);
    auto* spawn = dynamic_cast<eng::Spawn*>(status->createAction(0.4f, "pouring"));
    ASSERT_NE(spawn, nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.4f);
    ASSERT_EQ(spawn->getActions().size(), 2u);
    EXPECT_STREQ(spawn->getActions()[0]->kind(), "MoveTo");
    // Equal skews of 30 and 30 amount to a plain rotation, so the pair becomes RotateTo.
    EXPECT_STREQ(spawn->getActions()[1]->kind(), "RotateTo");
    bottle->runAction(spawn);
    harness::advance(0.45);
    EXPECT_TRUE(bottle->getPosition().fuzzyEquals({100, 200}, 1e-3f));
    EXPECT_NEAR(bottle->getRotation(), 30, 1e-3);
}

TEST_F(TimelineTest, UnequalSkewsStaySkewsAndAPoseCanBeAppliedAtOnce) {
    eng::Node* bottle = addNode({20, 40}, {0, 0}, nullptr, "bottle");
    Timeline* timeline = timelineFor(
        "bottle", {keyframe(TrackProperty::Skew, 10, {10, 40}), keyframe(TrackProperty::Scale, 10, {1.5f, 0.5f})});
    FrameStatus* status = FrameStatus::create("bottle");
    status->setSearchAction(timeline);
    auto* spawn = dynamic_cast<eng::Spawn*>(status->createAction(1.0f, "pouring"));
    ASSERT_NE(spawn, nullptr);
    EXPECT_STREQ(spawn->getActions()[0]->kind(), "SkewTo");
    EXPECT_STREQ(spawn->getActions()[1]->kind(), "ScaleTo");
    // The spawn above is never run and no time is advanced, so the values below come from
    // applayAnimation alone.
    status->applayAnimation("pouring");
    EXPECT_EQ(bottle->getSkewX(), 10);
    EXPECT_EQ(bottle->getSkewY(), 40);
    EXPECT_EQ(bottle->getScaleX(), 1.5f);
}

TEST_F(TimelineTest, UnknownNamesAndNoTimelineGiveEmptyAnswers) {
    addNode({20, 40}, {0, 0}, nullptr, "bottle");
    Timeline* timeline = timelineFor("bottle", {keyframe(TrackProperty::Position, 10, {100, 200})});
    FrameStatus* lonely = FrameStatus::create("bottle");
    EXPECT_TRUE(lonely->searchFrame("pouring").empty());
    EXPECT_EQ(lonely->createAction(1, "pouring"), nullptr);
    lonely->remove();
    // The timeline has tracks for bottle only, so a position asked for cup falls back to (0, 0).
    FrameStatus* stranger = FrameStatus::create("cup");
    stranger->setSearchAction(timeline);
    EXPECT_EQ(stranger->searchPostion("pouring"), eng::Vec2(0, 0));
    FrameStatus* status = FrameStatus::create("bottle");
    status->setSearchAction(timeline);
    EXPECT_EQ(status->createAction(1, "no such animation"), nullptr);
}

TEST_F(TimelineTest, ACutLooseNodeStaysWhereTheCodePutsIt) {
    eng::Node* bottle = addNode({20, 40}, {0, 0}, nullptr, "bottle");
    Timeline* timeline = timelineFor("bottle", {keyframe(TrackProperty::Position, 10, {100, 200})});
    timeline->play("walk", false);
    harness::advance(0.3);
    EXPECT_EQ(bottle->getPosition(), eng::Vec2(100, 200));
    FrameStatus* status = FrameStatus::create("bottle");
    status->setSearchAction(timeline);
    // After the cut the same "walk" that brought the bottle to (100, 200) must leave it at (7, 7),
    // where the code put it.
    status->remove();
    bottle->setPosition(7, 7);
    timeline->play("walk", false);
    harness::advance(0.3);
    EXPECT_EQ(bottle->getPosition(), eng::Vec2(7, 7));
}

// The bottle's children are built in the state opposite to the pour: pouring transparent, the
// emitter stopped, noshade untouched. A check after the pour thus shows a change and not a
// leftover. The pour target, x 400 to 600 and y 100 to 300, is set after attaching, and tests
// without pourPose have a FrameStatus with no timeline.
class DragFallTest : public TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        eng::Device::setAccelerometerEnabled(true);
        bottle = addNode({60, 80}, {100, 100}, nullptr, "bottle");
        noShade = addNode({60, 80}, {30, 40}, bottle, "noshade");
        pour = addNode({60, 80}, {30, 40}, bottle, "pouring");
        pour->setOpacity(0);
        inner = addNode({40, 40}, {30, 40}, bottle, "inner");
        particle = eng::ParticleSystem::createWithTotalParticles(10);
        particle->setName("particle");
        particle->stopSystem();
        bottle->addChild(particle);
        eng::Node* audio = addNode({0, 0}, {0, 0}, bottle, "Audio");
        audio->addComponent(eng::studio::AudioComponent::create("sound/oil.mp3", true));
        fall = make<DragFall>();
        record.listen(fall, {FallThingstartFall, FallThingfallEnd});
        bottle->addComponent(fall);
        fall->setTargetRect({400, 100, 200, 200});
    }
    void pourPose(std::vector<Keyframe*> keyframes) {
        fall->getFrameStatus()->setSearchAction(timelineFor("bottle", std::move(keyframes)));
    }
    // Drags right along y = 100 until the finger reaches x; returns when the pour began.
    void dragRightTo(float x) { harness::dragPath({{100, 100}, {x, 100}}); }

    eng::Node *bottle = nullptr, *noShade = nullptr, *pour = nullptr, *inner = nullptr;
    eng::ParticleSystem* particle = nullptr;
    DragFall* fall = nullptr;
    EventRecord record;
};

TEST_F(DragFallTest, ItIsTheDragThatTheContainerFollowsOnItsNode) {
    EXPECT_EQ(fall->getFrameStatus()->getNodeName(), "bottle");
    auto* drag = dynamic_cast<MoveHideShade*>(bottle->getComponent("MoveHideShade"));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->getMoveType(), 0);
}

TEST_F(DragFallTest, WithoutAPoseThePourStartsTheMomentTheTargetIsReached) {
    harness::press({100, 100});
    // Steps of 8 starting from 108 end at 388, still short of the target's edge at 400, so no pour
    // may have begun.
    for (float x = 108; x <= 392; x += 8) harness::move({x, 100});
    EXPECT_TRUE(record.heard.empty());
    EXPECT_EQ(bottle->getOpacity(), 0);  // carried: the resting picture with its shadow is hidden
    harness::move({400, 100});           // the check point touches the target's edge
    EXPECT_EQ(record.keys(), (std::vector<std::string>{FallThingstartFall}));
    EXPECT_EQ(bottle->getPosition(), eng::Vec2(400, 100));
    // The finger goes on to (500, 200) after the pour has begun, and the position checked below
    // shows that the container no longer follows.
    harness::move({500, 200});
    harness::release();
    harness::advance(1.1);
    EXPECT_EQ(bottle->getPosition(), eng::Vec2(400, 100));  // the finger let go of it at the pour
    EXPECT_EQ(bottle->getLocalZOrder(), 500);
    EXPECT_EQ(noShade->getOpacity(), 0);
    EXPECT_EQ(pour->getOpacity(), 255);
    EXPECT_TRUE(particle->isActive());
    EXPECT_FLOAT_EQ(inner->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(inner->getScaleY(), 0.5f);
    EXPECT_EQ(record.count(FallThingstartFall), 1u);
}

TEST_F(DragFallTest, ThePourEndsWhenTheScreenSaysSo) {
    dragRightTo(450);
    ASSERT_EQ(record.count(FallThingstartFall), 1u);
    // The id has to be read while the pour is on, before the end event, to ask for the state of
    // that very sound.
    int sound = fall->getSoundId();
    ASSERT_NE(sound, -1);
    fall->dispatcherEvent(FallThingfallEnd);
    EXPECT_FALSE(particle->isActive());
    EXPECT_NE(eng::AudioEngine::getInstance()->getEffectState(static_cast<unsigned>(sound)), eng::SoundState::Playing);
    fall->dispatcherEvent(FallThingfallEnd);  // a second end stops nothing more
    EXPECT_EQ(record.count(FallThingfallEnd), 2u);
}

TEST_F(DragFallTest, AnEmitterAlreadyRunningAtThePourIsNotRestarted) {
    particle->resetSystem();
    harness::advance(0.5);
    float runningFor = particle->getElapsed();
    ASSERT_GT(runningFor, 0.4f);
    dragRightTo(450);
    ASSERT_EQ(record.count(FallThingstartFall), 1u);
    EXPECT_TRUE(particle->isActive());
    EXPECT_GE(particle->getElapsed(), runningFor);  // a restart would have begun again from 0
}

TEST_F(DragFallTest, DroppedOutsideItSpringsBackAndItsPictureFadesBackIn) {
    // x = 300 lies left of the target, so the release sends the bottle home. It is back within
    // 0.25 s with the fade unfinished, and opaque by 0.45 s.
    dragRightTo(300);
    EXPECT_EQ(bottle->getOpacity(), 0);
    harness::advance(0.25);
    EXPECT_EQ(bottle->getPosition(), eng::Vec2(100, 100));
    EXPECT_LT(bottle->getOpacity(), 255);
    harness::advance(0.2);
    EXPECT_EQ(bottle->getOpacity(), 255);
    EXPECT_TRUE(record.heard.empty());
}

TEST_F(DragFallTest, ThePoseIsTakenInTheMoveTimeBeforeThePour) {
    pourPose({keyframe(TrackProperty::Position, 10, {480, 260}), keyframe(TrackProperty::Rotation, 10, {}, 40),
              keyframe(TrackProperty::Scale, 10, {1.2f, 1.2f})});
    dragRightTo(420);
    EXPECT_TRUE(record.heard.empty());
    // The move into the pose is under way here: rotation and scale have left their start values
    // but the pour has not been announced. That comes with the completed pose, seen at 0.45 s.
    harness::advance(0.2);
    EXPECT_TRUE(record.heard.empty());
    EXPECT_GT(bottle->getRotation(), 0);
    EXPECT_GT(bottle->getScaleX(), 1);
    harness::advance(0.25);
    EXPECT_EQ(record.keys(), (std::vector<std::string>{FallThingstartFall}));
    EXPECT_TRUE(bottle->getPosition().fuzzyEquals({480, 260}, 1e-3f));
    EXPECT_NEAR(bottle->getRotation(), 40, 1e-3);
    EXPECT_NEAR(bottle->getScaleX(), 1.2f, 1e-4);
}

TEST_F(DragFallTest, WithGravityTheChildTiltsTheContainerIntoItsPour) {
    fall->setNeedGravity(true);
    pourPose({keyframe(TrackProperty::Position, 10, {480, 260}), keyframe(TrackProperty::Rotation, 10, {}, 300),
              keyframe(TrackProperty::Scale, 10, {1.2f, 1.2f})});
    dragRightTo(420);
    auto* tilt = dynamic_cast<TouchAccleRoteComponent*>(bottle->getComponent("TouchAccleRoteComponent"));
    ASSERT_NE(tilt, nullptr);
    // A rotation of 300 equals 300 - 360 = -60; the tilt's own end stops at -55, and the remaining
    // 5 degrees are turned after it.
    EXPECT_FLOAT_EQ(tilt->getEndRote(), -55);  // 300 is -60, clamped
    EXPECT_FALSE(tilt->isEnabled());
    // The stages run one after another: position within the first 0.45 s, scale within the second,
    // and only then is the tilt component enabled.
    harness::advance(0.45);
    EXPECT_TRUE(bottle->getPosition().fuzzyEquals({480, 260}, 1e-3f));
    EXPECT_LT(bottle->getScaleX(), 1.2f);  // the scale comes after the move
    harness::tilt(-0.7, 0, 0.1);           // not yet listening
    EXPECT_EQ(bottle->getRotation(), 0);
    harness::advance(0.45);
    EXPECT_NEAR(bottle->getScaleX(), 1.2f, 1e-4);
    EXPECT_TRUE(tilt->isEnabled());
    EXPECT_TRUE(record.heard.empty());
    // Now the tilt is heard. Reaching -55 switches the component off again, and the pour is
    // announced by the end of the following 0.7 s, with the bottle at -60.
    harness::tilt(-0.7, 0, 0.2);
    EXPECT_NEAR(bottle->getRotation(), -55, 1e-3);
    EXPECT_FALSE(tilt->isEnabled());
    harness::advance(0.7);
    EXPECT_NEAR(bottle->getRotation(), -60, 1e-3);
    EXPECT_EQ(record.keys(), (std::vector<std::string>{FallThingstartFall}));
}

TEST_F(DragFallTest, LeavingTheSceneCutsTheContainerLooseFromTheTimeline) {
    pourPose({keyframe(TrackProperty::Position, 10, {480, 260})});
    Timeline* timeline = fall->getFrameStatus()->getSearchAction();
    EXPECT_EQ(timeline->keyframesOf("bottle", "pouring").size(), 1u);
    // The reference keeps the bottle alive after it leaves its parent, so the cut seen below comes
    // from leaving the scene and not from destruction.
    eng::RefPtr<eng::Node> held(bottle);
    bottle->removeFromParent();
    EXPECT_TRUE(timeline->keyframesOf("bottle", "pouring").empty());
}

}  // namespace
