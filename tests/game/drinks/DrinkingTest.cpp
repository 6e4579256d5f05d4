// Drinking by holding a finger on the cup, as a table of hold patterns; then what follows the
// empty cup, and leaving the step while the drinking sound plays.
#include "DrinkPlay.h"
#include "RowName.h"

namespace drink_test {
namespace {

enum Step { Hold, Lift, SlideOffAndLiftOutside };
struct Move {
    Step step;
    double seconds;  // on the cup; for a slide, the seconds on the cup before it
    double after;    // seconds with no finger on the cup
};
struct HoldPattern {
    const char* name;
    std::vector<Move> moves;
    double emptyAt;   // seconds of the pattern (holds and pauses) when the cup is empty
    int drinkSounds;  // how often "sound/drink.mp3" is started
};
void PrintTo(const HoldPattern& pattern, std::ostream* out) { *out << pattern.name; }

const HoldPattern kHoldPatterns[] = {
    {"SixSecondsAtOnce", {{Hold, 6.05, 0.5}}, 6.0, 1},
    {"TwoSecondsALiftFourSeconds", {{Hold, 2.0, 1.5}, {Hold, 4.05, 0.5}}, 7.5, 2},
    // The slide's end is a cancel, which the step leaves alone: drinking goes on.
    {"ASlideOffTheCupLiftedOutside", {{SlideOffAndLiftOutside, 2.0, 5.0}}, 6.0, 1},
};

class HoldPatternTest : public DrinkTest, public ::testing::WithParamInterface<HoldPattern> {};

TEST_P(HoldPatternTest, TheCupEmptiesAfterSixSecondsOfHoldingInAllAndTheLoopPlaysOnlyWhileDrinking) {
    const HoldPattern& c = GetParam();
    upToDrinking("xuebi");
    const size_t mark = h::soundMark();
    const double start = h::now();
    double emptied = -1;
    auto watch = [&](double seconds) {
        for (double waited = 0; waited < seconds - 1e-6; waited += 1 / 60.0) {
            h::frames(1);
            if (emptied < 0 && sunk("xuebi") >= 0.999f) emptied = h::now() - start;
        }
    };
    for (const Move& move : c.moves) {
        eng::Node* cup = h::find("xuebi");
        h::press(h::centreOf(cup));
        if (move.step == Hold) {
            watch(move.seconds);
            EXPECT_TRUE(emptied >= 0 || loopsPlaying("sound/drink.mp3") == 1);
            h::release();
            h::frames(1);
            EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 0);  // lifted over the cup
        } else {
            watch(move.seconds);
            const eng::Vec2 outside = h::centreOf(cup) + eng::Vec2(200, 0);
            for (int i = 1; i <= 10; ++i) {
                h::move(h::centreOf(cup) + (outside - h::centreOf(cup)) * (i / 10.0f));
                h::frames(1);
            }
            h::release();
            h::frames(1);
            EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 1) << "drinking goes on";
        }
        watch(move.after);
    }
    EXPECT_NEAR(emptied, c.emptyAt, 0.1);
    EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 0);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/drink.mp3"), c.drinkSounds);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/win.mp3"), 1);
    EXPECT_FALSE(shown("tapeat"));
}

INSTANTIATE_TEST_SUITE_P(Patterns, HoldPatternTest, ::testing::ValuesIn(kHoldPatterns), RowName());

TEST_F(DrinkTest, HoldsOnTheEmptyCupPlayTheLoopWhileTheFingerStaysAndChangeNothing) {
    // Emptied with no lift over the cup: the first hold after it is silent, its lift lets the
    // next holds sound again.
    upToDrinking("cola");
    // The finger is lifted outside the cup, so the cup is emptied without the lift that would end
    // the drinking.
    ASSERT_TRUE(play.slideOffCup("cola", 1.0, Script::drinkAll));
    EXPECT_FLOAT_EQ(sunk("cola"), 1);
    EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 0);
    h::press(h::centreOf(h::find("cola")));
    h::advance(0.5);
    EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 0);
    h::release();
    h::frames(1);
    // Emptied under a finger lifted over the cup afterwards: holds sound at once.
    for (int hold = 0; hold < 2; ++hold) {
        h::press(h::centreOf(h::find("cola")));
        h::advance(1.0);
        EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 1) << hold;
        // 1 is the liquid's whole height: the sound plays, but the liquid must not sink any
        // further.
        EXPECT_FLOAT_EQ(sunk("cola"), 1);
        h::release();
        h::frames(1);
        EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 0) << hold;
    }
}

TEST_F(DrinkTest, AfterTheDrinkTheBurstThenDrinkAgainFromTheTopAndTheNextButtonFromTheRight) {
    upToDrinking("fenda");
    EXPECT_FALSE(shown("btn_next"));
    const size_t mark = h::soundMark();
    ASSERT_TRUE(play.holdCup("fenda", Script::drinkAll + kSettle));
    EXPECT_EQ(count(h::soundsSince(mark), "sound/win.mp3"), 1);
    int bursts = 0;
    NodalHelper::visitAllNode(eng::Director::getInstance()->getRunningScene(), [&](eng::Node* node) {
        // The burst is told from other particles in the scene by its z order of 1000.
        if (dynamic_cast<eng::ParticleSystem*>(node) && node->getLocalZOrder() == 1000) ++bursts;
    });
    EXPECT_EQ(bursts, 1);
    // The hold ran on for the settle time after the last of the drink, so that much is taken off
    // to get the moment the cup was empty.
    const double emptied = h::now() - kSettle;
    // Runs until the node is visible and gives the seconds since the cup was empty. It gives up
    // after 600 frames, ten seconds, and the time returned then is far too long for the checks
    // below.
    auto untilShown = [&](const std::string& name) {
        for (int frame = 0; frame < 600 && !shown(name); ++frame) h::frames(1);
        return h::now() - emptied;
    };
    EXPECT_NEAR(untilShown("eat_again"), 2.5, 0.1);
    EXPECT_GT(h::centreOf(h::find("eat_again")).y, 640);  // coming down from the top
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_NEAR(untilShown("btn_next"), 2.5 + 0.9, 0.1);
    // The centre is still beyond the right edge of the 960 points wide screen in the frame the
    // button appears; 0.9 s later it has to rest at 880.
    EXPECT_GT(h::centreOf(h::find("btn_next")).x, 960);  // coming in from the right
    h::advance(0.9 + kSettle);
    EXPECT_NEAR(h::centreOf(h::find("btn_next")).x, 880, 1.0f);
}

TEST_F(DrinkTest, DrinkAgainPushesAFreshStepForTheSameDrinkThroughTheStationColour) {
    upToDrinking("orange");
    ASSERT_TRUE(play.holdCup("orange", Script::drinkAll + kSettle));
    h::advance(Script::buttonsIn + kSettle);
    // The base for the counts below: each "drink again" adds a scene on top and takes none away,
    // giving 2 and then 3.
    ASSERT_EQ(h::sceneStack().size(), 1u);
    for (int again = 1; again <= 2; ++again) {
        ASSERT_TRUE(h::tap("eat_again"));
        h::frames(2);
        std::optional<h::TransitionInfo> fade = h::transition();
        ASSERT_TRUE(fade.has_value());
        EXPECT_EQ(fade->kind, "Fade");
        EXPECT_FLOAT_EQ(fade->duration, 0.8f);
        EXPECT_EQ(fade->color, eng::Color3B(47, 150, 180));
        h::advance(0.8 + kSettle);
        EXPECT_EQ(h::sceneStack().size(), static_cast<size_t>(1 + again));
        EXPECT_EQ(h::layerClass(), "DrinkDecLayer");
        auto* fresh =
            dynamic_cast<DrinkDecLayer*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->drinkName(), "orange");
        // Plays the fresh step to its end. This also brings "eat_again" back, which the next round
        // needs for its tap.
        EXPECT_TRUE(play.decorateAndDrink("orange", 4));
    }
}

TEST_F(DrinkTest, ResetAsksFirstYesPushesAFreshMachineNoLeavesEverything) {
    upToDrinking("lemon");
    h::advance(Script::clickGuard);
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(0.5);
    EXPECT_EQ(question(), "Are you sure you want to reset?");
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_no"));
    h::advance(1.0);
    EXPECT_EQ(h::find("btn_yes"), nullptr);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/reset.mp3"), 0);
    EXPECT_EQ(h::sceneStack().size(), 1u);
    EXPECT_TRUE(shown("tapeat"));
    ASSERT_TRUE(play.holdCup("lemon", 1.0));
    EXPECT_NEAR(sunk("lemon"), 1.0 / 6, 0.02);  // drinking goes on as before

    h::advance(1.0);
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    std::optional<h::TransitionInfo> fade = nextTransition();
    EXPECT_EQ(count(h::soundsSince(mark), "sound/reset.mp3"), 1);
    ASSERT_TRUE(fade.has_value());
    EXPECT_EQ(fade->color, eng::Color3B(47, 150, 180));
    EXPECT_FLOAT_EQ(fade->duration, 0.8f);
    h::advance(1.0);
    EXPECT_EQ(h::sceneStack(), (std::vector<std::string>{"DrinkDecLayer", "DrinkLayer"}));
    EXPECT_TRUE(play.pourDrink("cola"));
}

// Reset asks and pushes a fresh machine; the back key asks and starts over from home.
class LeaveWhileDrinkingTest : public DrinkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeaveWhileDrinkingTest, StopsTheDrinkingLoop) {
    const bool reset = GetParam();
    upToDrinking("cola");
    ASSERT_TRUE(play.slideOffCup("cola", 1.0, 0.2));
    h::advance(Script::clickGuard);
    ASSERT_EQ(loopsPlaying("sound/drink.mp3"), 1);
    if (reset) {
        ASSERT_TRUE(h::tap("btn_reset"));
    } else {
        h::back();
    }
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(reset ? 1.0 : 4.0);
    EXPECT_EQ(h::layerClass(), reset ? "DrinkLayer" : "HomeLayer");
    EXPECT_EQ(loopsPlaying("sound/drink.mp3"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveWhileDrinkingTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Reset" : "StartOver");
                         });

}  // namespace
}  // namespace drink_test
