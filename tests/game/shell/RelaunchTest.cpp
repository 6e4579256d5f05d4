// A relaunch in a live process: Android recreates the activity while the library's statics live
// on; the start entry runs again and the game starts from the loading scene. The game's progress
// and the global controls live on with the process; nothing of the first launch's scenes (their
// actions, timers, dialogs, the curtain and its way on) reaches the second.
#include "ShellFixture.h"
#include "common/MyDialog.h"
#include "common/ZR_adLoadingLayer.h"
#include "shell/GlobalControls.h"
#include "shell/MapLayer.h"

namespace {

class RelaunchTest : public ShellFixture {
protected:
    // From the relaunch on: the scene changes, the sounds, and what is on screen.
    void relaunch() {
        changesBefore = h::sceneChanges().size();
        h::launchActivity(frame());
    }
    std::vector<std::string> changesSinceRelaunch() const {
        std::vector<std::string> classes;
        const auto& changes = h::sceneChanges();
        for (size_t i = changesBefore; i < changes.size(); ++i) classes.push_back(changes[i].layerClass);
        return classes;
    }
    // The second launch as a first one plays it: the loading alone, its page turn to home at
    // 8.0 s, then a home whose play puts the curtain up and, the story not done, opens the farm.
    void expectAFirstLaunchFromHere() {
        EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"LoadingLayer"});
        h::advance(7.8);
        EXPECT_EQ(countOf<MyDialog>(), 0);
        EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 0);
        EXPECT_EQ(changesSinceRelaunch(), std::vector<std::string>{"LoadingLayer"});
        h::advance(9.0);
        EXPECT_EQ(changesSinceRelaunch(), (std::vector<std::string>{"LoadingLayer", "HomeLayer"}));
        EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"HomeLayer"});
        ASSERT_TRUE(h::tap("btn_play"));
        h::advance(0.1);
        EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
        h::advance(4.0);
        EXPECT_EQ(h::layerClass(), "meadowCarrotLayer") << "the second launch's play leads on";
    }
    size_t changesBefore = 0;
};

TEST_F(RelaunchTest, WhileTheCurtainIsUpItsContinuationNeverRuns) {
    h::launchActivity(frame());
    h::advance(16.0);  // the loading and the home intro
    ASSERT_TRUE(h::tap("btn_play"));
    h::advance(0.5);
    ASSERT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    relaunch();
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 0);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    expectAFirstLaunchFromHere();
}

TEST_F(RelaunchTest, WhileTheLoadingsTimerIsPendingOnlyTheNewOneTurnsThePage) {
    h::launchActivity(frame());
    h::advance(4.0);
    relaunch();
    expectAFirstLaunchFromHere();
}

TEST_F(RelaunchTest, WhileADialogIsOpenOnAPushedStepNothingOfThatRunRemains) {
    h::launchActivity(frame());
    h::advance(9.5);  // the page turn to home has installed the global controls
    eng::Scene* pushed = eng::Scene::create();
    pushed->addChild(MapLayer::create());
    eng::Director::getInstance()->pushScene(pushed);
    h::advance(1.0);
    h::back();
    h::advance(0.5);
    ASSERT_EQ(countOf<MyDialog>(), 1) << "the start-over question is open";
    relaunch();
    EXPECT_EQ(countOf<MyDialog>(), 0);
    EXPECT_TRUE(BaseStepLayer::keyBack) << "the global controls live for the whole run";
    expectAFirstLaunchFromHere();
}

// The child finished the story, left the game with home's "yes" and opens it again while the
// process lives: home's play leads to the map, as it did before leaving.
TEST_F(RelaunchTest, AfterTheStoryAndLeavingTheGameHomesPlayOpensTheMap) {
    h::launchActivity(frame());
    h::advance(16.0);
    ASSERT_EQ(h::layerClass(), "HomeLayer");
    meadowFoodData::setIsDone(true);  // as the drink decoration leaves it at the story's end
    h::back();
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(2.0);
    ASSERT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr) << "the game has ended";
    relaunch();
    h::advance(16.0);
    ASSERT_EQ(h::layerClass(), "HomeLayer");
    ASSERT_TRUE(h::tap("btn_play"));
    h::advance(5.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_EQ(changesSinceRelaunch(), (std::vector<std::string>{"LoadingLayer", "HomeLayer", "MapLayer"}));
}

}  // namespace
