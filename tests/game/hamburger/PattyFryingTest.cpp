// Patty frying played like a child: the oil poured by tilting (or by tapping the bottle), the
// stove switched on once, three patties fried, turned and served; the looping frying sound; the
// finish with the overlay and the curtain on to bun cutting.
#include "BurgerTest.h"
#include "hamburger/hamburgerHamburgerBakeLayer.h"
#include "hamburger/hamburgerparticleLayer.h"
#include "harness/JavaPart.h"
#include "shell/GlobalControls.h"

namespace burger_test {
namespace {

using script::BurgerScript;

// Each test begins with the frying step open and its entrance played out, so the bottle can be
// dragged at once. From there the order is fixed: the stove ignores taps until the oil is poured,
// so tests that fry a patty call pourOil, then pressStove, then drag the meat.
class PattyFryingTest : public BurgerTest {
protected:
    void SetUp() override {
        BurgerTest::SetUp();
        frying = open<hamburgerHamburgerBakeLayer>();
        h::advance(BurgerScript::fryingEntrance);
    }
    static eng::ui::Widget* stove() { return dynamic_cast<eng::ui::Widget*>(h::find("btn")); }
    // Whether the last frying sound started still sounds.
    static bool fryingSounds() {
        auto* audio = eng::AudioEngine::getInstance();
        const std::vector<eng::SoundRecord>& record = audio->getRecord();
        // Walks from the newest entry back, so the first match is the latest start. An older
        // fry.mp3 that still sounds goes unnoticed, and a record without any start gives false.
        for (auto it = record.rbegin(); it != record.rend(); ++it)
            if (it->op == eng::SoundOp::Play && it->path == "sound/fry.mp3")
                return audio->getEffectState(it->id) == eng::SoundState::Playing;
        return false;
    }
    hamburgerHamburgerBakeLayer* frying = nullptr;
};

TEST_F(PattyFryingTest, TheWholeStepEndsWithTheOverlayTheCurtainAndBunCutting) {
    const size_t mark = h::soundMark();
    ASSERT_TRUE(child.fryAll());
    for (const char* slot : {"meat0", "meat1", "meat2"}) EXPECT_TRUE(shown(slot)) << slot;
    EXPECT_EQ(countOf<hamburgerparticleLayer>(frying), 1);
    // One start of the loop and one ready sound a patty, so three patties give 3 and 3. The mark
    // is taken before the first patty, which keeps earlier sounds out.
    EXPECT_EQ(countSince(mark, "sound/fry.mp3"), 3);
    EXPECT_EQ(countSince(mark, "sound/fry ready.mp3"), 3);
    EXPECT_NE(AdLoadingLayerBase::s_currentInstance, nullptr) << "the curtain is up";
    h::advance(BurgerScript::curtainGivesUp);
    ASSERT_FALSE(h::sceneChanges().empty());
    EXPECT_EQ(h::sceneChanges().back().layerClass, hamburgerHamburgerBakeLayer::nextStep);
    EXPECT_EQ(h::sceneChanges().back().transition, "PageTurn");
    EXPECT_FLOAT_EQ(h::sceneChanges().back().duration, 1.8f);
    // The slot is static and would outlive the scene, so the continuation has to leave it once it
    // has been handed on.
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback) << "the curtain emptied the slot";
}

TEST_F(PattyFryingTest, ATapOnTheTiltedBottlePoursAsATiltWould) {
    ASSERT_TRUE(h::drag("oil", h::centreOf(h::find("limit"))));
    h::advance(BurgerScript::toPourPose);
    ASSERT_TRUE(h::tap("oil"));
    h::advance(BurgerScript::oilPour);
    // Two signs that the pour ran to its end: the stove accepts touches and the oil in the pan is
    // fully opaque.
    EXPECT_TRUE(stove()->isEnabled());
    EXPECT_EQ(h::find("oilInbowl")->getOpacity(), 255);
}

TEST_F(PattyFryingTest, NoTouchOrBackKeyArrivesFromThePourUntilJustAfterIt) {
    int backs = 0;
    // Each key that gets through adds one, so an unchanged count shows that a key was swallowed.
    BaseStepLayer::keyBack = [&backs] {
        ++backs;
        return true;
    };
    ASSERT_TRUE(h::drag("oil", h::centreOf(h::find("limit"))));
    h::advance(BurgerScript::toPourPose);
    h::back();
    h::advance(0.1);
    EXPECT_EQ(backs, 1) << "before the pour the key still arrives";
    h::tilt(-0.9, 0, 0.3);
    h::advance(0.7);  // into the pour
    h::back();
    h::advance(3.9);  // the oil has spread: the pour is over
    // The stove is already enabled here, so the tap that follows fails because touches are held
    // back, not because the button is off.
    EXPECT_TRUE(stove()->isEnabled());
    h::tap(h::centreOf(stove()));
    h::back();
    h::advance(0.5);
    // Still 1: the key pressed during the pour and the one pressed after it were both lost.
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(shown("getPlate")) << "the stove tap did not arrive";
    h::advance(0.2);  // 0.6 s after the pour's end
    h::back();
    h::advance(0.1);
    // Exactly 2, so the swallowed keys are not delivered late when input returns.
    EXPECT_EQ(backs, 2);
}

TEST_F(PattyFryingTest, TheStoveWorksOnceAndOnlyAfterTheOil) {
    const size_t mark = h::soundMark();
    h::tap(h::centreOf(stove()));
    h::advance(1.0);
    EXPECT_FALSE(shown("getPlate"));
    ASSERT_TRUE(child.pourOil());
    EXPECT_TRUE(shown("finger")) << "the finger shows the stove";
    ASSERT_TRUE(child.pressStove());
    EXPECT_TRUE(shown("getPlate"));
    EXPECT_TRUE(dynamic_cast<eng::ParticleSystem*>(h::find("smoke"))->isActive());
    // A fresh mark after the first press leaves out the fly-in sound of the first plate; only a
    // second plate could raise this count.
    const size_t pressed = h::soundMark();
    h::tap(h::centreOf(stove()));
    h::advance(1.0);
    EXPECT_EQ(countSince(pressed, "sound/general/ingredients_fly_in.mp3"), 0) << "no second plate";
    EXPECT_GE(countSince(mark, "sound/add water.mp3"), 1);
}

TEST_F(PattyFryingTest, PattiesDroppedOffTheirTargetSpringBackAndTheTurnWaitsForTheFinger) {
    ASSERT_TRUE(child.pourOil());
    ASSERT_TRUE(child.pressStove());
    eng::Node* raw = h::find("meat");
    // The centre is kept before the drag, as the patty must glide back to this very spot, within 1
    // point, after a drop away from the pan.
    const eng::Vec2 onPlate = h::centreOf(raw);
    ASSERT_TRUE(h::drag("meat", {150, 560}));
    h::advance(0.4);
    EXPECT_TRUE(h::centreOf(raw).fuzzyEquals(onPlate, 1.0f));
    EXPECT_FALSE(shown("pot_meat"));
    EXPECT_TRUE(shown("finger")) << "the hint goes on";

    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::drag("meat", h::centreOf(h::find("limit"))));
    h::advance(2.5);
    EXPECT_TRUE(shown("pot_meat"));
    EXPECT_TRUE(fryingSounds());
    // A true result from tap does not mean that the step reacted. The silence of loading_3.mp3 2.3
    // s later shows that the early tap was ignored and not saved up; only the next tap turns the
    // patty.
    ASSERT_TRUE(h::tap("pot_meat"));  // too early: the first side is still frying
    h::advance(2.3);
    EXPECT_EQ(countSince(mark, "sound/general/loading_3.mp3"), 0);
    ASSERT_TRUE(h::tap("pot_meat"));
    // The two waits bracket the end of the second side: the sound is checked about 0.2 s before it
    // and again about 0.2 s after it.
    h::advance(BurgerScript::secondSide - 0.2);
    EXPECT_EQ(countSince(mark, "sound/general/loading_3.mp3"), 1);
    EXPECT_TRUE(fryingSounds()) << "until the second side is done";
    h::advance(0.4);
    EXPECT_FALSE(fryingSounds());
    EXPECT_EQ(countSince(mark, "sound/fry ready.mp3"), 1);

    // The ready patty can be served only when the plate is there, so the drag waits for it to
    // arrive.
    h::advance(BurgerScript::plateIn);
    eng::Node* patty = h::find("pot_meat");
    const eng::Vec2 inPan = h::centreOf(patty);
    ASSERT_TRUE(h::drag("pot_meat", {150, 560}));
    h::advance(0.4);
    EXPECT_TRUE(h::centreOf(patty).fuzzyEquals(inPan, 1.0f));
    EXPECT_FALSE(shown("meat0"));
    ASSERT_TRUE(h::drag("pot_meat", h::centreOf(h::find("putPlate"))));
    h::advance(1.0);
    // The served patty is another node than the one in the pan: meat0 appears on the plate while
    // pot_meat is hidden.
    EXPECT_TRUE(shown("meat0"));
    EXPECT_FALSE(shown("pot_meat"));
}

TEST_F(PattyFryingTest, GoingHomeWhileAPattyFriesStopsTheFryingSound) {
    ASSERT_TRUE(child.pourOil());
    ASSERT_TRUE(child.pressStove());
    ASSERT_TRUE(h::drag("meat", h::centreOf(h::find("limit"))));
    h::advance(1.0);
    // Asserted first because fryingSounds also gives false when nothing was ever started; without
    // this the last check could pass on a silent step.
    ASSERT_TRUE(fryingSounds());
    GlobalControls::goHome();
    h::advance(2.0);
    EXPECT_NE(h::layerClass(), "hamburgerHamburgerBakeLayer");
    EXPECT_FALSE(fryingSounds());
}

TEST_F(PattyFryingTest, WithAFullScreenAdUpNoCurtainStartsAndTheContinuationWaits) {
    // Set before the frying, so that the ad already counts as showing when the step finishes.
    h::adAnswers().fullScreenShowing = true;
    ASSERT_TRUE(child.fryAll());
    // The same wait that brings the scene change in the whole-step test, so the layer still being
    // here is not a matter of too little time.
    h::advance(BurgerScript::curtainGivesUp);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    EXPECT_TRUE(static_cast<bool>(AdLoadingLayerBase::loadingDoneCallback));
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerBakeLayer");
}

}  // namespace
}  // namespace burger_test
