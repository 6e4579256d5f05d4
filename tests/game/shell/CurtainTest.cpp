// The ad curtain between two steps, with the ad network's answers scripted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RowName.h"
#include "ShellFixture.h"
#include "common/KeyBackEvent.h"
#include "common/ZR_adLoadingLayer.h"

extern "C" {
void Java_com_common_ads_AdsManager_onAdsOpened(JNIEnv*, jobject, jint);
void Java_com_common_ads_AdsManager_onAdsClosed(JNIEnv*, jobject, jint);
}

namespace {

// Plays the time between leaving a step and its continuation on a simulated clock, checking when
// the curtain goes up, how it ends and how often the continuation runs. The fixture puts a plain
// layer with a counting back-key listener on screen; leave() then asks for the curtain with a
// continuation that records its run. Tests move time with h::advance or h::frames and feed in ad
// events between frames. The code under test keeps its state in statics of AdLoadingLayerBase
// (current instance, stored continuation, pending show), so several tests also check that these
// end up empty.
class CurtainTest : public ShellFixture {
protected:
    // Builds a new layer and listener on each call but leaves the counters alone, so a test that
    // calls it again has to reset runs and ranAt itself.
    void SetUp() override {
        ShellFixture::SetUp();
        below = eng::Layer::create();
        h::runLayer(below);
        KeyBackEvent::getInstance()->addBackEvent(
            [this] {
                // Returning true reports the key as handled; the count shows whether a press got
                // past the curtain.
                ++backsBelow;
                return true;
            },
            below);
    }
    // Leaves a step whose continuation counts its runs and notes when it ran.
    void leave() {
        AdLoadingLayerBase::leaveThroughCurtain([this] {
            ++runs;
            ranAt = h::now();
        });
    }
    static bool curtainUp() { return countOf<ZR_adLoadingLayer>() > 0; }

    eng::Layer* below = nullptr;
    int backsBelow = 0;
    int runs = 0;
    // -1 cannot be a clock reading, so it stands for "has not run".
    double ranAt = -1;
};

// One scripted network event at a time on the platform clock.
struct Step {
    // Seconds on the platform clock. A script must be in ascending order, because the loop looks
    // at just the next entry.
    double at;
    std::function<void()> act;
};

// A full-screen ad is an activity of its own: it opens and closes at one moment of the game's
// clock, which stands still in the background under it.
void adComesAndGoes() {
    h::adOpened(kTypeInterstitialAds);
    h::adClosed(kTypeInterstitialAds);
}

struct Scenario {
    const char* name;
    bool adReady;
    bool fullScreenAtLeave;  // the Java part reports a full-screen ad on screen
    std::vector<Step> script;
    double expectRunAt;  // on the platform clock; the frames of delivery and finishing come on top
    int showRequests;    // of the interstitial
};
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

const Scenario kScenarios[] = {
    {"AFailureBeforeTheRequest",  // the request comes at 1.5 s
     false,
     false,
     {{0.5, [] { h::adFailed(kTypeInterstitialAds); }}},
     0.5,
     0},
    {"AFailureAfterTheRequest", false, false, {{2.0, [] { h::adFailed(kTypeInterstitialAds); }}}, 2.0, 1},
    {"NoAdAtAllTimesOutAtThreeWholeSeconds", false, false, {}, 3.0, 1},
    {"AFailureOfAnotherKindIsIgnored", false, false, {{0.5, [] { h::adFailed(kTypeBannerAds); }}}, 3.0, 1},
    {"TheCurtainsAdComesAndGoes",  // the return finds the curtain up and it finishes
     true,
     false,
     {{1.7, adComesAndGoes}},
     1.7,
     1},
    {"AnAdLoadedLateIsShownThenClosed",
     false,
     false,
     {{2.0, [] { h::adLoaded(kTypeInterstitialAds); }}, {2.2, adComesAndGoes}},
     2.2,
     2},
    {"AFullScreenAdAlreadyUp",  // no curtain; its return puts one up, which times out
     false,
     true,
     {{4.0, adComesAndGoes}},
     7.0,
     1},
};

class CurtainScenario : public CurtainTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(CurtainScenario, TheContinuationRunsExactlyOnce) {
    const Scenario& c = GetParam();
    h::adAnswers().adReady = c.adReady;
    h::adAnswers().fullScreenShowing = c.fullScreenAtLeave;
    leave();
    size_t next = 0;
    while (h::now() < 8.0) {
        while (next < c.script.size() && h::now() >= c.script[next].at - 1e-9) c.script[next++].act();
        h::frames(1);
        if (h::adAnswers().fullScreenShowing) {
            EXPECT_FALSE(curtainUp());
        }
    }
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, c.expectRunAt + 2.0 / 60, 2.0 / 60);
    EXPECT_EQ(showRequests(kTypeInterstitialAds), c.showRequests);
    EXPECT_FALSE(curtainUp());
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CurtainScenario, ::testing::ValuesIn(kScenarios), RowName());

// The wait is counted in whole calendar seconds: a wait begun late in its second gives up sooner.
struct Wait {
    const char* name;
    double leaveAt;
    double givesUpAt;
};
void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }

const Wait kWaits[] = {
    {"BegunEarlyInTheFirstSecond", 0.1, 3.0},
    {"BegunLateInTheFirstSecond", 0.9, 3.0},
    {"BegunEarlyInTheSecondSecond", 1.05, 4.0},
};

class CurtainWait : public CurtainTest, public ::testing::WithParamInterface<Wait> {};

TEST_P(CurtainWait, TheLongestWaitIsThreeWholeSeconds) {
    const Wait& c = GetParam();
    h::advance(c.leaveAt);
    leave();
    while (runs == 0 && h::now() < 6.0) h::frames(1);
    EXPECT_GE(ranAt, c.givesUpAt);
    EXPECT_LE(ranAt, c.givesUpAt + 3.0 / 60);
}

INSTANTIATE_TEST_SUITE_P(Waits, CurtainWait, ::testing::ValuesIn(kWaits), RowName());

// A network that shows an ad at every request: each ad takes the game to the background and back,
// and the return asks the curtain that is still up to load again. Whether the ad's open reaches
// the game under the ad or in a frame before, the curtain finishes with the first ad and asks for
// no second one.
struct AdOrder {
    const char* name;
    std::function<void()> showTheAd;
};
void PrintTo(const AdOrder& order, std::ostream* out) { *out << order.name; }

const AdOrder kAdOrders[] = {
    {"TheOpenReachesTheGameUnderTheAd", adComesAndGoes},
    // The Java part's open reported while the game still runs, then the trip under the ad.
    {"TheOpenReachesTheGameBeforeItGoesUnder",
     [] {
         h::adAnswers().fullScreenShowing = true;
         Java_com_common_ads_AdsManager_onAdsOpened(nullptr, nullptr, kTypeInterstitialAds);
         h::frames(1);
         h::sendToBackground();
         h::adAnswers().fullScreenShowing = false;
         Java_com_common_ads_AdsManager_onAdsClosed(nullptr, nullptr, kTypeInterstitialAds);
         h::bringToForeground();
     }},
};

class CurtainAdOrder : public CurtainTest, public ::testing::WithParamInterface<AdOrder> {};

TEST_P(CurtainAdOrder, ACurtainWhoseAdCameAndWentFinishesOnceAndAsksForNoOtherAd) {
    h::adAnswers().adReady = true;
    leave();
    int shown = 0;
    double returnedAt = -1;
    while (h::now() < 10.0) {
        if (showRequests(kTypeInterstitialAds) > shown) {
            ++shown;
            GetParam().showTheAd();
            returnedAt = h::now();
            h::frames(1);
            EXPECT_LE(countOf<ZR_adLoadingLayer>(), 1);  // the return stacks no second curtain
        }
        h::frames(1);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, returnedAt + 2.0 / 60, 1.0 / 60);
    EXPECT_FALSE(curtainUp());
}

INSTANTIATE_TEST_SUITE_P(AdOrders, CurtainAdOrder, ::testing::ValuesIn(kAdOrders), RowName());

// The Java part that reports its ad open while the game still runs, before its activity goes
// under the ad's: the time-out comes with the ad up, and the curtain waits for its close.
TEST_F(CurtainTest, AnAdStillUpAtTheTimeOutKeepsTheCurtainUpUntilItCloses) {
    h::adAnswers().adReady = true;
    leave();
    h::advance(1.7);
    h::adAnswers().fullScreenShowing = true;
    Java_com_common_ads_AdsManager_onAdsOpened(nullptr, nullptr, kTypeInterstitialAds);
    h::advance(3.3);  // 5.0 s: past the time-out
    EXPECT_TRUE(curtainUp());
    EXPECT_EQ(runs, 0);
    h::adClosed(kTypeInterstitialAds);
    h::frames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, 5.0 + 2.0 / 60, 0.5 / 60);
    EXPECT_FALSE(curtainUp());
}

// The continuation has a single slot: the second request overwrites the first, which then never
// runs.
TEST_F(CurtainTest, TwoRequestsGiveOneCurtainAndTheSecondContinuation) {
    int first = 0;
    AdLoadingLayerBase::leaveThroughCurtain([&first] { ++first; });
    leave();
    h::frames(1);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    h::advance(1.0);
    leave();  // a request while it is up restarts its wait
    h::advance(0.1);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    // Now 2.9 s after the second request but 3.9 s after the first, so a wait that had not
    // restarted would already have finished.
    h::advance(2.8);
    EXPECT_EQ(runs, 0);  // 3 s from the second request, not the first
    h::advance(0.3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(curtainUp());
}

TEST_F(CurtainTest, ATimeOutAndACloseInTheSameFrameFinishOnce) {
    h::adAnswers().adReady = true;
    leave();
    h::advance(1.7);
    Java_com_common_ads_AdsManager_onAdsOpened(nullptr, nullptr, kTypeInterstitialAds);
    h::frames(1);
    auto* curtain = AdLoadingLayerBase::s_currentInstance;
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(curtain->isAdShowing());
    curtain->_adLoadTimeOut();  // the ad is up: finish when it closes
    EXPECT_TRUE(curtainUp());
    curtain->onAdsCollapsed(kTypeInterstitialAds);
    curtain->_taskDone();
    h::frames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(curtainUp());
}

TEST_F(CurtainTest, WhileUpItTakesEveryTouchAndTheBackKey) {
    auto* button = eng::ui::Button::create();
    button->setName("below_button");
    // The button has no picture, so it must stop sizing itself by its content for the 200 x 200
    // touch area to hold.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({200, 200});
    button->setPosition({480, 320});
    int clicks = 0;
    button->addClickEventListener([&clicks](eng::Ref*) { ++clicks; });
    below->addChild(button);
    // Proves the button reacts without the curtain; otherwise the unchanged count below would mean
    // nothing.
    EXPECT_TRUE(h::tap("below_button"));
    EXPECT_EQ(clicks, 1);

    leave();
    h::advance(0.5);
    ASSERT_TRUE(curtainUp());
    // tap reports true although the curtain swallows the touch, so the click count is what tells.
    EXPECT_TRUE(h::tap("below_button"));
    h::back();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backsBelow, 0);
    // 3.5 s after leaving, the time-out has passed and input reaches the layer again.
    h::advance(3.0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(h::tap("below_button"));
    h::back();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(backsBelow, 1);
}

TEST_F(CurtainTest, ShowsTheLoadingArtWithThreeBobbingFoodsAndTellsItsComingAndGoing) {
    std::vector<std::string> events;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ADS_SHOW", [&events](eng::EventCustom*) { events.push_back("show"); });
    dispatcher->addCustomEventListener("ADS_CLOSE", [&events](eng::EventCustom*) { events.push_back("close"); });
    leave();
    EXPECT_FALSE(curtainUp());  // it goes up on the next frame
    h::frames(1);
    ASSERT_TRUE(curtainUp());
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance->getLocalZOrder(), 9999);
    EXPECT_EQ(events, std::vector<std::string>{"show"});
    eng::Node* donut = h::find("donut2");
    eng::Node* cupcake = h::find("cupcake2");
    ASSERT_NE(donut, nullptr);
    ASSERT_NE(cupcake, nullptr);
    const float donutStart = donut->getPositionY(), cupcakeStart = cupcake->getPositionY();
    h::advance(0.7);
    EXPECT_GT(donut->getPositionY(), donutStart + 3);
    EXPECT_FLOAT_EQ(cupcake->getPositionY(), cupcakeStart);  // its bob starts at 0.8 s
    h::advance(0.5);
    EXPECT_GT(cupcake->getPositionY(), cupcakeStart);
    // 3.2 s in all, just past the time-out, so the closing event has been sent.
    h::advance(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));
}

// The continuation belongs to the scene that was left; running it after another scene took over
// would change scenes a second time.
TEST_F(CurtainTest, ACurtainWhoseSceneIsReplacedDropsItsContinuation) {
    leave();
    h::advance(0.5);
    ASSERT_TRUE(curtainUp());
    h::runLayer(eng::Layer::create());
    h::advance(4.0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
}

TEST_F(CurtainTest, APendingShowThatIsStoppedNeverRunsAndTheSlotWaitsForTheNextCurtain) {
    leave();
    // The show is an action on the running scene until the next frame, so stopping the scene's
    // actions cancels it while the continuation stays stored.
    eng::Director::getInstance()->getRunningScene()->stopAllActions();
    h::advance(4.0);
    EXPECT_FALSE(curtainUp());
    EXPECT_EQ(runs, 0);
    // Brings no continuation of its own; the curtain runs the one still in the slot.
    AdLoadingLayerBase::requestCurtain();
    h::advance(3.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(CurtainTest, ACurtainAskedForAsItsSceneIsReplacedGoesWithIt) {
    leave();
    h::runLayer(eng::Layer::create());  // the show runs on the leaving scene's last frame
    h::advance(4.0);
    EXPECT_FALSE(curtainUp());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    EXPECT_FALSE(AdLoadingLayerBase::s_adShowAction);
    // A fresh request must work, which shows that the dropped one left no pending show behind to
    // block it.
    leave();
    h::advance(3.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(CurtainTest, ReturningToTheForegroundRestartsTheWaitWithTheContinuationItHolds) {
    leave();
    h::advance(2.0);
    h::sendToBackground();
    h::bringToForeground();
    h::advance(2.5);  // the first wait would have given up at 3.0
    EXPECT_EQ(runs, 0);
    h::advance(0.7);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 0);
}

TEST_F(CurtainTest, ForegroundWhileAFullScreenAdIsUpShowsNoCurtain) {
    h::adAnswers().fullScreenShowing = true;
    h::sendToBackground();
    h::bringToForeground();
    h::advance(0.5);
    EXPECT_FALSE(curtainUp());
    h::adAnswers().fullScreenShowing = false;
    h::sendToBackground();
    h::bringToForeground();
    h::advance(0.5);
    EXPECT_TRUE(curtainUp());
}

TEST_F(CurtainTest, TheContinuationFindsTheSlotEmpty) {
    std::optional<bool> slotEmpty;  // as the continuation found it
    AdLoadingLayerBase::leaveThroughCurtain([&slotEmpty] { slotEmpty = !AdLoadingLayerBase::loadingDoneCallback; });
    h::frames(1);
    ASSERT_TRUE(curtainUp());
    waitOutTheCurtain();
    ASSERT_TRUE(slotEmpty.has_value()) << "the continuation ran";
    EXPECT_TRUE(*slotEmpty) << "the curtain takes the continuation out before it runs it";
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
}

TEST_F(CurtainTest, ACrossPromotionWaitFallsBackToAPreloadedInterstitial) {
    h::adAnswers().interstitialPreloaded = true;
    AdLoadingLayerBase::loadingDoneCallback = [this] { ++runs; };
    // Skips leaveThroughCurtain, so the continuation has to be put in the slot by hand first. The
    // wait starts with a cross-promotion request and turns to the interstitial at about 3.0 s.
    AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(true, nullptr, 9999);
    while (showRequests(kTypeInterstitialAds) == 0 && h::now() < 5) h::frames(1);
    EXPECT_NEAR(h::now(), 3.0, 3.0 / 60);
    auto* curtain = AdLoadingLayerBase::s_currentInstance;
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getAdType(), kTypeInterstitialAds);
    EXPECT_EQ(showRequests(kTypeCrosspromoAds), 1);
    EXPECT_EQ(showRequests(kTypeInterstitialAds), 1);
    h::advance(0.1);
    EXPECT_EQ(runs, 1);  // nothing appeared: the next check times out
}

}  // namespace
