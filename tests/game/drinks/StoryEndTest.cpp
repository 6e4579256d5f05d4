// The end of the first-play story: the second next button, the curtain, the pop to the root
// scene, the story flag and the map pushed over the root; and what the flag changes afterwards.
#include "DrinkPlay.h"
#include "shell/HomeLayer.h"
#include "shell/MapLayer.h"

namespace drink_test {
namespace {

class StoryEndTest : public DrinkTest {
protected:
    // The story as far as the buttons after the drink, after drinking again and a reset if asked.
    void drunk(int eatAgain, bool reset) {
        upToDrinking("cola");
        ASSERT_TRUE(play.holdCup("cola", Script::drinkAll + kSettle));
        h::advance(Script::buttonsIn + kSettle);
        for (int i = 0; i < eatAgain; ++i) {
            ASSERT_TRUE(h::tap("eat_again"));
            h::advance(0.8 + kSettle);
            ASSERT_TRUE(play.decorateAndDrink("cola", 2));
        }
        if (reset) {
            ASSERT_TRUE(h::tap("btn_reset"));
            h::advance(0.5);
            ASSERT_TRUE(h::tap("btn_yes"));
            ASSERT_TRUE(nextTransition());
            h::advance(0.8 + kSettle);
            ASSERT_TRUE(play.pourDrink("cola"));
            ASSERT_TRUE(play.decorateAndDrink("cola", 2));
        }
    }
    void expectTheStoryEndsOnTheMap(bool flagBefore = false) {
        ASSERT_TRUE(h::tap("btn_next"));
        h::advance(0.3);
        EXPECT_NE(AdLoadingLayerBase::s_currentInstance, nullptr);  // the curtain is up
        EXPECT_EQ(meadowFoodData::getIsDone(), flagBefore);         // set by the continuation only
        waitOutTheCurtain();  // no ad answers: the curtain gives up and runs the continuation
        EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
        EXPECT_TRUE(meadowFoodData::getIsDone());
        std::optional<h::TransitionInfo> fade = h::transition();
        ASSERT_TRUE(fade.has_value());
        EXPECT_EQ(fade->kind, "Fade");
        EXPECT_FLOAT_EQ(fade->duration, 0.8f);
        EXPECT_EQ(fade->color, eng::Color3B(47, 150, 180));
        h::advance(1.0);
        EXPECT_EQ(h::sceneStack(), (std::vector<std::string>{"DrinkDecLayer", "MapLayer"}));
        EXPECT_EQ(h::layerClass(), "MapLayer");
        EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    }
};

TEST_F(StoryEndTest, TheSecondNextButtonEndsTheStoryOnTheMapOverTheRootScene) {
    drunk(0, false);
    expectTheStoryEndsOnTheMap();
    // A next button pressed again on the old step (under the map) is gone with it: nothing more.
    EXPECT_EQ(h::sceneChanges().back().layerClass, "MapLayer");
}

TEST_F(StoryEndTest, TheStoryEndsTheSameAfterDrinkingAgainAndAReset) {
    drunk(2, true);
    // The root, two drinks again, and the pushed machine, which its decoration step replaced.
    EXPECT_EQ(h::sceneStack(),
              (std::vector<std::string>{"DrinkDecLayer", "DrinkDecLayer", "DrinkDecLayer", "DrinkDecLayer"}));
    expectTheStoryEndsOnTheMap();
}

TEST_F(StoryEndTest, WithAFullScreenAdUpNoCurtainComesAndTheStoryWaits) {
    drunk(0, false);
    h::adAnswers().fullScreenShowing = true;
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(4.0);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    EXPECT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_FALSE(meadowFoodData::getIsDone());
    EXPECT_EQ(h::layerClass(), "DrinkDecLayer");
}

TEST_F(StoryEndTest, AfterTheStoryTheHomeScenesPlayButtonOpensTheMap) {
    drunk(0, false);
    expectTheStoryEndsOnTheMap();
    h::runLayer(HomeLayer::create());
    h::advance(7.0);
    ASSERT_TRUE(h::tap("btn_play"));
    h::advance(5.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
}

TEST_F(StoryEndTest, TheMapsDrinkSpotOpensTheMachineAfterItsWaitWithAWhiteFade) {
    meadowFoodData::setIsDone(true);
    h::runLayer(MapLayer::create());
    h::advance(1.0);
    ASSERT_TRUE(h::tap("drink_touch"));
    h::advance(2.2);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    h::advance(0.2);
    std::optional<h::TransitionInfo> fade = h::transition();
    ASSERT_TRUE(fade.has_value());
    EXPECT_EQ(fade->color, eng::Color3B::WHITE);
    EXPECT_FLOAT_EQ(fade->duration, 0.8f);
    h::advance(0.8 + kSettle);
    EXPECT_EQ(h::layerClass(), "DrinkLayer");
    ASSERT_TRUE(play.pourDrink("lemon"));
    ASSERT_TRUE(play.decorateAndDrink("lemon", 1));
    expectTheStoryEndsOnTheMap(true);
}

}  // namespace
}  // namespace drink_test
