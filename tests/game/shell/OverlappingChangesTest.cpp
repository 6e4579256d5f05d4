// A start-over whose page turn to home begins while another page turn is still running.
#include "ShellFixture.h"
#include "common/ZR_adLoadingLayer.h"
#include "shell/GlobalControls.h"
#include "shell/HomeLayer.h"
#include "shell/LoadingLayer.h"

namespace {

class OverlappingChangesTest : public ShellFixture {};

TEST_F(OverlappingChangesTest, AGoHomeInsideTheLoadingsPageTurnEndsOnOneHomeWithOneIntro) {
    GlobalControls::install();  // the controls in place during the loading, as on any later step
    h::runLayer(LoadingLayer::create());
    const double start = h::now();
    const size_t mark = h::soundMark();
    h::advance(6.0);
    h::back();
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(8.2 - (h::now() - start));
    ASSERT_TRUE(h::transition()) << "the loading's page turn to home runs";
    auto* turning = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(turning, nullptr);
    eng::RefPtr<eng::Scene> firstHome(turning->getInScene());
    ASSERT_EQ(countOf<ZR_adLoadingLayer>(turning->getOutScene()), 1) << "the curtain is still up on the loading";

    h::adFailed(kTypeInterstitialAds);  // the curtain finishes: the go-home turns a second page
    h::advance(0.2);
    ASSERT_EQ(h::sceneChanges().size(), 3u);
    EXPECT_EQ(h::sceneChanges()[2].layerClass, "HomeLayer");
    EXPECT_EQ(h::sceneChanges()[2].transition, "PageTurn");
    h::advance(14.0);  // past every timer of a home intro

    EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"HomeLayer"});
    EXPECT_NE(eng::Director::getInstance()->getRunningScene(), firstHome.get());
    EXPECT_FALSE(firstHome->isRunning()) << "the home the loading turned to has left";
    EXPECT_TRUE(firstHome->isCleanedUp());
    const auto sounds = h::soundsSince(mark);
    EXPECT_EQ(count(sounds, "sound/general/award stick_in.mp3"), 1) << "one home plays its intro";
    EXPECT_EQ(count(h::musicSince(mark), "sound/bg_sleep.mp3"), 1);
    ASSERT_TRUE(h::tap("btn_play")) << "the home that stays takes the child's play";
    h::advance(0.1);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
}

}  // namespace
