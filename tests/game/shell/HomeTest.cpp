// The home scene: its intro, the play button behind the curtain, and the question to leave.
#include <cmath>

#include "ShellFixture.h"
#include "common/MyDialog.h"
#include "common/ZR_adLoadingLayer.h"
#include "shell/HomeLayer.h"
#include "ui/Text.h"

namespace {

// Steps the home scene along the test clock and reads node visibility, played sounds, scene
// changes and ad requests at chosen moments. A test calls start(), then either advances through
// the intro by hand or lets playThroughTheCurtain() run the intro, the tap on play and the
// curtain's time-out in one go. Where a test sets the story flag, its place before or after
// start() matters, because a home that is already made keeps its destination. Sound marks and
// scene-change counts are taken just before the action under test, so earlier events stay out of
// the figures.
class HomeTest : public ShellFixture {
protected:
    void start() {
        h::runLayer(HomeLayer::create());
        ASSERT_EQ(h::layerClass(), "HomeLayer");
    }
    // A node that is missing counts as not shown, so a false result does not prove that the node
    // exists.
    static bool shown(const char* name) {
        eng::Node* node = h::find(name);
        return node && node->isVisible();
    }
    // Waits out the intro and the curtain after play: no ad comes, so the curtain times out.
    void playThroughTheCurtain() {
        // 6.8 s is the sum of the steps in PlaysTheIntroAtItsTimes (1.0 + 2.0 + 1.3 + 1.0 + 0.8 +
        // 0.7), the point where the play button has finished its turn.
        h::advance(6.8);
        ASSERT_TRUE(h::tap("btn_play"));
        // The curtain goes up a frame after it is asked for, so the count needs a moment first.
        h::advance(0.1);
        EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
        waitOutTheCurtain();
    }
};

TEST_F(HomeTest, PlaysTheIntroAtItsTimes) {
    // Marked before start(), since the music begins while the scene is being put up.
    const size_t mark = h::soundMark();
    start();
    EXPECT_EQ(h::musicSince(mark), std::vector<std::string>{"sound/bg_sleep.mp3"});
    EXPECT_TRUE(shown("table"));
    for (const char* name : {"btn_play", "ox0", "logo", "water", "Sprite_9", "Sprite_13", "light"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shown(name), std::string(name) == "light");  // the light is not among the hidden
    }
    h::advance(1.0);  // the table has sprung up; the first picture flies
    EXPECT_TRUE(shown("Sprite_9"));
    EXPECT_FALSE(shown("Sprite_7"));
    h::advance(2.0);  // 3.0 s: every picture is on its way, the light grows
    EXPECT_TRUE(shown("Sprite_13"));
    // Counts run from the mark and add up: nine flights by 3.0 s, and the tenth is heard by 6.1 s,
    // when the play button shows.
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/ingredients_fly_in.mp3"), 9);
    EXPECT_GT(h::find("light")->getScale(), 0);
    EXPECT_FALSE(shown("ox0"));
    h::advance(1.3);  // 4.3 s: the last picture has landed, the oxen fade in
    EXPECT_TRUE(shown("ox0") && shown("ox1") && shown("ox2"));
    EXPECT_LT(h::find("ox2")->getOpacity(), 255);
    EXPECT_FALSE(shown("logo"));
    h::advance(1.0);  // 5.3 s
    EXPECT_TRUE(shown("logo"));
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/award stick_in.mp3"), 1);
    EXPECT_FALSE(shown("btn_play"));
    h::advance(0.8);  // 6.1 s
    EXPECT_TRUE(shown("btn_play"));
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/ingredients_fly_in.mp3"), 10);
    h::advance(0.7);
    // The remainder after whole turns is compared, so a button resting at 0, 360 or 720 degrees
    // passes alike.
    EXPECT_NEAR(std::fmod(h::find("btn_play")->getRotation(), 360.0f), 0, 0.5);
    EXPECT_FALSE(shown("water"));
}

TEST_F(HomeTest, PlayOnAFirstPlayOpensTheFarmAfterTheCurtain) {
    start();
    const size_t mark = h::soundMark();
    playThroughTheCurtain();
    EXPECT_EQ(count(h::soundsSince(mark), "sound/start.mp3"), 1);
    ASSERT_TRUE(h::transition());
    EXPECT_EQ(h::transition()->kind, "Fade");
    EXPECT_FLOAT_EQ(h::transition()->duration, 0.8f);
    EXPECT_EQ(h::transition()->color, eng::Color3B::WHITE);
    EXPECT_EQ(h::layerClass(), "meadowCarrotLayer");
}

TEST_F(HomeTest, PlayOpensTheMapOnceTheStoryIsOver) {
    meadowFoodData::setIsDone(true);
    start();
    playThroughTheCurtain();
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "Fade");
}

TEST_F(HomeTest, AHomeMadeBeforeTheStoryEndedKeepsOpeningTheFarm) {
    start();
    // The reverse order of the test above: the flag changes after the home is made, and play still
    // leads to the farm.
    meadowFoodData::setIsDone(true);
    playThroughTheCurtain();
    EXPECT_EQ(h::layerClass(), "meadowCarrotLayer");
}

TEST_F(HomeTest, TheBannerIsAskedForOnEnteringOnPlayAndWhenTheCurtainFinishes) {
    start();
    EXPECT_EQ(showRequests(kTypeBannerAds), 1);
    h::advance(6.8);
    h::tap("btn_play");
    // Read straight after the tap: one request from entering plus two from play make 3.
    EXPECT_EQ(showRequests(kTypeBannerAds), 3);  // play and the curtain's request
    // The curtain gives up within 3 s of its start; the extra 0.2 s covers the frames in which it
    // finishes and makes the fourth request.
    h::advance(3.2);
    EXPECT_EQ(showRequests(kTypeBannerAds), 4);
}

TEST_F(HomeTest, PlayUnderAFullScreenAdOpensTheNextSceneBehindTheCurtainOfTheReturn) {
    meadowFoodData::setIsDone(true);
    start();
    h::advance(6.8);
    // Set before the tap, because the request to leave looks at it to decide whether a curtain
    // goes up.
    h::adAnswers().fullScreenShowing = true;  // the Java part is putting a full-screen ad up
    const size_t changes = h::sceneChanges().size();
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_play"));
    // Longer than the curtain's three-second wait, so a home still in place shows that the next
    // scene waits for the ad's return and not for a time-out.
    h::advance(5.0);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 0);
    EXPECT_EQ(h::layerClass(), "HomeLayer");
    ASSERT_TRUE(returnFromTheFullScreenAd());
    h::advance(1.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    // Time enough for a second continuation to show itself; exactly one scene change and one start
    // sound may have come by the end.
    h::advance(5.0);
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/start.mp3"), 1);
}

TEST_F(HomeTest, TheOtherButtons) {
    start();
    h::advance(0.5);
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("btn_rate"));
    ASSERT_TRUE(h::tap("btn_privacy"));
    h::advance(0.5);
    EXPECT_EQ(h::sceneChanges().size(), changes);
    ASSERT_EQ(eng::openedURLs().size(), 1u);
    // With a start position of 0, rfind can match at the first character alone, which makes this a
    // test of the address's prefix.
    EXPECT_EQ(eng::openedURLs()[0].rfind("https://", 0), 0u);
}

TEST_F(HomeTest, TheBackKeyAsksToLeaveAndYesEndsTheGameHalfASecondLater) {
    start();
    h::advance(1.0);
    h::back();
    h::advance(0.1);
    // The cast gives null both for a missing node and for one that is not a text, so the assertion
    // below covers both.
    auto* text = dynamic_cast<eng::ui::Text*>(h::find("pop_Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Are you sure you want to exit this game?");
    h::back();  // the question takes it while it comes in; no second one
    h::advance(0.5);
    EXPECT_EQ(countOf<MyDialog>(), 1);
    ASSERT_TRUE(h::tap("btn_yes"));
    // Inside the half second of delay: input is already off and the ads are destroyed, yet the
    // scene still runs. The next 0.5 s brings the time to 0.8 s, past the end.
    h::advance(0.3);
    EXPECT_FALSE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_EQ(h::javaCallCount("AdsManager.destroy()"), 1);
    EXPECT_NE(eng::Director::getInstance()->getRunningScene(), nullptr);
    h::advance(0.5);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(HomeTest, NoToLeavingKeepsTheHomeAndNeverAsksToStartOver) {
    // Stands in for the global start-over handler and fails the test if the back key ever gets
    // through to it.
    BaseStepLayer::keyBack = [] {
        ADD_FAILURE() << "the home scene asked to start over";
        return true;
    };
    start();
    h::advance(1.0);
    h::back();
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_no"));
    h::advance(0.5);
    EXPECT_EQ(countOf<MyDialog>(), 0);
    EXPECT_EQ(h::layerClass(), "HomeLayer");
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());
}

}  // namespace
