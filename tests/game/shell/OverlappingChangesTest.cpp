// A start-over meeting another scene change: its page turn to home beginning while another page
// turn runs, and a step's own timed way on falling due after the child has said yes.
#include "ShellFixture.h"
#include "common/ZR_adLoadingLayer.h"
#include "shell/GlobalControls.h"
#include "shell/HomeLayer.h"
#include "shell/LoadingLayer.h"
#include "shell/MapLayer.h"

namespace {

class OverlappingChangesTest : public ShellFixture {};

// The go-home continuation (what the curtain runs after a start-over) arriving while the
// loading's page turn to home still runs: two page turns to two home scenes overlap.
TEST_F(OverlappingChangesTest, AGoHomeInsideTheLoadingsPageTurnEndsOnOneHomeWithOneIntro) {
    h::runLayer(LoadingLayer::create());
    const size_t mark = h::soundMark();
    h::advance(8.2);
    auto* turning = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(turning, nullptr) << "the loading's page turn to home runs";
    eng::RefPtr<eng::Scene> firstHome(turning->getInScene());

    GlobalControls::goHome();
    h::advance(0.1);
    ASSERT_EQ(h::sceneChanges().size(), 3u);
    EXPECT_EQ(h::sceneChanges()[2].layerClass, "HomeLayer");
    EXPECT_EQ(h::sceneChanges()[2].transition, "PageTurn");
    h::advance(14.0);  // past every timer of a home intro

    EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"HomeLayer"});
    EXPECT_NE(eng::Director::getInstance()->getRunningScene(), firstHome.get());
    EXPECT_FALSE(firstHome->isRunning()) << "the home the loading turned to has left";
    EXPECT_TRUE(firstHome->isCleanedUp());
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/award stick_in.mp3"), 1) << "one home plays its intro";
    EXPECT_EQ(count(h::musicSince(mark), "sound/bg_sleep.mp3"), 1);
    ASSERT_TRUE(h::tap("btn_play")) << "the home that stays takes the child's play";
    h::advance(0.1);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
}

// The map waits 2.3 s after a tap on a spot before it opens the station; a start-over answered
// yes in that wait goes home, and the station never opens over the curtain.
TEST_F(OverlappingChangesTest, AStartOverAnsweredYesDropsTheStepsOwnTimedWayOn) {
    GlobalControls::install();
    h::runLayer(MapLayer::create());
    h::advance(3.0);  // the map's spots have come in
    ASSERT_TRUE(h::tap("till_touch"));
    h::advance(0.2);
    h::back();
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(0.5);
    ASSERT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    h::advance(1.5);  // the map's own way on falls due under the curtain
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1) << "the curtain stays up for the start-over";
    h::advance(5.0);  // no ad answers: the curtain gives up and runs the go-home
    std::vector<std::string> arrived;
    for (const auto& change : h::sceneChanges()) arrived.push_back(change.layerClass);
    EXPECT_EQ(arrived, (std::vector<std::string>{"MapLayer", "HomeLayer"}));
    EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"HomeLayer"});
}

}  // namespace
