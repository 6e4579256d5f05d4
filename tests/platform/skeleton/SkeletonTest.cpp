// The skeletal runtime: the factory and its clock, loading by name, armature displays, play
// counts and complete events, and slot switching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng.h"
#include "render/Texture2D.h"
#include "scene/Sprite.h"
#include "skeleton/ArmatureDisplay.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonFactory.h"
#include "skeleton/detail/TextureAtlasData.h"

using namespace eng;

namespace {

std::string fixture(const std::string& name) { return TEST_FIXTURE_DIR "/skeleton/" + name; }

// The factory is a singleton, so names loaded by one test would still be there for the next. SetUp
// and TearDown both reset the Director and clear the factory to keep tests apart. Events are kept
// as "type:animation" strings in the order they were raised.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        SkeletonFactory::getInstance()->clear();
        LogCapture::clear();
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        // This frame passes before a test plays anything, so it is not part of the frame sums in
        // the tests.
        frames(1);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        SkeletonFactory::getInstance()->clear();
    }
    // Each step is 1/60 s whatever the real time, so frame counts turn into exact times. Tests
    // stop a frame or so to either side of a cycle's end, for example 14 frames (0.233 s) and 16
    // frames (0.267 s) around 0.25 s, so rounding cannot change the result.
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    }
    // The ox, loaded as a station does, in the running scene, with every event it raises recorded.
    ArmatureDisplay* ox() {
        // Both files are loaded under one name, which lets isLoaded and buildArmatureDisplay find
        // the pair. A second call in the same test reuses the loaded data and builds another
        // display.
        SkeletonFactory* factory = SkeletonFactory::getInstance();
        factory->loadSkeletonData(fixture("ox_ske.json"), "niu", 1.0f);
        factory->loadTextureAtlasData(fixture("ox_tex.json"), "niu", 1.0f);
        ArmatureDisplay* display = factory->buildArmatureDisplay("Armatureox", "niu", "niu", "niu");
        // COMPLETE is registered first, yet the tests expect loopComplete before complete, so the
        // recorded order comes from the animation and not from the order of listeners. All
        // displays built here write to the same list.
        for (const char* type : {SkeletonEvent::COMPLETE, SkeletonEvent::LOOP_COMPLETE})
            display->addEventListener(type, [this](const SkeletonEvent& event) {
                events_.push_back(event.type + ":" + event.animationName);
            });
        scene_->addChild(display);
        return display;
    }
    // Reading also empties the list, so each check sees only what was raised since the last call.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    Scene* scene_ = nullptr;
    std::vector<std::string> events_;
};
using Events = std::vector<std::string>;

TEST_F(SkeletonTest, FactoryKeepsItsClockScheduledUnderSkeletalClockAcrossDirectorResets) {
    SkeletonClock* clock = SkeletonFactory::getInstance()->getClock();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    EXPECT_TRUE(scheduler->isScheduled("skeletalClock", clock));
    float before = clock->getTime();
    frames(6);
    // Six frames of 1/60 s add up to 0.1 s.
    EXPECT_NEAR(clock->getTime() - before, 0.1f, 1e-4);

    Director::getInstance()->reset();
    EXPECT_FALSE(scheduler->isScheduled("skeletalClock", clock));
    // The return value is dropped on purpose: the call itself puts the clock back on the
    // scheduler. The check above must come first, since any getInstance call would hide the
    // reset's effect.
    SkeletonFactory::getInstance();
    EXPECT_TRUE(scheduler->isScheduled("skeletalClock", clock)) << "the next use schedules it again";
}

TEST_F(SkeletonTest, DisplayEnteringAfterAResetSchedulesTheClockAgain) {
    // The reference keeps the display alive once it has no parent and the Director has been reset.
    RefPtr<ArmatureDisplay> display(ox());
    display->removeFromParent();
    // Fetched before the reset, because asking the factory for the clock afterwards would schedule
    // it and leave nothing for the display to prove.
    SkeletonClock* clock = SkeletonFactory::getInstance()->getClock();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    Director::getInstance()->reset();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    frames(1);
    ASSERT_FALSE(scheduler->isScheduled("skeletalClock", clock));

    // Entering the running scene is enough to schedule the clock. The 20 frames below (0.333 s)
    // then cover the single 0.25 s cycle of "eat".
    scene->addChild(display.get());
    EXPECT_TRUE(scheduler->isScheduled("skeletalClock", clock));
    display->getAnimation()->play("eat", 1);
    frames(20);
    EXPECT_TRUE(display->getAnimation()->isCompleted());
}

TEST_F(SkeletonTest, NamesAreLoadedOnceAndAskedForSkeletonAndAtlasTogether) {
    SkeletonFactory* factory = SkeletonFactory::getInstance();
    EXPECT_EQ(factory->getSkeletonData("niu"), nullptr);
    EXPECT_FALSE(factory->isLoaded("niu"));

    SkeletonData* data = factory->loadSkeletonData(fixture("ox_ske.json"), "niu", 1.0f);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getName(), "niu");
    EXPECT_EQ(factory->getSkeletonData("niu"), data);
    EXPECT_FALSE(factory->isLoaded("niu")) << "the atlas is not loaded yet";

    TextureAtlasData* atlas = factory->loadTextureAtlasData(fixture("ox_tex.json"), "niu", 1.0f);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(factory->getTextureAtlasData("niu"), atlas);
    EXPECT_TRUE(factory->isLoaded("niu"));
    // The file named here is malformed, so getting the first object back shows that the name is
    // checked before the path is read.
    EXPECT_EQ(factory->loadSkeletonData(fixture("broken_ske.json"), "niu"), data) << "a loaded name is not read again";

    EXPECT_NE(factory->loadSkeletonData(fixture("ox_ske.json")), nullptr);
    EXPECT_NE(factory->getSkeletonData("ox"), nullptr) << "no name given: the file's own";
    // The atlas is still loaded under the name, but one missing half is enough for isLoaded to say
    // no.
    factory->removeSkeletonData("niu");
    EXPECT_FALSE(factory->isLoaded("niu"));
}

TEST_F(SkeletonTest, MissingOrMalformedFilesLoadNothingWithALogLine) {
    SkeletonFactory* factory = SkeletonFactory::getInstance();
    struct Case {
        std::string file;
        bool atlas;
        std::string logged;
    };
    // Besides missing and malformed files, the two good files are each given to the wrong loader:
    // they parse, but lack what that loader looks for. The logged field is a piece of the line
    // expected for the case.
    for (const Case& c :
         {Case{"acg/none_ske.json", false, "none_ske.json"},
          Case{fixture("broken_ske.json"), false, "not skeleton data"},
          Case{fixture("ox_tex.json"), false, "no \"armature\""}, Case{"acg/none_tex.json", true, "none_tex.json"},
          Case{fixture("ox_ske.json"), true, "not a texture atlas"}}) {
        SCOPED_TRACE(c.file);
        LogCapture::clear();
        if (c.atlas)
            EXPECT_EQ(factory->loadTextureAtlasData(c.file, "bad"), nullptr);
        else
            EXPECT_EQ(factory->loadSkeletonData(c.file, "bad"), nullptr);
        // The capture is cleared for each case, so this means one failure writes exactly one line.
        EXPECT_EQ(LogCapture::lines().size(), 1u);
        EXPECT_TRUE(LogCapture::contains(c.logged));
    }
    // A failed load does not take the name, which is why all five cases could share "bad" and each
    // still reach its own file.
    EXPECT_EQ(factory->getSkeletonData("bad"), nullptr);
    EXPECT_EQ(factory->getTextureAtlasData("bad"), nullptr);
}

TEST_F(SkeletonTest, AtlasPicturePathMayNotLeaveItsFolder) {
    // The atlas data still loads and keeps the path as written. Only the resolved path is empty,
    // and with it the texture is null, so users of an atlas have to allow for one without a
    // picture.
    TextureAtlasData* atlas = SkeletonFactory::getInstance()->loadTextureAtlasData(fixture("escape_tex.json"));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getImagePath(), "../render/broken.png");
    EXPECT_EQ(atlas->getImageFullPath(), "");
    EXPECT_EQ(atlas->getTexture(), nullptr);
    EXPECT_TRUE(LogCapture::contains("refused"));
}

TEST_F(SkeletonTest, BuildsADisplayWithASpritePerSlotAndTheFileAnimations) {
    ArmatureDisplay* display = ox();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getArmatureName(), "Armatureox");
    std::vector<std::string> slots;
    for (SkeletonSlot* slot : display->getSlots()) slots.push_back(slot->getName());
    EXPECT_EQ(slots, (std::vector<std::string>{"body", "hat", "quilt0"}));
    ASSERT_EQ(display->getChildrenCount(), 3u);
    // The slot's sprite is itself the child node and carries the slot's name, so both ways of
    // looking it up lead to the same object.
    EXPECT_EQ(display->getChildByName("body"), display->getSlot("body")->getDisplay());
    EXPECT_EQ(display->getSlot("body")->getDisplay()->getPosition(), Vec2(10, -4));

    SkeletonAnimation* animation = display->getAnimation();
    EXPECT_EQ(animation->getAnimationNames(), (std::vector<std::string>{"wake", "eat", "eye", "pose"}));
    EXPECT_FLOAT_EQ(animation->getDuration("wake"), 0.5f) << "12 frames at 24 per second";
    EXPECT_FLOAT_EQ(animation->getDuration("eye"), 1.0f);
    // An unknown name gives -1, which no real animation's length can be.
    EXPECT_EQ(animation->getDuration("fly"), -1);
    // A newly built display stands still until something calls play.
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(SkeletonTest, UnknownArmatureOrDataGivesNoDisplayWithALogLine) {
    SkeletonFactory* factory = SkeletonFactory::getInstance();
    factory->loadSkeletonData(fixture("ox_ske.json"), "niu");
    // "Armature" is the beginning of the real name "Armatureox", so the lookup has to match whole
    // names. In the second pair the data name is the wrong one, and the log still names the
    // armature asked for.
    for (auto [armature, data] : {std::pair{"Armature", "niu"}, std::pair{"Armatureox", "unicorn"}}) {
        LogCapture::clear();
        EXPECT_EQ(factory->buildArmatureDisplay(armature, data), nullptr);
        EXPECT_TRUE(LogCapture::contains(armature));
    }
    EXPECT_NE(factory->buildArmatureDisplay("Armatureox"), nullptr) << "no data name: any loaded data";
}

// Every cycle's end raises loopComplete, and the last one adds complete in the same tick. Two
// cycles of 0.25 s are checked at 14, 16, 29 and 31 frames, just before and just after each end.
TEST_F(SkeletonTest, FinitePlayCountFiresCompleteAfterTheLastCycle) {
    SkeletonAnimation* animation = ox()->getAnimation();
    ASSERT_TRUE(animation->play("eat", 2));  // 0.25 s a cycle
    EXPECT_EQ(animation->getLastAnimationName(), "eat");
    frames(14);
    EXPECT_TRUE(takeEvents().empty());
    frames(2);  // past 0.25 s
    EXPECT_EQ(takeEvents(), (Events{"loopComplete:eat"}));
    EXPECT_TRUE(animation->isPlaying());
    frames(13);  // 0.483 s
    EXPECT_TRUE(takeEvents().empty());
    frames(2);  // past 0.5 s
    EXPECT_EQ(takeEvents(), (Events{"loopComplete:eat", "complete:eat"}));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(animation->isCompleted());
    EXPECT_EQ(animation->getCurrentPlayTimes(), 2);
    frames(60);
    EXPECT_TRUE(takeEvents().empty()) << "complete fires once";
}

TEST_F(SkeletonTest, PlayCountZeroLoopsUntilAnotherAnimationStarts) {
    SkeletonAnimation* animation = ox()->getAnimation();
    animation->play("wake", 0);  // 0.5 s a cycle, endless
    // 301 frames make 5.017 s, which is ten cycles of 0.5 s plus one spare frame, so that rounding
    // in the summed steps cannot leave the tenth cycle unfinished.
    frames(301);
    EXPECT_EQ(takeEvents(), Events(10, "loopComplete:wake"));
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(animation->getPlayTimes(), 0);

    animation->play("eat", 1);
    frames(16);
    // Replacing the endless "wake" raises no event for it; only the two from "eat" arrive.
    EXPECT_EQ(takeEvents(), (Events{"loopComplete:eat", "complete:eat"}));
    EXPECT_EQ(animation->getLastAnimationName(), "eat");
}

TEST_F(SkeletonTest, PlayCountMinusOneTakesTheAnimationsOwnCount) {
    SkeletonAnimation* animation = ox()->getAnimation();
    struct Case {
        const char* name;
        int expectedTimes;
    };
    // Leaving the count out means the same as -1: the file's own number is used, and there 0
    // stands for endless.
    for (Case c : {Case{"eye", 3}, Case{"eat", 1}, Case{"wake", 0}}) {
        animation->play(c.name);
        EXPECT_EQ(animation->getPlayTimes(), c.expectedTimes) << c.name;
    }
    animation->play("eye", -1);
    takeEvents();
    // Three cycles of 1 s end at 180 frames, so 178 (2.967 s) is still playing and 182 (3.033 s)
    // is past the end.
    frames(178);
    EXPECT_TRUE(animation->isPlaying());
    frames(4);
    EXPECT_EQ(takeEvents(), (Events{"loopComplete:eye", "loopComplete:eye", "loopComplete:eye", "complete:eye"}));
}

TEST_F(SkeletonTest, FadeInIsRecordedAndChangesNoTiming) {
    SkeletonAnimation* animation = ox()->getAnimation();
    // The fade of 0.3 s is longer than the 0.25 s cycle, yet both events are in after 16 frames,
    // so fading does not delay the animation.
    animation->fadeIn("eat", 0.3f, 1);
    EXPECT_FLOAT_EQ(animation->getFadeInTime(), 0.3f);
    frames(16);
    EXPECT_EQ(takeEvents(), (Events{"loopComplete:eat", "complete:eat"}));
    animation->play("eat", 1);
    EXPECT_EQ(animation->getFadeInTime(), -1) << "a plain play fades in over no time";
}

TEST_F(SkeletonTest, StillAnimationPlayedOnceCompletesAtTheNextTick) {
    SkeletonAnimation* animation = ox()->getAnimation();
    animation->play("pose", 1);
    frames(1);
    // There is no loopComplete here, unlike animations with a length. Played with count 0, the
    // same animation stays playing and raises nothing.
    EXPECT_EQ(takeEvents(), (Events{"complete:pose"}));
    animation->play("pose", 0);
    frames(30);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(SkeletonTest, StopAndUnknownNames) {
    SkeletonAnimation* animation = ox()->getAnimation();
    animation->play("wake", 0);
    EXPECT_FALSE(animation->play("fly", 1));
    EXPECT_TRUE(LogCapture::contains("fly"));
    EXPECT_EQ(animation->getLastAnimationName(), "wake") << "an unknown name changes nothing";
    // A name given to stop works as a condition: only the current animation of that name would be
    // stopped.
    animation->stop("eat");
    EXPECT_TRUE(animation->isPlaying()) << "stopping another animation";
    animation->stop();
    EXPECT_FALSE(animation->isPlaying());
    // Stopping is not completing: the flag stays false and no event follows.
    EXPECT_FALSE(animation->isCompleted());
    frames(60);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(animation->play());
    EXPECT_EQ(animation->getLastAnimationName(), "wake") << "no name replays the last";
}

TEST_F(SkeletonTest, DisplayOffStageDoesNotAdvance) {
    ArmatureDisplay* display = ox();
    // Holds the display while it has no parent; without this, removing it could free it.
    RefPtr<ArmatureDisplay> keep(display);
    display->removeFromParent();
    display->getAnimation()->play("eat", 1);
    frames(60);
    EXPECT_TRUE(takeEvents().empty());
    scene_->addChild(display);
    // The 60 frames off stage are not caught up. The cycle starts from zero here and needs its
    // full 0.25 s, which 16 frames cover.
    frames(16);
    EXPECT_EQ(takeEvents(), (Events{"loopComplete:eat", "complete:eat"}));
}

// Listeners may change the very thing that is calling them. Dispatch has to cope with a listener
// that removes itself, starts another animation or takes the display off the scene.
TEST_F(SkeletonTest, CompleteListenerMayRemoveItselfPlayOnAndDropTheDisplay) {
    ArmatureDisplay* display = ox();
    SkeletonAnimation* animation = display->getAnimation();
    int completes = 0;
    int id = 0;
    // The id is captured by reference because it is only known once this call returns. That is in
    // time, since no event can come before the frames below.
    id = display->addEventListener(SkeletonEvent::COMPLETE, [&](const SkeletonEvent& event) {
        ++completes;
        EXPECT_EQ(event.armature, display);
        EXPECT_TRUE(display->removeEventListener(id));
        animation->play("wake", 0);
    });
    animation->play("eat", 1);
    frames(16);
    EXPECT_EQ(completes, 1);
    // The ended "eat" must not overwrite what its own listener started, so "wake" has to be
    // current after the tick.
    EXPECT_EQ(animation->getLastAnimationName(), "wake");
    EXPECT_TRUE(animation->isPlaying());

    // The scene holds the display, so after "wake" ends its first cycle neither display nor
    // animation may be used again. The two extra frames check that the clock runs on without them.
    display->addEventListener(SkeletonEvent::LOOP_COMPLETE, [&](const SkeletonEvent&) { display->removeFromParent(); });
    frames(31);
    EXPECT_EQ(scene_->getChildrenCount(), 0u) << "removed by its own listener";
    frames(2);

    ArmatureDisplay* other = ox();
    // Given a type, this removes only that type's listeners; without one, as below, it removes
    // them all.
    other->removeEventListeners(SkeletonEvent::COMPLETE);
    EXPECT_FALSE(other->hasEventListener(SkeletonEvent::COMPLETE));
    EXPECT_TRUE(other->hasEventListener(SkeletonEvent::LOOP_COMPLETE));
    other->removeEventListeners();
    EXPECT_FALSE(other->hasEventListener(SkeletonEvent::LOOP_COMPLETE));
}

TEST_F(SkeletonTest, SlotSwitchingShowsThePieceByIndexAndNothingForMinusOne) {
    ArmatureDisplay* display = ox();
    SkeletonSlot* hat = display->getSlot("hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(display->getSlot("tail"), nullptr);
    EXPECT_EQ(hat->getDisplayIndex(), -1) << "the file's starting index";
    EXPECT_FALSE(hat->getDisplay()->isVisible());
    EXPECT_EQ(hat->getDisplayName(), "");

    hat->setDisplayIndex(1);
    EXPECT_EQ(hat->getDisplayIndex(), 1);
    EXPECT_EQ(hat->getDisplayName(), "ox/hat_blue");
    Sprite* sprite = hat->getDisplay();
    EXPECT_TRUE(sprite->isVisible());
    ASSERT_NE(sprite->getTexture(), nullptr);
    // Pieces share one sprite and one texture, and switching only moves the rectangle: x 4 for
    // index 1, x 2 for index 0. The texel at (4, 0) is that rectangle's corner, and it is blue as
    // the piece's name says.
    EXPECT_EQ(sprite->getTextureRect(), Rect(4, 0, 2, 2));
    EXPECT_EQ(sprite->getTexture()->getTexel(4, 0), (Color4B{0, 0, 255, 255}));

    hat->setDisplayIndex(0);
    EXPECT_EQ(sprite->getTextureRect(), Rect(2, 0, 2, 2));
    hat->setDisplayIndex(-1);
    EXPECT_EQ(hat->getDisplayIndex(), -1);
    EXPECT_FALSE(sprite->isVisible());

    display->getAnimation()->play("wake", 0);
    hat->setDisplayIndex(1);
    frames(60);
    EXPECT_EQ(hat->getDisplayIndex(), 1) << "animations leave the index as set";
}

TEST_F(SkeletonTest, SlotIndexOutOfRangeOrPictureMissingShowsNothingWithALogLine) {
    ArmatureDisplay* display = ox();
    SkeletonSlot* body = display->getSlot("body");
    EXPECT_EQ(body->getDisplayIndex(), 0);
    // Cleared so that the line found below comes from the bad index and not from building the
    // display.
    LogCapture::clear();
    body->setDisplayIndex(3);
    // An index out of range falls back to -1 and hides the sprite, where EditorBone would keep its
    // old index. The slot below differs again: its index is valid and only its picture is missing,
    // so the index stays.
    EXPECT_EQ(body->getDisplayIndex(), -1);
    EXPECT_FALSE(body->getDisplay()->isVisible());
    EXPECT_TRUE(LogCapture::contains("body"));

    SkeletonSlot* quilt = display->getSlot("quilt0");
    EXPECT_EQ(quilt->getDisplayIndex(), 0) << "its picture is not in the atlas";
    EXPECT_EQ(quilt->getDisplay()->getTexture(), nullptr);
    EXPECT_EQ(quilt->getDisplayName(), "ox/quilt");
}

TEST_F(SkeletonTest, WithoutAnAtlasSlotsKeepTheirIndexButShowNoPicture) {
    SkeletonFactory* factory = SkeletonFactory::getInstance();
    factory->loadSkeletonData(fixture("ox_ske.json"), "bare");
    // No atlas was loaded under "bare", and building still succeeds. The slot logic works without
    // pictures, so index changes are kept while the texture stays null.
    ArmatureDisplay* display = factory->buildArmatureDisplay("Armatureox", "bare");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getTextureAtlasData(), nullptr);
    SkeletonSlot* hat = display->getSlot("hat");
    hat->setDisplayIndex(1);
    EXPECT_EQ(hat->getDisplayIndex(), 1);
    EXPECT_EQ(hat->getDisplay()->getTexture(), nullptr);
}

}  // namespace
