// The frying step played like a child: the thermometer, the plate onto the fryer and tipped, the
// sticks into the oil, and the colander pulled in time, too little, the wrong way or not at all.
#include "FriesPlay.h"
#include "RowName.h"
#include "audio/AudioEngine.h"
#include "common/AdLoadingLayerBase.h"
#include "shell/GlobalControls.h"

namespace french_test {
namespace {

using Script = script::FriesScript;

// Holds the helpers for the frying tests. Burning and pull times are measured from fryingBegan,
// which fryUntilBubbling() sets, so a test calls that before it uses advanceTo() with such a time.
// The other helpers read the running scene afresh on each call and keep no node pointers.
class FryingStepTest : public FriesTest {
protected:
    // From the opening to the oil bubbling, the plate tipped by a tap.
    void fryUntilBubbling() {
        // The steps must come in this order: the plate is dragged once the heating is over and
        // tipped once it lies on the fryer. The helper returns void because the ASSERT_ macros
        // leave a function with a plain return.
        openFrying();
        ASSERT_TRUE(child.waitForHeat());
        h::advance(Script::heatingToPlate);
        ASSERT_TRUE(child.plateOntoFryer());
        ASSERT_TRUE(child.tipPlate(false));
        h::advance(Script::tipToFrying);
        // The clock now stands tipToFrying seconds past the tip, and the frying starts 2.1 s after
        // the tip, so subtracting the difference gives the start itself. Were tipToFrying 2.5, the
        // start would lie 0.4 s back.
        fryingBegan = h::now() - (Script::tipToFrying - 2.1);
    }
    // Takes a moment on the harness clock, not a duration, so time spent on drags and pulls in
    // between doesn't shift the later checks. The moment must lie ahead of h::now(), or the
    // difference turns negative.
    static void advanceTo(double time) { h::advance(time - h::now()); }
    double fryingBegan = 0;
    // Gives nullptr when the running scene holds no frying layer.
    static frenchFriesStep2Layer* frying() {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        // While a fade runs, the running scene is the transition itself, so the search goes into
        // the scene coming in. This is how the burnt case finds the new step rather than the old
        // one.
        if (auto* transition = dynamic_cast<eng::TransitionScene*>(running)) running = transition->getInScene();
        for (eng::Node* child : running->getChildren())
            if (auto* layer = dynamic_cast<frenchFriesStep2Layer*>(child)) return layer;
        return nullptr;
    }
    // Counts direct children of "fries" that are visible and carry the bubble picture; a hidden
    // bubble adds 0. The node "fries" must exist.
    static int bubbles() {
        int count = 0;
        for (eng::Node* child : node("fries")->getChildren())
            count += showsPictureOf(child, frenchFriesStep2Layer::bubblePicture) && child->isVisible();
        return count;
    }
    // Compares the end of the texture's path, so any folder in front of the picture name is
    // accepted. The size check comes first because the unsigned subtraction would wrap round for a
    // path shorter than the name.
    static bool showsPictureOf(eng::Node* node, const std::string& picture) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        if (!sprite || !sprite->getTexture()) return false;
        const std::string path = eng::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
        return path.size() >= picture.size() &&
               path.compare(path.size() - picture.size(), picture.size(), picture) == 0;
    }
    // Takes the id rather than the layer, so a test can still ask about a loop after its layer has
    // dropped the id or gone.
    static eng::SoundState fryLoop(unsigned id) { return eng::AudioEngine::getInstance()->getEffectState(id); }
};

TEST_F(FryingStepTest, TheThermometerCountsUpTo375AndTheOilShimmersFrom189) {
    openFrying();
    h::advance(1.3);
    // Keeps a value when it differs from the last one kept, so a number that stays for several
    // frames is listed once and a fall back to a lower number would show up.
    std::vector<int> shownValues;
    for (int frame = 0; frame < 240; ++frame) {
        h::frames(1);
        auto* label = dynamic_cast<eng::ui::Text*>(node("text"));
        ASSERT_NE(label, nullptr);
        const int value = std::stoi(label->getString());
        // The label still reads 0 before the count starts; those frames are neither recorded nor
        // checked for the shimmer.
        if (value == 0) continue;
        if (shownValues.empty() || shownValues.back() != value) shownValues.push_back(value);
        EXPECT_EQ(shown("particle"), value >= 189) << value;
    }
    std::vector<int> expected;
    // The loop gives 3, 6, ... 372 and the line after it adds 375, 125 values in all. Comparing
    // the full list fails on a skipped step as well as on a count that overshoots.
    for (int value = 3; value < 375; value += 3) expected.push_back(value);
    expected.push_back(375);
    EXPECT_EQ(shownValues, expected);
}

struct TipCase {
    const char* name;
    bool byTilt;
};
const TipCase kTips[] = {
    {"ByTilt", true},
    {"ByTap", false},
};

// Joins the fixture's helpers with the parameter, so the one test body runs for both ways of
// tipping.
class PlateTipTest : public FryingStepTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(PlateTipTest, ThePlateLandsOnTheFryerAndTipsByTiltOrByTap) {
    const bool byTilt = GetParam().byTilt;
    openFrying();
    ASSERT_TRUE(child.waitForHeat());
    h::advance(Script::heatingToPlate);
    const eng::Vec2 home = node("plate")->getPosition();
    // A drop away from the fryer comes first, to show that the plate returns to exactly its old
    // place within 0.4 s and can still be dragged afterwards.
    h::dragPath({h::centreOf(node("plate")), {860, 560}});
    h::advance(0.4);
    EXPECT_EQ(node("plate")->getPosition(), home);  // dropped beside the fryer, it goes back
    EXPECT_FALSE(shown("finger"));
    ASSERT_TRUE(child.plateOntoFryer());
    EXPECT_EQ(node("plate")->getPosition(), node("oil_plate")->getPosition());
    EXPECT_TRUE(shown("incline"));

    // Marked before the tip, so that the counts below take in no earlier sound. The scrape must
    // fall between 0.25 s and 0.35 s after it.
    const size_t tipped = h::soundMark();
    ASSERT_TRUE(child.tipPlate(byTilt));
    EXPECT_FLOAT_EQ(node("plate")->getRotation(), 30);
    EXPECT_FALSE(shown("incline"));
    h::advance(0.25);
    EXPECT_EQ(count(h::soundsSince(tipped), "sound/scrape_ice.mp3"), 0);
    h::advance(0.1);
    EXPECT_EQ(count(h::soundsSince(tipped), "sound/scrape_ice.mp3"), 1);
    h::advance(1.6);  // stick 45 lands 2.0 s after the tip
    EXPECT_FALSE(shown("fries1"));
    // shown() is false for a hidden node and for a missing one, so this holds whether a stick is
    // hidden or removed.
    for (int i = 1; i <= 45; ++i) EXPECT_FALSE(shown(numbered("fries_%d", i))) << i;
    // Brings the clock from 1.95 s to 2.2 s after the tip, across the 2.1 s at which the frying
    // begins.
    h::advance(0.25);
    EXPECT_TRUE(shown("fries1"));
    EXPECT_EQ(bubbles(), 100);
    EXPECT_EQ(count(h::soundsSince(tipped), "sound/fry.mp3"), 1);
    EXPECT_NE(frying()->loopEffectId, -1);
    EXPECT_EQ(fryLoop(static_cast<unsigned>(frying()->loopEffectId)), eng::SoundState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Tips, PlateTipTest, ::testing::ValuesIn(kTips), RowName());

// The two flags are separate: a pull may fail to finish the step and still keep the fries from
// burning, but no row sets both.
struct PullCase {
    const char* name;
    float pull;  // points downward; negative pulls up, 0 is no pull
    bool succeeds;
    bool burns;
};
// 20 is the least pull listed that succeeds. 10 down neither succeeds nor burns, while 40 up burns
// just as no pull does.
const PullCase kPulls[] = {
    {"Pulled30Down", 30, true, false},  {"PulledExactly20Down", 20, true, false},
    {"Pulled10Down", 10, false, false}, {"PulledUp", -40, false, true},
    {"LeftAlone", 0, false, true},
};

class ColanderPullTest : public FryingStepTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(ColanderPullTest, TheColanderPulledInTimeTooLittleUpwardOrNotAtAll) {
    const PullCase& c = GetParam();
    fryUntilBubbling();
    // Copied now because a successful pull sets loopEffectId back to -1, and the state of the old
    // loop is still checked after that.
    const unsigned loop = static_cast<unsigned>(frying()->loopEffectId);
    // Each change is checked 0.1 s before and 0.1 s after its moment, which pins it to a window of
    // 0.2 s.
    advanceTo(fryingBegan + Script::cooked - 0.1);
    EXPECT_FALSE(showsPicture("fries", "png/3/fries1.png"));
    advanceTo(fryingBegan + Script::cooked + 0.1);
    EXPECT_TRUE(showsPicture("fries", "png/3/fries1.png"));
    EXPECT_TRUE(showsPicture("fries5", "png/3/fries1.png"));
    advanceTo(fryingBegan + Script::colanderPrompt - 0.1);
    EXPECT_FALSE(shown("finger"));
    advanceTo(fryingBegan + Script::colanderPrompt + 0.1);
    EXPECT_TRUE(shown("finger"));
    eng::Node* colander = node("colander");
    const eng::Vec2 start = colander->getPosition();
    // Both marks are taken before the pull, so the sounds and scene changes counted later are
    // those that follow it.
    const size_t pulled = h::soundMark();
    const size_t changes = h::sceneChanges().size();
    if (c.pull != 0) {
        ASSERT_TRUE(child.pullColander(c.pull));
        EXPECT_FALSE(shown("finger"));
        EXPECT_FLOAT_EQ(colander->getPositionX(), start.x);
        if (c.pull < 0) {
            EXPECT_FLOAT_EQ(colander->getPositionY(), start.y);
        }
    }
    h::advance(Script::pullToBurst);
    EXPECT_EQ(count(h::soundsSince(pulled), "sound/done.mp3"), c.succeeds ? 1 : 0);
    if (c.succeeds) {
        EXPECT_EQ(fryLoop(loop), eng::SoundState::None);
        EXPECT_EQ(frying()->loopEffectId, -1);
        EXPECT_EQ(bubbles(), 0);
        EXPECT_FLOAT_EQ(colander->getPositionY(), 380);  // down to 130, then up out of the oil
        EXPECT_EQ(colander->getChildrenCount() > 0, true);
        // The curtain must come between 2.2 s and 2.5 s after the burst check.
        h::advance(2.2);
        EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
        h::advance(0.3);
        EXPECT_NE(AdLoadingLayerBase::s_currentInstance, nullptr);
        h::advance(4.0);  // no ad answers: the curtain gives up and runs the continuation
        ASSERT_FALSE(h::sceneChanges().empty());
        EXPECT_EQ(h::sceneChanges().back().layerClass, "frenchFriesDecLayer");
        EXPECT_EQ(h::sceneChanges().back().transition, "Fade");
        return;
    }
    // Only the failing rows get this far; until the burning time even those that will burn still
    // show the cooked picture.
    advanceTo(fryingBegan + Script::burnt - 0.1);
    EXPECT_TRUE(showsPicture("fries", "png/3/fries1.png"));
    advanceTo(fryingBegan + Script::burnt + 0.1);
    EXPECT_EQ(showsPicture("fries", "png/3/fries2.png"), c.burns);
    EXPECT_EQ(count(h::soundsSince(pulled), "sound/fry failed.mp3"), c.burns ? 1 : 0);
    // Burning ends the loop, whereas the short pull leaves it playing.
    EXPECT_EQ(fryLoop(loop) == eng::SoundState::Playing, !c.burns);
    if (c.burns) {
        EXPECT_TRUE(shown("smoke"));
        // A pull in the smoke comes too late to celebrate.
        ASSERT_TRUE(child.pullColander(40));
        // The restart is bracketed between 2.2 s and 2.4 s after the burning, and must add exactly
        // one scene change.
        advanceTo(fryingBegan + Script::burnt + 2.2);
        EXPECT_EQ(count(h::soundsSince(pulled), "sound/done.mp3"), 0);
        EXPECT_EQ(h::sceneChanges().size(), changes);
        advanceTo(fryingBegan + Script::burnt + 2.4);
        ASSERT_EQ(h::sceneChanges().size(), changes + 1);
        EXPECT_EQ(h::sceneChanges().back().layerClass, "frenchFriesStep2Layer");
        EXPECT_EQ(h::sceneChanges().back().transition, "Fade");
        EXPECT_NE(frying(), nullptr);
        // A temperature of 0 shows that the step begins anew instead of carrying on with hot oil.
        EXPECT_EQ(frying()->getTemperature(), 0);
    } else {
        h::advance(5.0);
        EXPECT_EQ(h::sceneChanges().size(), changes);  // nothing ends the step but a full pull
    }
}

INSTANTIATE_TEST_SUITE_P(Pulls, ColanderPullTest, ::testing::ValuesIn(kPulls), RowName());

TEST_F(FryingStepTest, StartingOverWithTheFriesInTheOilStopsTheFryingNoise) {
    GlobalControls::install();
    fryUntilBubbling();
    // Read while the step is open: once HomeLayer is there, frying() would find no layer to ask.
    const int loop = frying()->loopEffectId;
    ASSERT_NE(loop, -1);
    ASSERT_TRUE(h::tap("btn_home"));
    h::advance(1.0);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(8.0);
    EXPECT_EQ(h::layerClass(), "HomeLayer");
    EXPECT_EQ(fryLoop(static_cast<unsigned>(loop)), eng::SoundState::None);
}

// Needs no fixture or scene, as landingPoint() is static. The bounds hold for all sticks; sticks
// 9, 18, 27 and so on share one point.
TEST(FryingLandingPoints, EveryStickLandsOnAPointOfTheTable) {
    for (int stick = 1; stick <= frenchFriesStep2Layer::stickCount; ++stick) {
        const eng::Vec2 point = frenchFriesStep2Layer::landingPoint(stick);
        EXPECT_TRUE(point.x >= 62 && point.x <= 346 && point.y >= 12 && point.y <= 165) << stick;
        if (stick % 9 == 0) {
            EXPECT_EQ(point, eng::Vec2(62, 42)) << stick;
        }
    }
    EXPECT_EQ(frenchFriesStep2Layer::landingPoint(1), eng::Vec2(298, 154));
    EXPECT_EQ(frenchFriesStep2Layer::landingPoint(8), eng::Vec2(64, 99));
}

}  // namespace
}  // namespace french_test
