// The launch through the native start entry, as the activity makes it, then background and foreground.
#include <filesystem>
#include <fstream>

#include "GameTest.h"
#include "audio/AudioEngine.h"
#include "common/AblumLayer.h"
#include "common/RVVisibleRect.h"
#include "common/SoundPlayer.h"
#include "common/ZR_adLoadingLayer.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "french/frenchFoodData.h"
#include "harness/Harness.h"
#include "main.h"
#include "shell/LoadingLayer.h"

namespace h = eng::harness;

namespace {

// Starts the game the way the platform does and checks what that leaves behind. game_app_init()
// makes the application object; h::launchActivity() goes on through the launch to the first scene.
// SetUp leaves out GameTest::SetUp(), so the search paths and design area seen here are the
// launch's own work. The later tests send the application to the background and back, and watch
// the clock, the music and the curtain laid over the running scene.
class LaunchTest : public GameTest {
protected:
    eng::Size frame() const override { return {2560, 1600}; }
    // The process before the launch: the launch under test sets the search paths and the design
    // area itself.
    void SetUp() override { h::setUp(frame()); }
};

TEST_F(LaunchTest, StartEntryLogsAndReplacesTheApplicationObject) {
    game_app_init(nullptr);
    eng::Application* first = eng::Application::getInstance();
    ASSERT_NE(dynamic_cast<AppDelegate*>(first), nullptr);
    // The second start replaces the object, so first must not be used from here on. The test asks
    // just that an instance exists.
    game_app_init(nullptr);
    EXPECT_NE(eng::Application::getInstance(), nullptr);
    bool logged = false;
    for (const auto& line : eng::LogCapture::lines())
        logged |= line.tag == "main" && line.text.find("game_app_init") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A second start in a live process keeps the game's statics, which live until the process ends;
// the curtain's slot held the old scenes' way on and goes. A new process starts from nothing.
TEST_F(LaunchTest, ARelaunchInALiveProcessKeepsTheGameStaticsANewProcessDoesNot) {
    game_app_init(nullptr);
    meadowFoodData::setIsDone(true);
    meadowFoodData::setIsPotato(false);
    meadowFoodData::setSelectGameName("lemon");
    frenchFoodData::setSauceIndex(2);
    // Any callable will do: the slot must be filled before the second start for its emptying to be
    // seen.
    AdLoadingLayerBase::loadingDoneCallback = [] {};
    game_app_init(nullptr);
    EXPECT_TRUE(meadowFoodData::getIsDone());
    EXPECT_FALSE(meadowFoodData::getIsPotato());
    EXPECT_EQ(meadowFoodData::getSelectGameName(), "lemon");
    EXPECT_EQ(frenchFoodData::getSauceIndex(), 2);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);

    // Plays the part of a new process. The sauce index, for one, kept its 2 over the relaunch and
    // now falls back to -1.
    h::setUp({2560, 1600});
    EXPECT_FALSE(meadowFoodData::getIsDone());
    EXPECT_TRUE(meadowFoodData::getIsPotato());
    EXPECT_EQ(meadowFoodData::getSelectGameName(), "");
    EXPECT_EQ(frenchFoodData::getSauceIndex(), -1);
}

TEST_F(LaunchTest, AsksForTheGLContext) {
    game_app_init(nullptr);
    // Called directly, without the rest of the launch, since the attributes have to be known
    // before a GL context is made.
    eng::Application::getInstance()->initGLContextAttrs();
    const eng::GLContextAttrs attrs = eng::GLView::getGLContextAttrs();
    EXPECT_TRUE(eng::GLView::wasGLContextAttrsSet());
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(LaunchTest, SetsUpTheEngineServicesAndTheFirstScene) {
    auto* director = eng::Director::getInstance();
    // Switched on beforehand, so the false below shows that the launch itself turns the statistics
    // off.
    director->setDisplayStats(true);
    h::launchActivity(frame());

    EXPECT_EQ(director->getOpenGLView()->getViewName(), "activity");  // the activity's surface is kept
    EXPECT_FALSE(director->isDisplayStats());
    // The expected value is a float quotient widened to double; 1.0 / 60 worked out in double
    // differs too much for this comparison.
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), static_cast<double>(1.0f / 60));
    EXPECT_EQ(RVVisibleRect::getRealDesignSize(), (eng::Size{1024, 640}));
    // The frame and the design area share the ratio 1.6, 2560 / 1024 = 1600 / 640 = 2.5, so the
    // whole design area is visible.
    EXPECT_EQ(director->getVisibleSize(), (eng::Size{1024, 640}));
    EXPECT_EQ(eng::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"stageart/", "stageart/hamburger/", "android/"}));
    // The Java part is asked to preload the ads and cache the more-games page.
    EXPECT_EQ(h::javaCallCount("GXSystemFunction.cacheMoreGame()"), 1);
    EXPECT_GE(h::javaCallCount("AdsManager.preLoadAds(4)"), 1);
    // The bridges' failure lines end with this word, as the next test shows, so its absence means
    // none of them reported a failure.
    EXPECT_FALSE(h::logged("failed!"));
    EXPECT_EQ(AblumLayer::mailTitle, "Snack Alley");
    EXPECT_EQ(AblumLayer::mailcontent,
              "let's run the carnival farm to get snack alley ingredients to make tons of yummy snack alleys.");

    eng::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(h::transition().has_value());  // no transition
    ASSERT_EQ(h::sceneChanges().size(), 1u);
    EXPECT_EQ(h::sceneChanges()[0].transition, "");
    ASSERT_EQ(scene->getChildrenCount(), 1u);  // the loading layer alone
    EXPECT_NE(dynamic_cast<LoadingLayer*>(scene->getChildren()[0]), nullptr);
}

TEST_F(LaunchTest, WithoutItsJavaPartTheBridgesAnswerWithTheirFailureLines) {
    // Must come before the launch, which is when the bridges are called. The launch still has to
    // reach the loading layer.
    h::unplugJavaPart();
    h::launchActivity(frame());
    EXPECT_TRUE(h::logged("AdsManagerJni::preLoadAds() failed!"));
    EXPECT_TRUE(h::logged("SystemFunctionManager::cacheMoreGame() failed!"));
    EXPECT_TRUE(h::javaCalls().empty());
    EXPECT_EQ(h::layerClass(), "LoadingLayer");
}

// An activity that brings no GL surface of its own.
TEST_F(LaunchTest, MakesTheViewWhenThereIsNone) {
    game_app_init(nullptr);
    // The view is taken away between the start entry and the launch callback. The launch then
    // makes one of its own, known by its name "Fig" where an activity's view is called "activity".
    eng::Director::getInstance()->setOpenGLView(nullptr);
    eng::Application::getInstance()->applicationDidFinishLaunching();
    ASSERT_NE(eng::Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getOpenGLView()->getViewName(), "Fig");
}

TEST_F(LaunchTest, SearchPathsAreTriedInOrder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("launch_paths_" + std::to_string(::getpid()));
    for (const char* folder : {"stageart", "stageart/hamburger", "android"}) {
        fs::create_directories(root / folder);
        // Each copy holds the name of its folder, so the text read back tells which search path
        // supplied it.
        std::ofstream(root / folder / "both.txt") << folder;
    }
    std::ofstream(root / "stageart/hamburger/bun.txt") << "bun";
    std::ofstream(root / "android/only.txt") << "android";
    h::launchActivity(frame());
    auto* files = eng::FileUtils::getInstance();
    // The launch sets relative search paths; with this root they lead into the folders made above.
    // both.txt exists in all three and must come from the first, while the other two files force
    // the search further down the list.
    files->setResourceRoot(root.string());
    EXPECT_EQ(files->getStringFromFile("both.txt"), "stageart");
    EXPECT_EQ(files->getStringFromFile("bun.txt"), "bun");
    EXPECT_EQ(files->getStringFromFile("only.txt"), "android");
    fs::remove_all(root);
}

TEST_F(LaunchTest, BackgroundPausesAndForegroundResumes) {
    h::launchActivity(frame());
    eng::Application* app = eng::Application::getInstance();
    auto* director = eng::Director::getInstance();
    auto* audio = eng::AudioEngine::getInstance();
    // Stopped and started again so that the music is surely playing before the pause is tested.
    SingleInstance<SoundPlayer>::getInstance()->stopBackGroundMusic();
    SingleInstance<SoundPlayer>::getInstance()->playBackGroundMusic("sound/bg.mp3");

    app->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(audio->getBackgroundMusicState(), eng::SoundState::Paused);
    // The harness clock must stand still even though the test asks for a whole second.
    const double before = h::now();
    h::advance(1.0);
    EXPECT_EQ(h::now(), before);  // no time passes in the background

    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(audio->getBackgroundMusicState(), eng::SoundState::Playing);
    // Whether a full-screen ad is up decides on the curtain.
    EXPECT_GE(h::javaCallCount("AdsManager.isFullScreenShowing()"), 1);
}

TEST_F(LaunchTest, ForegroundPutsTheCurtainOnTheRunningSceneUnlessAFullScreenAdIsUp) {
    h::launchActivity(frame());
    eng::Application* app = eng::Application::getInstance();
    auto* audio = eng::AudioEngine::getInstance();
    // Looks through the direct children of the running scene and returns the curtain's z-order, or
    // -1 when there is none.
    auto curtainOnScene = [] {
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<ZR_adLoadingLayer*>(child)) return child->getLocalZOrder();
        return -1;
    };
    // Both passes use the same running scene, so the pass with the ad goes first: the curtain put
    // up by the other pass would still be there and spoil the -1 it expects.
    for (bool fullScreenAd : {true, false}) {
        SCOPED_TRACE(fullScreenAd ? "full-screen ad up" : "no full-screen ad");
        h::adAnswers().fullScreenShowing = fullScreenAd;
        SingleInstance<SoundPlayer>::getInstance()->stopBackGroundMusic();
        SingleInstance<SoundPlayer>::getInstance()->playBackGroundMusic("sound/bg.mp3");
        app->applicationDidEnterBackground();
        app->applicationWillEnterForeground();
        EXPECT_EQ(audio->getBackgroundMusicState(), eng::SoundState::Playing);  // resumed either way
        EXPECT_EQ(curtainOnScene(), -1);                                        // not before the next frame
        h::frames(1);
        EXPECT_EQ(curtainOnScene(), fullScreenAd ? -1 : 9999);
    }
}

}  // namespace
