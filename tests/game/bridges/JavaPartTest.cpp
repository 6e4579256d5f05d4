// The game's bridges on the stand-in Java part: the same bridge code as on a device, answered by
// the harness's Java classes. Ads, system functions and permissions, as a test scripts them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "RowName.h"
#include "audio/AudioEngine.h"
#include "common/FilePathUtil.h"
#include "common/RuntimePermission/RuntimePermission.h"
#include "common/RuntimePermission/RuntimePermissionManager.h"
#include "common/ZR_adLoadingLayer.h"
#include "common/ads/AdsManager.h"
#include "common/ads/AdsManagerDelegate.h"
#include "common/systemfunction/GXSystemFunction.h"

namespace h = eng::harness;

namespace {

class JavaPartTest : public GameTest {};

// Keeps the events in the order they arrive, with the kind as a plain number. The failure message
// is dropped, as no test here looks at it.
struct HeardAds : AdsManagerDelegate {
    std::vector<std::pair<std::string, int>> heard;
    void onAdsLoaded(ADS_TYPE kind) override { heard.emplace_back("loaded", kind); }
    void onAdsLoadFailed(std::string, ADS_TYPE kind) override { heard.emplace_back("failed", kind); }
    void onAdsExpanded(ADS_TYPE kind) override { heard.emplace_back("opened", kind); }
    void onAdsCollapsed(ADS_TYPE kind) override { heard.emplace_back("closed", kind); }
};

TEST_F(JavaPartTest, NoAdUntilTheTestScriptsOneAndEventsArriveAtTheNextFrame) {
    AdsManager* ads = AdsManager::getInstance();
    EXPECT_FALSE(ads->showAds(kTypeInterstitialAds));  // "no ad": the curtain gives up by itself
    EXPECT_FALSE(ads->showAds(kTypeCrosspromoAds));
    // The banner is accepted although adReady is still false, and it does not count as a
    // full-screen ad.
    EXPECT_TRUE(ads->showAds(kTypeBannerAds));
    EXPECT_FALSE(ads->isFullScreenShowing());

    h::adAnswers().adReady = true;
    EXPECT_TRUE(ads->showAds(kTypeInterstitialAds));
    // The refused request above counts too: it reached the Java part and was answered with no.
    EXPECT_EQ(showRequests(kTypeInterstitialAds), 2);

    HeardAds listener;
    ads->delegate = &listener;
    h::adOpened(kTypeInterstitialAds);
    EXPECT_TRUE(ads->isFullScreenShowing());  // the Java part covers the screen at once
    EXPECT_TRUE(listener.heard.empty());      // the event waits for the main thread
    h::frames(1);
    // Two events are sent before one frame. Both are delivered in it, in the order they were sent.
    h::adClosed(kTypeInterstitialAds);
    h::adFailed(kTypeCrosspromoAds);
    h::frames(1);
    EXPECT_FALSE(ads->isFullScreenShowing());
    EXPECT_EQ(listener.heard, (std::vector<std::pair<std::string, int>>{
                                  {"opened", kTypeInterstitialAds},
                                  {"closed", kTypeInterstitialAds},
                                  {"failed", kTypeCrosspromoAds},
                              }));
    // The listener is a local of this test and the manager outlives it, so the pointer is taken
    // back here.
    ads->delegate = nullptr;
}

// A full-screen ad is an activity of its own: under it the game is in the background, and its
// close brings the game back to the foreground, which puts the curtain up. A banner is not.
struct AdKind {
    const char* name;
    int kind;
};
void PrintTo(const AdKind& c, std::ostream* out) { *out << c.name; }

const AdKind kAdKinds[] = {
    {"ACrossPromotion", kTypeCrosspromoAds},
    {"AnInterstitial", kTypeInterstitialAds},
    {"ABanner", kTypeBannerAds},
};

class JavaPartAdKind : public JavaPartTest, public ::testing::WithParamInterface<AdKind> {};

TEST_P(JavaPartAdKind, AFullScreenAdSendsTheGameToTheBackgroundUntilItCloses) {
    const int kind = GetParam().kind;
    auto* audio = eng::AudioEngine::getInstance();
    const bool fullScreen = kind != kTypeBannerAds;
    h::runLayer(eng::Layer::create());
    audio->playBackgroundMusic("sound/bg.mp3", true);
    h::adOpened(kind);
    const double openedAt = h::now();
    h::advance(1.0);
    EXPECT_EQ(h::now() == openedAt, fullScreen);  // no frame runs under the ad
    EXPECT_EQ(audio->getBackgroundMusicState(), fullScreen ? eng::SoundState::Paused : eng::SoundState::Playing);
    h::adClosed(kind);
    EXPECT_EQ(audio->getBackgroundMusicState(), eng::SoundState::Playing);
    h::frames(1);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), fullScreen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JavaPartAdKind, ::testing::ValuesIn(kAdKinds), RowName());

TEST_F(JavaPartTest, SystemFunctionsAreRecordedAndAnswered) {
    GXSystemFunction system;
    system.showMoreGame();
    system.go2MarketDetail("com.example.snacks");
    system.rating();
    // Comparing the whole list also proves the order of the calls and that nothing else was
    // recorded so far.
    EXPECT_EQ(h::javaCalls(), (std::vector<std::string>{"GXSystemFunction.showMoreGame()",
                                                        "GXSystemFunction.go2MarketDetail(com.example.snacks)",
                                                        "GXSystemFunction.rating()"}));
    EXPECT_TRUE(system.checkNetworkAvailable());
    // The bridge has to ask again on each call: an answer kept from the first check would still
    // say true.
    h::systemAnswers().networkAvailable = false;
    EXPECT_FALSE(system.checkNetworkAvailable());
    EXPECT_FLOAT_EQ(system.densityScale(), 2.0f);
    // Bridge calls that do not get through log a line ending in this text, so its absence shows
    // that all the calls above reached the Java part.
    EXPECT_FALSE(h::logged("failed!"));
}

// The icon lists count the files of a packaged folder; the Java part counts them in the resource
// pack, along the search paths as the game's own file lookups go.
TEST_F(JavaPartTest, AssetFolderCountsComeFromTheResourcePackThroughTheSearchPaths) {
    // This replaces the whole list of search paths, so "icons" can only be found below this
    // fixture folder.
    eng::FileUtils::getInstance()->setSearchPaths({TEST_FIXTURE_DIR "/filepathutil/b/"});
    GXSystemFunction system;
    struct Case {
        const char* dir;
        int files;
    };
    // A slash at the end makes no difference. A missing folder, an empty name and the path of a
    // file each count as 0; the empty name does not fall back to counting the root.
    const Case cases[] = {{"icons", 3}, {"icons/", 3}, {"no_such_folder", 0}, {"", 0}, {"icons/1.png", 0}};
    for (const Case& c : cases) EXPECT_EQ(system.listAssetFiles(c.dir), c.files) << c.dir;
    EXPECT_EQ(FilePathUtil::getFileNum("icons"), 3);
}

TEST_F(JavaPartTest, PermissionsAreAnsweredAsTheTestAsksAtTheNextFrame) {
    struct Case {
        h::PermissionAnswer answer;
        // Three states are needed: granted, refused, and no value for a request that is never
        // answered.
        std::optional<bool> granted;
    };
    const Case cases[] = {{h::PermissionAnswer::Grant, true},
                          {h::PermissionAnswer::Refuse, false},
                          {h::PermissionAnswer::Never, std::nullopt}};
    for (const Case& c : cases) {
        std::optional<bool> heard;
        // Set anew on each pass, because heard is a new variable each time and the callback writes
        // to it by reference.
        RuntimePermissionManager::getInstance()->permissionCallback = [&heard](int code, bool granted) {
            EXPECT_EQ(code, 7);
            heard = granted;
        };
        h::answerPermissions(c.answer);
        RuntimePermission::getInstance()->requestRuntimePermissions(7, 3);
        EXPECT_FALSE(heard.has_value());
        h::frames(1);
        EXPECT_EQ(heard, c.granted);
    }
    // One call for each case, the unanswered one included: the request goes out whatever the
    // answer will be. The first number, 7, is the code that comes back in the callback.
    EXPECT_EQ(h::javaCallCount("PermissionJNI.requestRuntimePermissions(7, 3)"), 3);
}

TEST_F(JavaPartTest, AnUnpluggedJavaPartLeavesTheBridgesWithTheirNeutralAnswers) {
    // With an ad ready, the refusal below can only come from the missing Java part and not from
    // the usual "no ad".
    h::adAnswers().adReady = true;
    h::unplugJavaPart();
    EXPECT_FALSE(AdsManager::getInstance()->showAds(kTypeInterstitialAds));
    EXPECT_EQ(GXSystemFunction().listAssetFiles("icons"), 0);
    EXPECT_TRUE(h::logged("AAdsManagerJni::showAds() failed!"));
    // The calls failed inside the bridge, so the harness had nothing to record.
    EXPECT_TRUE(h::javaCalls().empty());
}

}  // namespace
