// The farm's rules one at a time: finger hints, tool buttons, tools that have left, crops pulled
// late in their growth, the next button after five crops and back after the ninth, a second
// ending, the cow and the back key.
#include <optional>

#include "FarmPlay.h"
#include "common/KeyBackEvent.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "shell/GlobalControls.h"
#include "ui/CheckBox.h"

namespace farm_test {
namespace {

// Tests of single rules, each on a farm of its own. A plot's state name tells which tool it waits
// for, going from shovel through seedbag to wateringcan and empty once watered, so a refused drop
// shows as an unchanged name. growOne() takes a single plot through these steps and growAll() the
// whole field.
class FarmBehaviourTest : public FarmTest {
protected:
    // Dig, sow and water one plot; returns the time its watering ended and its growth began.
    double growOne(int index) {
        // A tool button works only once, so this helper is good for one plot per opened farm,
        // before any tool has been chosen.
        choose("btn_shovel");
        dropOn("shovel", index);
        h::advance(kDig);
        // The two crops have different buttons but share the node named seedbag, so only the
        // choice depends on the crop, not the drag.
        choose(potato() ? "btn_seedbag" : "btn_seedbag1");
        dropOn("seedbag", index);
        h::advance(kSow);
        choose("btn_wateringcan");
        dropOn("wateringcan", index);
        // Taken at the drop, before the wait, so the result is 1.4 s after the drop however long
        // kWater is.
        const double watered = h::now() + 1.4;
        h::advance(kWater);
        return watered;
    }
    void growAll() {
        digAll();
        sowAll();
        waterAll();
        h::advance(kRipe);
    }
    eng::Node* finger() { return h::find("finger"); }
};

TEST_F(FarmBehaviourTest, TheSeedBagChosenBeforeAnyHoleGivesNoHintAndWaitsForTheFirstHole) {
    open();
    const size_t mark = h::soundMark();
    choose("btn_seedbag");
    h::advance(0.5);
    EXPECT_FALSE(finger()->isVisible());  // no plot to point at
    dropOn("seedbag", 0);
    h::advance(kSow);
    // The mark dates from before the bag was chosen, so this covers the early drop, and the count
    // of 1 at the end proves that only the second drop sowed.
    EXPECT_EQ(count(h::soundsSince(mark), "sound/Spill corn kernal.mp3"), 0);
    EXPECT_EQ(stateName(0), "shovel0");

    choose("btn_shovel");
    dropOn("shovel", 0);
    h::advance(kDig);
    // The bag is dragged again without another tap on its button; it has stayed out since it was
    // first chosen.
    dropOn("seedbag", 0);  // the dig gave the bag its first target
    h::advance(kSow);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/Spill corn kernal.mp3"), 1);
    EXPECT_EQ(stateName(0), "wateringcan0");
}

// A dug plot is not enough for the can: plot 2 still waits for seed, so there is nothing to water
// and no hint.
TEST_F(FarmBehaviourTest, TheWateringCanChosenBeforeAnyPlotIsSownGivesNoHint) {
    open();
    choose("btn_shovel");
    dropOn("shovel", 2);
    h::advance(kDig);
    choose("btn_wateringcan");
    h::advance(0.5);
    EXPECT_FALSE(finger()->isVisible());
}

TEST_F(FarmBehaviourTest, AToolChosenWhenItsPlotIsReadyPointsTheFingerFromTheToolToThePlot) {
    open();
    choose("btn_shovel");
    dropOn("shovel", 3);
    h::advance(kDig);
    EXPECT_TRUE(finger()->isVisible());  // the dig points at the seed-bag button
    choose("btn_seedbag");
    h::advance(0.5);
    ASSERT_TRUE(finger()->isVisible());
    const eng::Vec2 at = h::centreOf(finger());
    const eng::Vec2 bag = h::centreOf(h::find("seedbag")), soil = h::centreOf(plot(3));
    // Half a second into its way the finger has no exact place worth testing, so it only has to be
    // nearer to the plot than its starting point, the bag.
    EXPECT_LT(at.distance(soil), bag.distance(soil));  // on its way from the bag to plot 3
}

TEST_F(FarmBehaviourTest, EachToolButtonWorksOnceAndOnlyTheFourToolBoxesChooseTools) {
    open();
    const size_t mark = h::soundMark();
    h::tap("btn_shovel");
    h::advance(0.3);
    h::tap("btn_shovel");
    h::advance(1.0);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/choose.mp3"), 1);

    // A check box of a plot's growth bar reaching the click handler chooses nothing.
    auto* box = dynamic_cast<eng::ui::CheckBox*>(plot(0)->findChild("progressSeed"));
    ASSERT_NE(box, nullptr);
    // Calls the handler directly with a check box that is not a tool button. The handler has to
    // tell the boxes apart, not take every check box for a tool.
    farm->touchEnd(box);
    h::advance(1.0);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/choose.mp3"), 1);
    EXPECT_FALSE(shown("seedbag"));
}

TEST_F(FarmBehaviourTest, TomatoesShowTheTomatoSeedBagAndItsButton) {
    open(false);
    EXPECT_FALSE(shown("btn_seedbag"));
    choose("btn_seedbag1");
    auto* bag = dynamic_cast<eng::Sprite*>(h::find("seedbag"));
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->isVisible());
    // Both crops use the same node, so only the file behind its texture tells which bag is shown.
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureFilePath(bag->getTexture()).find("Tomato_seeds0.png"),
              std::string::npos);
}

TEST_F(FarmBehaviourTest, AToolThatHasLeftTheFieldTakesNoDrags) {
    open();
    digAll();
    // Caught while it slides off: the only time a finger can reach it.
    eng::Node* shovel = h::find("shovel");
    ASSERT_TRUE(shovel->isVisible());
    ASSERT_TRUE(h::onScreen(h::centreOf(shovel)));
    const size_t mark = h::soundMark();
    dropOn("shovel", 0);
    h::advance(1.0);
    EXPECT_FALSE(shovel->isVisible()) << "it went on leaving";
    EXPECT_FALSE(h::onScreen(h::centreOf(shovel)));
    EXPECT_EQ(count(h::soundsSince(mark), "sound/button_setting_out.mp3"), 0);
}

TEST_F(FarmBehaviourTest, TheDigLoopPlaysOnceAndStopsWithTheStep) {
    open();
    choose("btn_shovel");
    const size_t mark = h::soundMark();
    dropOn("shovel", 1);
    h::advance(1.0);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/button_setting_out.mp3"), 1);
    // An id of -1 means that no loop is playing. It has to return to -1 when the step ends, as
    // checked below.
    EXPECT_EQ(farm->loopEffectId != -1, true);
    h::advance(kDig);
    EXPECT_EQ(farm->loopEffectId, -1);
    EXPECT_FLOAT_EQ(h::find("shovel")->getOpacity(), 0);  // only its moving part shows from now on
}

TEST_F(FarmBehaviourTest, ACropPulledJustBeforeItsGrowthTimerEndsStillReachesTheBasket) {
    open(false);  // tomatoes: the timer's last picture comes 33.5 s after watering
    const double watered = growOne(0);
    // Waits until 0.3 s before the last picture. The time growOne() spent after the watering is
    // already gone, so the wait is worked out from the clock. The timer then ends while the crop
    // is on its way, and must neither stop it nor put it back.
    h::advance(watered + 33.2 - h::now());
    const size_t mark = h::soundMark();
    pull(0);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/lachang.mp3"), 1);
    h::advance(kPullToBasket);
    EXPECT_TRUE(shown("tomato1_0"));
    EXPECT_EQ(plot(0)->getColor(), eng::Color3B(180, 180, 180));
}

TEST_F(FarmBehaviourTest, BothCropsShareTheFourSproutsAndRipenIntoTheirOwnPicture) {
    const std::vector<std::string> potatoes = meadowCarrotLayer::growthFrames(true);
    const std::vector<std::string> tomatoes = meadowCarrotLayer::growthFrames(false);
    ASSERT_EQ(potatoes.size(), 6u);
    ASSERT_EQ(tomatoes.size(), 5u);
    // Potatoes have one more picture between the shared four and the ripe one, so the ripe picture
    // is the sixth for them and the fifth for tomatoes.
    EXPECT_TRUE(std::equal(tomatoes.begin(), tomatoes.begin() + 4, potatoes.begin()));
    EXPECT_EQ(potatoes.back(), "meadow/PNG/carrot_1/potato.png");
    EXPECT_EQ(tomatoes.back(), "meadow/PNG/carrot_1/tomato_seed4_4.png");

    open(false);
    growOne(7);
    h::advance(kRipe);
    auto* ripe = dynamic_cast<eng::Sprite*>(crop(7));
    ASSERT_NE(ripe, nullptr);
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureFilePath(ripe->getTexture()).find("/tomato_seed4_4.png"),
              std::string::npos);
    EXPECT_FALSE(plot(7)->getChildByName("progressBarBg")->isVisible());
}

TEST_F(FarmBehaviourTest, ACropIsPulledOnce) {
    open();
    growOne(5);
    h::advance(kRipe);
    const size_t mark = h::soundMark();
    pull(5);
    h::advance(0.2);
    // The crop is still on its way to the basket. A second pull that counted would sound again and
    // fill the second place, potato1_1, as well.
    pull(5);
    h::advance(kPullToBasket);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/lachang.mp3"), 1);
    EXPECT_TRUE(shown("potato1_0"));
    EXPECT_FALSE(shown("potato1_1"));
}

TEST_F(FarmBehaviourTest, TheNextButtonComesWithTheFifthCropAndCropsStayPullableAfterIt) {
    open(false);
    growAll();
    for (int i = 0; i < 4; ++i) {
        pull(i);
        h::advance(2.5);
    }
    h::advance(kPullToBasket);
    EXPECT_FALSE(shown("btn_next"));
    pull(4);
    h::advance(kPullToBasket);
    EXPECT_TRUE(shown("btn_next"));

    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_next"));
    EXPECT_FALSE(shown("btn_next"));
    pull(5);
    h::advance(kPullToBasket);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/lachang.mp3"), 1);
    EXPECT_TRUE(shown("tomato1_5"));
    EXPECT_EQ(count(h::soundsSince(mark), "sound/done.mp3"), 0);  // six crops: no basket finish
    EXPECT_FALSE(shown("btn_next"));
}

TEST_F(FarmBehaviourTest, ToolsStayUsableAfterTheNextButton) {
    open(false);
    const std::vector<int> sown = {0, 1, 2, 3, 4, 7, 8};
    choose("btn_shovel");
    for (int i : sown) {
        dropOn("shovel", i);
        h::advance(kDig);
    }
    choose("btn_seedbag1");
    for (int i : sown) {
        dropOn("seedbag", i);
        h::advance(kSow);
    }
    choose("btn_wateringcan");
    for (int i = 0; i < 5; ++i) {
        dropOn("wateringcan", i);
        h::advance(kWater);
    }
    h::advance(kRipe);
    for (int i = 0; i < 5; ++i) {
        pull(i);
        h::advance(2.5);
    }
    h::advance(kPullToBasket);
    ASSERT_TRUE(shown("btn_next"));

    dropOn("wateringcan", 7);
    h::advance(1.2);
    ASSERT_TRUE(h::tap("btn_next"));  // while the can still waters plot 7; the curtain comes 2.5 s later
    h::advance(0.4);
    EXPECT_EQ(stateName(7), "");
    const size_t mark = h::soundMark();
    dropOn("wateringcan", 8);
    h::advance(kWater);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/add water.mp3"), 1);
    EXPECT_EQ(stateName(8), "");
}

// The ninth crop landing after the first tap brings the next button back, and a second tap ends
// the farm again; the farm still changes the scene once.
constexpr double kNinthLandsAfterTap = 0.15;
constexpr double kButtonBackAfterTap = kNinthLandsAfterTap + 2.0;  // the late next button

class FarmSecondEndingTest : public FarmBehaviourTest {
protected:
    // Eight crops in the basket and, after the wait, the ninth pulled, so that it lands just after
    // the tap that comes next.
    void upToTheFirstTap(double wait = 0) {
        growAll();
        for (int i = 0; i + 1 < meadowCarrotLayer::plotCount; ++i) {
            pull(i);
            h::advance(FarmScript::betweenPulls);
        }
        h::advance(kPullToBasket);
        ASSERT_TRUE(shown("btn_next"));
        h::advance(wait);
        pull(meadowCarrotLayer::plotCount - 1);
        h::advance(kPullToBasket - 0.05 - kNinthLandsAfterTap);
    }
    // The frames of the next seconds, the child tapping "btn_next" again that many seconds in (if
    // any); the curtains put up and the scene changes meanwhile.
    std::pair<int, size_t> watch(double seconds, std::optional<double> tapAgain = std::nullopt) {
        const size_t changes = h::sceneChanges().size();
        int curtains = 0;
        for (const double start = h::now(); h::now() - start < seconds;) {
            if (tapAgain && h::now() - start >= *tapAgain) {
                EXPECT_TRUE(shown("btn_next"));
                h::tap("btn_next");
                tapAgain.reset();
            }
            const bool up = AdLoadingLayerBase::s_currentInstance != nullptr;
            h::frames(1);
            curtains += !up && AdLoadingLayerBase::s_currentInstance != nullptr;
        }
        return {curtains, h::sceneChanges().size() - changes};
    }
};

TEST_F(FarmSecondEndingTest, TheButtonComesBackOnceTwoSecondsAfterTheNinthCropAndStartsTheAwardAgain) {
    open(true, false);
    upToTheFirstTap();
    eng::Node* next = h::find("btn_next");
    const eng::Vec2 place = next->getPosition();
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(kButtonBackAfterTap - 0.1);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(count(h::soundsSince(mark), "sound/done.mp3"), 1);  // the full basket
    h::advance(0.2);
    ASSERT_TRUE(next->isVisible());
    EXPECT_GT(next->getPositionX(), place.x);  // from the right
    h::advance(0.15);
    ASSERT_TRUE(h::tap("btn_next"));
    EXPECT_FALSE(next->isVisible());
    h::advance(4.2);  // the second award's packets land too
    EXPECT_EQ(count(h::soundsSince(mark), "sound/choose.mp3"), 14);
    EXPECT_FALSE(next->isVisible());  // it comes back once

    const auto [curtains, changes] = watch(16.0);
    EXPECT_EQ(curtains, 1);
    EXPECT_EQ(changes, 1u);
    EXPECT_EQ(h::layerClass(), "frenchFriesStep1Layer");
}

struct SecondTap {
    const char* when;
    bool potato;
    bool storyDone;
    double wait;       // before the first tap: where in its second the curtain's wait begins
    double secondTap;  // after the first tap
};

class FarmSecondTapTest : public FarmSecondEndingTest, public ::testing::WithParamInterface<SecondTap> {};

// The two leaves come less than the curtain's longest wait apart: the first curtain may have
// finished, and the fries step begun to fade in, when the second leave comes.
TEST_P(FarmSecondTapTest, TheSceneChangesOnce) {
    const SecondTap& c = GetParam();
    open(c.potato, c.storyDone);
    upToTheFirstTap(c.wait);
    ASSERT_TRUE(h::tap("btn_next"));
    const auto [curtains, changes] = watch(c.secondTap + 8.0, c.secondTap);
    EXPECT_EQ(curtains, c.storyDone ? 0 : 1);
    EXPECT_EQ(changes, 1u);
    EXPECT_EQ(h::layerClass(), c.storyDone ? "MapLayer" : "frenchFriesStep1Layer");
}

INSTANTIATE_TEST_SUITE_P(
    Timings, FarmSecondTapTest,
    ::testing::Values(SecondTap{"InsideTheWait", false, false, 0.0, kButtonBackAfterTap + 0.3},
                      SecondTap{"InsideTheWaitAQuarterLater", false, false, 0.25, kButtonBackAfterTap + 0.3},
                      SecondTap{"InsideTheWaitHalfLater", false, false, 0.5, kButtonBackAfterTap + 0.3},
                      SecondTap{"InsideTheWaitThreeQuartersLater", false, false, 0.75, kButtonBackAfterTap + 0.3},
                      SecondTap{"UnderTheCurtain", false, false, 0.0, 2.8},
                      SecondTap{"StoryDoneInsideTheWait", true, true, 0.0, kButtonBackAfterTap + 0.3}),
    [](const ::testing::TestParamInfo<SecondTap>& info) { return std::string(info.param.when); });

TEST_F(FarmBehaviourTest, TheCowMoosAtMostOnceASecond) {
    open();
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("cow"));
    h::advance(0.4);
    h::tap("cow");
    h::advance(0.7);
    h::tap("cow");
    h::advance(0.1);
    // The taps come at 0, 0.4 and 1.1 s. The second is within a second of the first moo and stays
    // silent; the third is past it.
    EXPECT_EQ(count(h::soundsSince(mark), "sound/niu.mp3"), 2);
}

TEST_F(FarmBehaviourTest, TheBackKeyIsTakenAndIgnored) {
    open();
    int asked = 0;
    // The hook only counts whether the farm passes the key on. It is static and refers to a local
    // variable, so it has to be emptied before the test returns.
    BaseStepLayer::keyBack = [&asked] {
        ++asked;
        return true;
    };
    h::back();
    h::advance(0.5);
    BaseStepLayer::keyBack = nullptr;
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(h::layerClass(), "meadowCarrotLayer");
    EXPECT_EQ(h::find("pop_yesno"), nullptr);
}

// The corner buttons of every step: home slides in and asks whether to start over; more stays hidden.
TEST_F(FarmBehaviourTest, TheHomeButtonSlidesInAndAsksWhetherToStartOver) {
    // Comes before open(), so the controls are in place by the time the farm's scene starts.
    GlobalControls::install();  // as the loading screen does
    open();
    eng::Node* home = h::find("btn_home");
    eng::Node* more = h::find("btn_more");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(more, nullptr);
    h::advance(0.5);
    EXPECT_TRUE(home->isVisible());
    EXPECT_FALSE(more->isVisible());
    ASSERT_TRUE(h::tap("btn_home"));
    h::advance(0.5);
    auto* question = dynamic_cast<eng::ui::Text*>(h::find("pop_Text"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getString(), GlobalControls::startOverQuestion);
}

}  // namespace
}  // namespace farm_test
