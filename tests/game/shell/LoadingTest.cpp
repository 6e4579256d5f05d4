// The loading scene's intro, its page turn to home at 8.0 s and the global controls it installs.

#include "ShellFixture.h"
#include "common/MyDialog.h"
#include "common/ZR_adLoadingLayer.h"
#include "shell/GlobalControls.h"
#include "shell/HomeLayer.h"
#include "shell/LoadingLayer.h"
#include "shell/MapLayer.h"
#include "ui/Text.h"

namespace {

// Checks the loading scene against the test clock, then the start-over controls that it installs
// when it turns the page to home. LoadingTest runs the real scene from start(); StartOverTest
// derives from it but installs the controls directly and puts a map in place of a step, so it need
// not sit through the intro. From there the back key or home button raises the question, whose
// answer either leaves the step alone or leads through the curtain to a new home. Dialog and
// curtain counts show that nothing is stacked twice.
class LoadingTest : public ShellFixture {
protected:
    void start() {
        h::runLayer(LoadingLayer::create());
        ASSERT_EQ(h::layerClass(), "LoadingLayer");
    }
    static std::string questionShown() {
        auto* text = dynamic_cast<eng::ui::Text*>(h::find("pop_Text"));
        return text ? text->getString() : "";
    }
};

TEST_F(LoadingTest, PlaysTheIntroInItsOrder) {
    const size_t mark = h::soundMark();
    start();
    eng::Node* tent = h::find("tent");
    ASSERT_NE(tent, nullptr);
    EXPECT_TRUE(tent->isVisible());
    // The tent is visible from the start but flattened to no height; it has sprung to full height
    // by 0.55 s.
    EXPECT_FLOAT_EQ(tent->getScaleY(), 0);
    for (const char* hidden : {"girl", "donut0", "BBQ2", "cupcake1", "logo"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(h::find(hidden)->isVisible());
    }
    h::advance(0.55);
    EXPECT_NEAR(tent->getScaleY(), 1, 0.01);
    EXPECT_TRUE(h::find("girl")->isVisible());
    // The whole list is compared, so any further sound in the first 0.55 s would fail here too.
    EXPECT_EQ(h::soundsSince(mark), std::vector<std::string>{"sound/general/ingredients_fly_in.mp3"});
    h::advance(1.25);  // 1.8 s: the girl squashes, nothing else yet
    EXPECT_FALSE(h::find("logo")->isVisible());
    h::advance(0.2);  // 2.0 s
    EXPECT_TRUE(h::find("logo")->isVisible());
    EXPECT_TRUE(h::find("donut0")->isVisible());
    EXPECT_FALSE(h::find("BBQ0")->isVisible());
    h::advance(1.2);  // 3.2 s
    EXPECT_TRUE(h::find("BBQ0")->isVisible());
    EXPECT_FALSE(h::find("cupcake0")->isVisible());
    h::advance(1.2);  // 4.4 s
    EXPECT_TRUE(h::find("cupcake0")->isVisible());
    h::advance(2.5);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/loading_3.mp3"), 3);
    // The donut comes to rest with slightly different scales across and down, so each axis has its
    // own check.
    EXPECT_NEAR(h::find("donut1")->getScaleX(), 0.99f, 0.001);
    EXPECT_NEAR(h::find("donut1")->getScaleY(), 1.0f, 0.001);
}

TEST_F(LoadingTest, TurnsThePageToHomeAtEightSeconds) {
    start();
    // Times are taken relative to this moment, so the check does not depend on the clock reading
    // zero when the scene starts.
    const double startedAt = h::now();
    h::advance(7.95);
    // The single change so far is the one start() made by running the loading scene.
    EXPECT_EQ(h::sceneChanges().size(), 1u);
    h::advance(0.1);
    ASSERT_EQ(h::sceneChanges().size(), 2u);
    const auto& change = h::sceneChanges().back();
    EXPECT_EQ(change.layerClass, "HomeLayer");
    EXPECT_EQ(change.transition, "PageTurn");
    EXPECT_FLOAT_EQ(change.duration, 1.2f);
    EXPECT_NEAR(change.time - startedAt, 8.0, 2.0 / 60);
}

TEST_F(LoadingTest, TheBackKeyDoesNothingUntilTheControlsAreInstalledAtThePageTurn) {
    start();
    h::advance(1.0);
    h::back();
    h::advance(0.5);
    EXPECT_EQ(countOf<MyDialog>(), 0);
    EXPECT_FALSE(BaseStepLayer::keyBack);
    // Brings the total to 1.0 + 0.5 + 6.6 = 8.1 s, just past the page turn that installs the
    // controls.
    h::advance(6.6);
    EXPECT_TRUE(BaseStepLayer::keyBack);
    ASSERT_NE(BaseStepLayer::clickBtns, nullptr);
    // count() looks a name up without adding it, whereas operator[] would insert an empty handler.
    EXPECT_EQ(BaseStepLayer::clickBtns->count("btn_home"), 1u);
    EXPECT_EQ(BaseStepLayer::clickBtns->count("btn_more"), 1u);
}

class StartOverTest : public LoadingTest {
protected:
    // A map standing for any step layer that does not answer the back key itself.
    void onAStep() {
        // These tests skip the loading scene, so the handlers it would have installed are set
        // here, before the step runs.
        GlobalControls::install();
        h::runLayer(MapLayer::create());
        h::advance(0.5);
    }
};

TEST_F(StartOverTest, TheBackKeyAsksOnceWhileTheQuestionIsOpen) {
    onAStep();
    h::back();
    h::advance(0.1);
    EXPECT_EQ(questionShown(), GlobalControls::startOverQuestion);
    h::back();  // taken by the question while it comes in
    h::tap("btn_home");
    h::advance(0.5);
    EXPECT_EQ(countOf<MyDialog>(), 1);
}

TEST_F(StartOverTest, NoLeavesTheStepAsItWas) {
    onAStep();
    h::back();
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_no"));
    // Outlasts the curtain's three-second wait: a start-over set going by mistake would have
    // reached home by now and changed the layer class.
    h::advance(4.0);
    EXPECT_EQ(countOf<MyDialog>(), 0);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    h::back();  // the question can be asked again
    h::advance(0.1);
    EXPECT_EQ(countOf<MyDialog>(), 1);
}

TEST_F(StartOverTest, YesShowsTheCurtainThenTurnsThePageToASingleNewHome) {
    onAStep();
    // A second scene on the stack shows that starting over clears the scenes underneath as well as
    // replacing the top one.
    eng::Scene* pushed = eng::Scene::create();
    pushed->addChild(MapLayer::create());
    eng::Director::getInstance()->pushScene(pushed);
    h::advance(0.5);
    ASSERT_EQ(h::sceneStack().size(), 2u);
    // Moved away from 960 by 640 on purpose, so the last check proves that starting over puts the
    // design size back.
    eng::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(480, 320, eng::ResolutionPolicy::SHOW_ALL);
    h::back();
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(0.5);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    const size_t changes = h::sceneChanges().size();
    h::advance(3.0);
    ASSERT_EQ(h::sceneChanges().size(), changes + 1);
    EXPECT_EQ(h::sceneChanges().back().layerClass, "HomeLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "PageTurn");
    // Lets the page turn end before the stack is read, so that just the new home is left on it.
    h::advance(1.5);
    EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"HomeLayer"});
    EXPECT_EQ(eng::Director::getInstance()->getWinSize(), (eng::Size{960, 640}));
}

TEST_F(StartOverTest, TheHomeButtonAsksTheSameQuestion) {
    GlobalControls::install();
    auto* step = MapLayer::create();
    auto* home = eng::ui::Button::create();
    home->setName("btn_home");
    // Lets the button keep the size set next; it has no picture to take one from, and the tap
    // needs an area to hit.
    home->ignoreContentAdaptWithSize(false);
    home->setContentSize({80, 80});
    home->setPosition({60, 580});
    step->studioLayer->getRootNode()->addChild(home);
    h::runLayer(step);
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_home"));
    h::advance(0.1);
    EXPECT_EQ(questionShown(), GlobalControls::startOverQuestion);
}

// The handler is taken from the table and called with a null sender, so no layer or button has to
// exist. Comparing the full list of Java calls also rules out any extra call.
TEST_F(StartOverTest, MoreOpensTheMoreGamesPageThroughTheJavaPart) {
    GlobalControls::install();
    (*BaseStepLayer::clickBtns)["btn_more"](nullptr);
    EXPECT_EQ(h::javaCalls(), (std::vector<std::string>{"GXSystemFunction.showMoreGame()"}));
}

}  // namespace
