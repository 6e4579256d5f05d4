// The fries eating step, played through the harness after a decoration: the food flies in, the
// sign asks for a tap, the fries (and the sauce, when one was chosen) are eaten by bites until
// both are done, and the end buttons lead on: eat again, the camera, and the way to the ox or map.
#include "FriesPlay.h"
#include "RowName.h"
#include "common/AblumLayer.h"
#include "common/AdLoadingLayerBase.h"
#include "common/EatSprite.h"
#include "common/meadowFoodData.h"
#include "french/frenchFoodData.h"

namespace french_test {
namespace {

using Script = script::FriesScript;

// Brings the eating step up behind a finished decoration, taps the sign away and bites at scripted
// points, with pauses in which the step measures how much is left. Progress is read from the bite
// count in each eater's mask, from the log and from the buttons on show. The decoration scene
// stays beneath on the stack, which matters for eating again and for the way on.
class FriesEatingTest : public FriesTest {
protected:
    // Eating, just started: the sign tapped and the first measurement taken.
    frenchFriesEatLayer* eatingStarted(int sauceItem) {
        frenchFriesEatLayer* layer = eatingAfterDecoration(sauceItem);
        h::advance(Script::eatingFoodIn);
        EXPECT_TRUE(child.tapSign());
        // The step counts from time to time, not at each bite, so bites start from a known point
        // in that rhythm.
        h::advance(Script::firstCountAfterTap);
        return layer;
    }
    // Each bite adds one child to the eater's mask. No eater, as for the sauce when none was
    // chosen, counts as no bites.
    static size_t bites(EatSprite* eater) { return eater ? eater->getMaksLayer()->getChildrenCount() : 0; }
    static bool curtainUp() { return AdLoadingLayerBase::s_currentInstance != nullptr; }
    // Pauses for a measurement after every fourth bite, then for two more at the end so that the
    // last bites are counted: with 10 points it pauses after the 4th and 8th. A failed bite leaves
    // this helper, not the calling test.
    void eatAll(const std::vector<eng::Vec2>& points) {
        for (size_t n = 0; n < points.size(); ++n) {
            ASSERT_TRUE(child.bite(points[n]));
            if (n % 4 == 3) h::advance(Script::measurePeriod);
        }
        h::advance(2 * Script::measurePeriod);
    }
};

struct SauceCase {
    const char* name;
    int sauceItem;  // 0: no sauce
};
// Row 4 of the sauce list stores index 3; row 0 is "no" and leaves -1.
const SauceCase kSauces[] = {
    {"WithoutASauce", 0},
    {"WithASauce", 4},
};

class FriesEatingBySauceTest : public FriesEatingTest, public ::testing::WithParamInterface<SauceCase> {};

TEST_P(FriesEatingBySauceTest, EatingEndsOnlyWhenEveryFoodIsEatenEnough) {
    const int sauceItem = GetParam().sauceItem;
    const bool withSauce = sauceItem > 0;
    frenchFriesEatLayer* layer = eatingAfterDecoration(sauceItem);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(frenchFoodData::getSauceIndex(), withSauce ? sauceItem - 1 : -1);
    EXPECT_FALSE(shown("fries_box"));
    h::advance(Script::eatingButtonsIn + 0.1);  // the buttons have flown in; the food comes
    EXPECT_TRUE(shown("btn_home"));
    EXPECT_TRUE(shown("btn_camer"));
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_FALSE(shown("eat_again"));
    EXPECT_TRUE(shown("fries_box"));
    EXPECT_TRUE(shown("tapeat"));
    EXPECT_EQ(shown("sauce_down"), withSauce);
    EXPECT_EQ(shown("sauce_up"), withSauce);
    ASSERT_NE(layer->getFriesEater(), nullptr);
    EXPECT_EQ(layer->getSauceEater() != nullptr, withSauce);

    // Together with the earlier wait this makes exactly eatingFoodIn, the time at which the food
    // has arrived.
    h::advance(Script::eatingFoodIn - Script::eatingButtonsIn - 0.1);
    // The tap that takes the sign away, on the fries themselves, bites nothing.
    const float signY = node("tapeat")->getPositionY();
    // Aimed at the fries so that the tap could have bitten them: it has to remove the sign and
    // enable the eaters, and nothing more.
    ASSERT_TRUE(child.bite(Script::friesBites()[0]));
    EXPECT_EQ(bites(layer->getFriesEater()), 0u);
    EXPECT_TRUE(layer->getFriesEater()->getEnable());
    if (withSauce) {
        EXPECT_TRUE(layer->getSauceEater()->getEnable());
    }
    h::advance(0.5);
    // The sign leaves upwards: half a second later it is more than 900 higher.
    EXPECT_GT(node("tapeat")->getPositionY(), signY + 900);
    h::advance(Script::firstCountAfterTap);

    const size_t mark = h::soundMark();
    // Press and release are sent separately to show when a bite happens: the held finger makes no
    // sound, and the release does.
    h::press(Script::friesBites()[0]);
    h::frames(2);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/eat 2.mp3"), 0);
    h::release();
    h::frames(1);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/eat 2.mp3"), 1);
    EXPECT_EQ(bites(layer->getFriesEater()), 1u);

    eatAll(Script::friesBites());
    EXPECT_TRUE(h::logged("isEatFriesEnd"));
    if (withSauce) {
        // With a sauce, finished fries are not enough; the next button waits for both foods.
        EXPECT_FALSE(shown("btn_next"));  // the sauce is still there
        EXPECT_FALSE(h::logged("isEatSauceEnd"));
        eatAll(Script::sauceBites());
        EXPECT_TRUE(h::logged("isEatSauceEnd"));
    }
    EXPECT_TRUE(shown("btn_next"));
    h::advance(1.2);
    EXPECT_TRUE(shown("eat_again"));
    const size_t before = bites(layer->getFriesEater());
    // The finished fries take no more bites, while the sauce below still gains one although it has
    // reached its end as well.
    ASSERT_TRUE(child.bite({400, 450}));
    EXPECT_EQ(bites(layer->getFriesEater()), before);  // the fries are done
    if (withSauce) {
        const size_t sauceBefore = bites(layer->getSauceEater());
        ASSERT_TRUE(child.bite(Script::sauceBites()[1]));
        EXPECT_EQ(bites(layer->getSauceEater()), sauceBefore + 1);  // the sauce is still eaten
    }
}

INSTANTIATE_TEST_SUITE_P(Sauces, FriesEatingBySauceTest, ::testing::ValuesIn(kSauces), RowName());

TEST_F(FriesEatingTest, EatingTheSauceAloneNeverEndsTheStep) {
    eatingStarted(3);
    eatAll(Script::sauceBites());
    EXPECT_TRUE(h::logged("isEatSauceEnd"));
    // Four more measurements give the step every chance to end wrongly on the sauce alone.
    h::advance(4 * Script::measurePeriod);
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_FALSE(h::logged("isEatFriesEnd"));
}

TEST_F(FriesEatingTest, EatAgainBringsBackTheWholeFoodInTheSameBox) {
    frenchFriesEatLayer* first = eatingStarted(0);
    eatAll(Script::friesBites());
    h::advance(1.2);
    ASSERT_TRUE(shown("eat_again"));
    ASSERT_TRUE(h::tap("eat_again"));
    h::frames(2);
    frenchFriesEatLayer* again = eatingLayer();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(h::sceneChanges().back().transition, "");
    // Still two scenes: the eating step replaced itself on top, so repeated rounds do not pile up
    // on the stack.
    EXPECT_EQ(h::sceneStack(), (std::vector<std::string>{"frenchFriesDecLayer", "frenchFriesEatLayer"}));
    h::advance(Script::eatingFoodIn);
    // The fresh step shows the picture saved by the decoration, so the box keeps its look without
    // being decorated again.
    EXPECT_TRUE(showsPicture("fries_box", "fileImage.png"));
    EXPECT_EQ(bites(again->getFriesEater()), 0u);
    EXPECT_FALSE(shown("btn_next"));
}

TEST_F(FriesEatingTest, TheCameraPhotographsTheStepWithoutItsButtonsIntoTheAlbum) {
    frenchFriesEatLayer* layer = eatingStarted(0);
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_camer"));
    h::frames(1);
    AblumLayer* album = nullptr;
    // The pop-up is a direct child of the step, so it is looked for there and not in the whole
    // scene.
    for (eng::Node* child : layer->getChildren())
        if (auto* found = dynamic_cast<AblumLayer*>(child)) album = found;
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->getLocalZOrder(), frenchFriesEatLayer::albumZOrder);
    EXPECT_TRUE(shown("uiLayer"));  // back once the photo was taken
    const auto sounds = h::soundsSince(mark);
    EXPECT_EQ(count(sounds, "sound/camera.mp3"), 1);
    EXPECT_EQ(count(sounds, "sound/general/pop_up_open.mp3"), 1);
    // The switch is global: while it is off no tap reaches any layer, so the album cannot be
    // closed before it has come in.
    EXPECT_FALSE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());  // until the pop-up is in
    h::advance(2.0);
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());
    ASSERT_TRUE(h::tap("btn_close"));
    h::advance(1.5);
    EXPECT_EQ(countOf<AblumLayer>(), 0);
}

TEST_F(FriesEatingTest, WithAPopUpThatCannotLoadItsSceneInputStillComesBack) {
    eatingStarted(0);
    // Moved only now, after the step has loaded its own pictures. The album then has no entrance
    // that could turn input back on at its end.
    eng::FileUtils::getInstance()->setResourceRoot(h::writablePath());  // the pop-up's scene file is not there
    ASSERT_TRUE(h::tap("btn_camer"));
    h::advance(0.5);
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());
}

struct StoryCase {
    const char* name;
    bool storyDone;
};
const StoryCase kStories[] = {
    {"FirstPlay", false},
    {"StoryDone", true},
};

class FriesEatingWayOnTest : public FriesEatingTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(FriesEatingWayOnTest, NextGoesThroughTheCurtainToTheOxOnAFirstPlayAndToTheMapAfterwards) {
    const bool storyDone = GetParam().storyDone;
    // Set before the next button is tapped, as it decides where that button leads.
    meadowFoodData::setIsDone(storyDone);
    eatingStarted(0);
    eatAll(Script::friesBites());
    h::advance(1.2);
    // The baseline for the last checks: leaving two scenes for a new one must count as a single
    // change.
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("btn_next"));
    h::frames(2);
    EXPECT_TRUE(curtainUp());
    h::advance(3.2);  // no ad answers: the curtain gives up after 3 s
    // Looked at soon after the curtain has given up, while the entrance, 0.8 or 1.2 s long, is
    // still running.
    const auto entrance = h::transition();
    ASSERT_TRUE(entrance.has_value());
    EXPECT_EQ(entrance->kind, storyDone ? "Fade" : "PageTurn");
    EXPECT_FLOAT_EQ(entrance->duration, storyDone ? 0.8f : 1.2f);
    if (storyDone) {
        EXPECT_EQ(entrance->color, eng::Color3B::WHITE);
    }
    // Outlasts the longer entrance of 1.2 s, so the new layer is in place for either case.
    h::advance(1.5);
    EXPECT_EQ(h::layerClass(), storyDone ? "MapLayer" : "NiuMakeLayer");
    // Neither the decoration nor the eating step is left beneath, so there is no way back into
    // them.
    EXPECT_EQ(h::sceneStack().size(), 1u);
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);  // back to the root and on, in one frame
    // The callback has been cleared after use, so a later curtain cannot send the player on a
    // second time.
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
}

INSTANTIATE_TEST_SUITE_P(Plays, FriesEatingWayOnTest, ::testing::ValuesIn(kStories), RowName());

TEST_F(FriesEatingTest, UnderAFullScreenAdTheWayOnWaitsForTheCurtainOfTheReturn) {
    eatingStarted(0);
    eatAll(Script::friesBites());
    h::advance(1.2);
    // Set before the tap, because the flag has to be up when the way on begins.
    h::adAnswers().fullScreenShowing = true;  // the Java part is putting a full-screen ad up
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("btn_next"));
    // Longer than the 3 s after which a curtain gives up, so staying here shows that none is
    // running unseen.
    h::advance(5.0);
    EXPECT_FALSE(curtainUp());
    EXPECT_EQ(h::layerClass(), "frenchFriesEatLayer");
    ASSERT_TRUE(returnFromTheFullScreenAd());
    h::advance(1.0);
    EXPECT_EQ(h::layerClass(), "NiuMakeLayer");
    // Another 5 s would let a second way on come through; the count of one change shows that there
    // is none.
    h::advance(5.0);
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);
}

}  // namespace
}  // namespace french_test
