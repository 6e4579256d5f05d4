// A fixture screen on the step-layer base: click routing, the back key and the start-over
// question, the background cover, the high-resolution swap, and the looping-sound slot.
#include "GameTest.h"
#include "RowName.h"
#include "TestPictures.h"
#include "audio/AudioEngine.h"
#include "common/BaseStepLayer.h"
#include "common/KeyBackEvent.h"
#include "common/MyDialog.h"
#include "common/SoundPlayer.h"
#include "scene/Sprite.h"
#include "ui/TextBMFont.h"

namespace h = eng::harness;

// The fixture screens: a step with the usual buttons, and a stand-in for the home screen.
class FixtureStepLayer : public BaseStepLayer {
public:
    ENG_CREATE_FUNC(FixtureStepLayer)
    bool init() override {
        // The base is initialised first, and a missing scene file makes init() fail, so create()
        // reports it to runStep() instead of handing over a half-built screen.
        if (!BaseStepLayer::init()) return false;
        studioLayer = StudioLayer::create("StepScreen.csb");
        if (!studioLayer) return false;
        addChild(studioLayer, 1);
        // The base class works on this pointer: stopPrompt() resets the node stored here, so it
        // has to be set once the tree exists.
        finger = studioLayer->getNodeByName("finger");
        return true;
    }
    // Receives the clicks that the global table did not take, in order. A null widget is recorded
    // as an empty name instead of being dereferenced.
    void touchEnd(eng::ui::Widget* widget) override { touched.push_back(widget ? widget->getName() : ""); }
    std::vector<std::string> touched;
};

// Adds nothing to the base. Its class name is what the start-over test looks for to tell that the
// game went home.
class FixtureHomeLayer : public BaseStepLayer {
public:
    ENG_CREATE_FUNC(FixtureHomeLayer)
};

namespace {

const char* const kStartOver = "Do you want to start over with a new game?";

// What the loading screen installs: "btn_home" and the back key ask to start over; yes goes home.
void installGlobalControls() {
    // The lambda captures nothing, so copies of it can be kept by the button table and the key
    // handler after this function has returned.
    auto startOver = [] {
        MyDialog* dialog = MyDialog::create(kStartOver, MyDialog::twoBtnPath);
        dialog->answerCallback = [](MyDialog*, int answer) {
            // Answer 0 is "yes". With another answer the callback does nothing and the current
            // screen stays.
            if (answer != 0) return;
            eng::Scene* home = eng::Scene::create();
            home->addChild(FixtureHomeLayer::create());
            eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.8f, home, eng::Color3B::WHITE));
        };
        // The dialog goes on whatever scene is running when the question is asked, so a scene must
        // be running by then.
        eng::Director::getInstance()->getRunningScene()->addChild(dialog);
    };
    BaseStepLayer::insertBtnClick("btn_home", [startOver](eng::ui::Widget*) { startOver(); });
    BaseStepLayer::keyBack = [startOver] {
        startOver();
        // True tells the caller that the key was taken.
        return true;
    };
}

class StepLayerTest : public GameTest {
protected:
    // Virtual, so that StepLayerDisplay can start the game at the size of its own row.
    eng::Size frame() const override { return {1136, 640}; }
    // Replaces the inherited set-up; boot() does the launch itself and then puts the search paths
    // in place.
    void SetUp() override { boot(frame()); }
    // A fresh launch at that frame, the fixture screens' folder first.
    void boot(eng::Size at) {
        launch(at);
        eng::FileUtils::getInstance()->setSearchPaths({TEST_FIXTURE_DIR "/framework/", "stageart/"});
    }
    // Creates the step, shows it and lets its entrance finish, so callers start with settled
    // buttons. The null check is EXPECT because ASSERT returns without a value and cannot be used
    // in a function that returns one.
    FixtureStepLayer* runStep() {
        FixtureStepLayer* step = FixtureStepLayer::create();
        EXPECT_NE(step, nullptr);
        h::runLayer(step);
        h::advance(1.5);  // the corner buttons are in
        return step;
    }
};

TEST_F(StepLayerTest, ClicksGoToTheGlobalTableFirstThenToTheScreen) {
    std::vector<std::string> global;
    BaseStepLayer::insertBtnClick("btn_play",
                                  [&global](eng::ui::Widget* w) { global.push_back("first " + w->getName()); });
    // A later handler for the same name replaces the earlier one: the tap records "btn_play" and
    // not "first btn_play". This is the opposite of the class records and the scene list, where
    // the first entry is kept.
    BaseStepLayer::insertBtnClick("btn_play", [&global](eng::ui::Widget* w) { global.push_back(w->getName()); });
    BaseStepLayer::insertBtnClick("btn_play", nullptr);  // an empty handler changes nothing
    FixtureStepLayer* step = runStep();
    EXPECT_TRUE(h::tap("btn_play"));
    EXPECT_TRUE(h::tap("btn_next"));
    EXPECT_TRUE(h::tap("check_tool"));
    EXPECT_TRUE(h::tap("picture_tap"));
    EXPECT_EQ(global, std::vector<std::string>{"btn_play"});
    // "btn_play" is absent because its global handler took the click. The other three have no
    // handler in the table and so come through to touchEnd().
    EXPECT_EQ(step->touched, (std::vector<std::string>{"btn_next", "check_tool", "picture_tap"}));
}

TEST_F(StepLayerTest, ButtonSoundsAndPressSquash) {
    runStep();
    struct Case {
        const char* name;
        std::vector<std::string> sounds;
    };
    // A button with a sound of its own plays that in place of the general one, while the check box
    // and the plain picture are silent.
    const Case cases[] = {
        {"btn_play", {"sound/general/button_general.mp3"}},
        {"btn_sound", {"sound/own_button.mp3"}},
        {"check_tool", {}},
        {"picture_tap", {}},
    };
    for (const auto& c : cases) {
        // The mark is taken before the press, so the list compared below holds the sounds of this
        // one tap only.
        const size_t mark = h::soundMark();
        h::press(h::centreOf(h::find(c.name)));
        h::frames(1);
        // Has to be read while the finger is still down, one frame after the press and before the
        // release.
        const bool squashing = h::find(c.name)->getActionByTag(StudioLayer::pressActionTag) != nullptr;
        h::release();
        h::frames(1);
        EXPECT_EQ(h::soundsSince(mark), c.sounds) << c.name;
        // The squash does not depend on the sound: "check_tool" is silent and still squashes, and
        // only the picture does neither.
        EXPECT_EQ(squashing, std::string(c.name) != "picture_tap") << c.name;
    }
}

TEST_F(StepLayerTest, NothingReactsBeforeTheEnteringTransitionHasFinished) {
    boot(frame());
    installGlobalControls();
    eng::Scene* scene = eng::Scene::create();
    FixtureStepLayer* step = FixtureStepLayer::create();
    scene->addChild(step);
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.8f, scene, eng::Color3B::WHITE));
    // Five frames are well short of the 0.8 s fade, so the first tap falls in the middle of the
    // transition.
    h::frames(5);
    const size_t mark = h::soundMark();
    h::tap("btn_play");
    EXPECT_TRUE(step->touched.empty());
    EXPECT_TRUE(h::soundsSince(mark).empty());
    h::advance(1.0);
    h::tap("btn_play");
    // Exactly one entry: the early tap was dropped, not kept for later. The click reaches the
    // screen because installGlobalControls() sets no handler for "btn_play".
    EXPECT_EQ(step->touched, std::vector<std::string>{"btn_play"});
}

// Asked by the back key (true) or by the home button.
class StepLayerStartOver : public StepLayerTest, public ::testing::WithParamInterface<bool> {};

// Runs once per way of asking. Both ways share the same lambda, so everything after the question
// is expected to be identical.
TEST_P(StepLayerStartOver, HomeButtonAndBackKeyAskToStartOverAndYesGoesHome) {
    const bool back = GetParam();
    installGlobalControls();
    FixtureStepLayer* step = runStep();
    if (back)
        h::back();
    else
        EXPECT_TRUE(h::tap("btn_home"));
    EXPECT_TRUE(step->touched.empty());  // "btn_home" never reaches the screen
    h::advance(0.5);
    auto* text = dynamic_cast<eng::ui::TextBMFont*>(h::find("pop_Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), kStartOver);
    EXPECT_TRUE(h::tap("btn_yes"));
    // The fade lasts 0.8 s, so 0.3 s after the answer it is still running and can be inspected.
    // The further second below takes it past its end, when the home layer is the current one.
    h::advance(0.3);
    ASSERT_TRUE(h::transition().has_value());
    EXPECT_EQ(h::transition()->kind, "Fade");
    EXPECT_FLOAT_EQ(h::transition()->duration, 0.8f);
    h::advance(1.0);
    EXPECT_EQ(h::layerClass(), "FixtureHomeLayer");
}

// Bool() supplies false and then true; the lambda turns these into readable test names in place of
// plain index numbers.
INSTANTIATE_TEST_SUITE_P(Asks, StepLayerStartOver, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "TheBackKey" : "TheHomeButton");
});

TEST_F(StepLayerTest, NoMeansStayAndTheKeyIsNotTakenWithoutAGlobalHandler) {
    runStep();
    h::back();  // no global handler yet: nothing opens
    EXPECT_FALSE(KeyBackEvent::onBackFalag);
    EXPECT_EQ(h::find("pop_Text"), nullptr);
    // Installed only after the first key press, so the same screen is tested without a handler and
    // then with one.
    installGlobalControls();
    h::back();
    h::advance(0.5);
    h::tap("btn_no");
    h::advance(0.5);
    EXPECT_EQ(h::find("pop_Text"), nullptr);
    EXPECT_EQ(h::layerClass(), "FixtureStepLayer");
}

// The screen enters once at the start and again after each of the two pops, three times in all. If
// every entry added a handler, one key press could ask three times; the expected count is 1.
TEST_F(StepLayerTest, BackHandlerIsRegisteredOnceHoweverOftenTheScreenReEnters) {
    int asked = 0;
    BaseStepLayer::keyBack = [&asked] {
        ++asked;
        return false;
    };
    runStep();
    for (int i = 0; i < 2; ++i) {
        eng::Director::getInstance()->pushScene(eng::Scene::create());
        // The frames let the scene change take effect, so that the step really leaves and enters
        // again in each round.
        h::frames(2);
        eng::Director::getInstance()->popScene();
        h::frames(2);
    }
    h::back();
    EXPECT_EQ(asked, 1);
}

// Does not use runStep(), which moves on 1.5 s: the hidden and shrunk state has to be seen right
// after entering. After that time "btn_home" is showing and "btn_more" is still hidden.
TEST_F(StepLayerTest, CornerButtonsHiddenOnEnterAndMoreShrunkOnAFirstScene) {
    FixtureStepLayer* step = FixtureStepLayer::create();
    h::runLayer(step);
    EXPECT_FALSE(h::find("btn_more")->isVisible());
    EXPECT_EQ(h::find("btn_more")->getScale(), 0.0f);
    h::advance(1.5);
    EXPECT_TRUE(h::find("btn_home")->isVisible());
    EXPECT_FALSE(h::find("btn_more")->isVisible());
}

// The two candidates are 1136 / 1100, about 1.03, and 640 / 500 = 1.28. At 1.03 the picture would
// be only about 516 high and leave a gap, so 1.28 is expected.
TEST_F(StepLayerTest, BackgroundCoverUsesTheLargerScale) {
    runStep();
    // A 1100 x 500 background on a 1136 x 640 screen: wide enough is not enough, it must be tall too.
    EXPECT_FLOAT_EQ(h::find("bg")->getScale(), 640.0f / 500.0f);
}

TEST_F(StepLayerTest, StopPromptResetsTheFinger) {
    FixtureStepLayer* step = runStep();
    eng::Node* finger = step->finger;
    ASSERT_EQ(finger, h::find("finger"));
    // Every property checked below is first moved away from its resting value, since a reset that
    // did nothing would otherwise pass.
    finger->setVisible(true);
    finger->setOpacity(10);
    finger->setRotation(30);
    // Five seconds long, so it is certainly still running when stopPrompt() is called and has to
    // be stopped by it. No time passes before the checks, so the reset must be immediate.
    finger->runAction(eng::RotateBy::create(5, 90));
    step->stopPrompt();
    EXPECT_FALSE(finger->isVisible());
    EXPECT_EQ(finger->getOpacity(), 255);
    EXPECT_EQ(finger->getRotation(), 0.0f);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 0u);
}

TEST_F(StepLayerTest, LoopingSoundStopsWithTheScreen) {
    FixtureStepLayer* step = runStep();
    // The base class stops whatever effect id is held in loopEffectId when the screen goes, so a
    // screen that starts a loop has to store its id here.
    step->loopEffectId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/water.mp3");
    // Copied out because the step may be destroyed with its scene, after which the member can no
    // longer be read.
    const unsigned id = static_cast<unsigned>(step->loopEffectId);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getEffectState(id), eng::SoundState::Playing);
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    h::frames(3);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getEffectState(id), eng::SoundState::None);
}

// A 4 x 2 picture and its "_h" twin in the writable folder, put first on the search paths.
void writePictures(bool withHighResolution) {
    const eng::Color4B white{255, 255, 255, 255};
    test_pictures::writePicture("bg.png", 4, 2, white);
    if (withHighResolution) test_pictures::writePicture("bg_h.png", 4, 2, white);
    eng::FileUtils::getInstance()->setSearchPaths({h::writablePath(), TEST_FIXTURE_DIR "/framework/", "stageart/"});
}

// One launch size, whether the "_h" twin is on disk, and whether a cover is expected on the
// background.
struct DisplayCase {
    const char* name;
    eng::Size frame;
    bool hdFile;
    bool covered;
};
// The test framework finds this overload by the argument's type and prints a failing row as, for
// instance, 2048x1536 instead of raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.frame.width << "x" << c.frame.height; }

// The cover needs both conditions. The second row has the size but no twin, the third has the twin
// but too small a display, and only the first has both.
const DisplayCase kDisplays[] = {
    {"At2048x1536WithTheHighResolutionPicture", {2048, 1536}, true, true},
    {"At2560x1600WithoutIt", {2560, 1600}, false, false},
    {"At1920x1080WithIt", {1920, 1080}, true, false},
};

// StepLayerTest::SetUp() calls frame() virtually, so this override alone makes the launch use the
// row's size.
class StepLayerDisplay : public StepLayerTest, public ::testing::WithParamInterface<DisplayCase> {
protected:
    eng::Size frame() const override { return GetParam().frame; }
};

TEST_P(StepLayerDisplay, HighResolutionPictureOnlyOnLargeDisplays) {
    const DisplayCase& c = GetParam();
    writePictures(c.hdFile);
    FixtureStepLayer* step = FixtureStepLayer::create();
    auto* bg = dynamic_cast<eng::Sprite*>(step->studioLayer->getNodeByName("bg"));
    ASSERT_NE(bg, nullptr);
    // Set before the layer runs, because the swap happens as the screen enters and goes by the
    // picture the sprite has at that moment.
    bg->setTexture("bg.png");
    h::runLayer(step);
    ASSERT_EQ(bg->getChildrenCount(), c.covered ? 1u : 0u);
    if (!c.covered) return;
    eng::Node* cover = bg->getChildren()[0];
    // The cover is a child of the background, so it is scaled and centred in the background's own
    // space. The twin written here is 4 x 2 like the original, so the expected 0.5 is a fixed
    // factor and not one measured from the two pictures.
    EXPECT_EQ(cover->getScale(), 0.5f);
    EXPECT_EQ(cover->getPosition(), (eng::Vec2{bg->getContentSize().width / 2, bg->getContentSize().height / 2}));
}

INSTANTIATE_TEST_SUITE_P(Displays, StepLayerDisplay, ::testing::ValuesIn(kDisplays), RowName());

TEST_F(StepLayerTest, HighResolutionSwapLeavesOtherNodesAlone) {
    // Launches again at a large size: at the fixture's usual 1136 x 640 the absence of a cover
    // would prove nothing about the kind of node.
    boot({2560, 1600});
    writePictures(true);
    FixtureStepLayer* step = FixtureStepLayer::create();
    step->changeHDPic("btn_play", "_h");  // a button, not a sprite
    // An unknown name has to be passed over quietly; getting to the last check shows that it was.
    step->changeHDPic("no_such_node", "_h");
    EXPECT_EQ(step->studioLayer->getNodeByName("btn_play")->getChildrenCount(), 0u);
}

}  // namespace
