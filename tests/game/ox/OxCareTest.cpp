// The star trail and the three care actions: feeding and drinking by the clock, brushing only
// while the brush is held over the ox's back.
#include "OxFixture.h"
#include "RowName.h"
#include "common/component/TouchMoveComponent.h"

namespace ox_test {
namespace {

// Takes play times in order on the platform clock. The gaps are measured from the first play, not
// from the arrival, so a late start doesn't add to them: with an arrival at 12.0 and a first play
// at 12.05, the others are due at 13.05 and 14.05.
void expectChomps(const std::vector<double>& times, double from) {
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], from, 0.07);  // at the tool's arrival
    for (int i = 1; i < 3; ++i)
        EXPECT_NEAR(times[i] - times[0], i * 1.0, 0.07) << i;  // a frame or two per delayed call
}

// Skips wishes with a tool that is never the wish, up to the one wanted.
void skipTo(const std::string& wish) {
    // The limit of four ends the loop if the wish never comes, and the check after it then reports
    // that. The wish is read again straight after each wrong choice, so chooseWrong has to return
    // with the next one open.
    for (int i = 0; i < 4 && ox.wishShown() != wish; ++i) {
        // From forage to hairbrush this picks water against forage, then grass against water. A
        // wrong choice moves the wish on without any care being done.
        const std::string wrong = ox.wishShown() == "water" ? "grass" : "water";
        ASSERT_TRUE(ox.chooseWrong(wrong));
    }
    ASSERT_EQ(ox.wishShown(), wish);
}

// Gives an empty string for a null node or one that isn't a sprite, so a search for a file name in
// it fails as a plain expectation.
std::string texturePath(eng::Node* node) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    return sprite ? eng::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture()) : "";
}

// The first brushing pieces where they sit now; a piece that has begun to fall has moved sideways.
std::vector<float> piecesX() {
    std::vector<float> xs;
    for (int i = 3; i <= 7; ++i) xs.push_back(h::find("hairbrush" + std::to_string(i))->getPositionX());
    return xs;
}
// Needs a list taken earlier by piecesX, in the same order. The exact comparison works because a
// piece that hasn't fallen keeps its x. Each piece counts once however far it moved, so the result
// runs from 0 to 5.
int stepsDone(const std::vector<float>& before) {
    const std::vector<float> now = piecesX();
    int steps = 0;
    for (size_t i = 0; i < now.size(); ++i) steps += now[i] != before[i] ? 1 : 0;
    return steps;
}

TEST_F(OxTest, TheTrailFliesTheToolToItsPlaceInOneSecondThenDoneAndTheBoxIsDeselected) {
    openAtFirstWish();
    auto* box = dynamic_cast<eng::ui::CheckBox*>(ox.toolBox("forage"));
    ASSERT_NE(box, nullptr);
    const size_t mark = h::soundMark();
    h::tap(h::centreOf(box));
    EXPECT_EQ(soundsOf(mark, "sound/choose.mp3"), 1);
    EXPECT_TRUE(shown("scrollView_touch"));
    EXPECT_FALSE(shown("cicleStar"));
    EXPECT_TRUE(box->isSelected());
    // Looking just before and just after the end of the flight pins the arrival down to a short
    // window.
    h::advance(ox.trail - 0.1);
    EXPECT_EQ(soundsOf(mark, "sound/done.mp3"), 0);
    EXPECT_FALSE(shown("manjer"));
    h::advance(0.1 + ox.slack);
    EXPECT_EQ(soundsOf(mark, "sound/done.mp3"), 1);
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(shown("manjer"));
    EXPECT_TRUE(visible(fillOf("forage")));
    EXPECT_FALSE(visible(fillOf("grass")));
}

TEST_F(OxTest, FeedingLastsFiveSecondsWithThreeChompsAndTheFillSinksByHalfThenIsFullAgain) {
    openAtFirstWish();
    eng::Sprite* fill = fillOf("forage");
    ASSERT_NE(fill, nullptr);
    // Both are read before the tool is chosen, because the fill starts to sink on the tool's
    // arrival.
    const float full = fill->getPositionY(), height = fill->getContentSize().height;
    const size_t mark = h::soundMark();
    ASSERT_TRUE(ox.choose("forage"));
    // The script's choose returns ox.slack after the arrival, so the slack is taken off again to
    // get the moment the feeding began.
    const double arrived = h::now() - ox.slack;
    h::advance(2.5);
    // The whole feeding lowers the fill by half its height, so half the time lowers it by a
    // quarter: a fill 80 high is down 20 here and 40 at the end.
    EXPECT_NEAR(fill->getPositionY(), full - height / 4, 2.0);  // halfway down its half
    h::advance(ox.feed - 2.5 - 0.1);
    EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 0);
    EXPECT_NEAR(fill->getPositionY(), full - height / 2, 2.0);
    h::advance(0.2);
    EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 1);
    EXPECT_FALSE(fill->isVisible());
    // The fill is put back at its height while hidden, so the next feeding starts from a full
    // manger.
    EXPECT_FLOAT_EQ(fill->getPositionY(), full);
    expectChomps(playTimes(mark, "sound/eat 2.mp3"), arrived);
}

TEST_F(OxTest, DrinkingLastsThreeSecondsWithThreeSipsAndASecondDrinkFindsTheTroughFull) {
    open();
    ox.waitForFirstWish();
    skipTo("water");
    eng::Node* level = h::find("water_in");
    ASSERT_NE(level, nullptr);
    // Place and scale are kept from before the first drink, as the second drink must start from
    // them again.
    const eng::Vec2 place = level->getPosition();
    const float scale = level->getScale();
    const size_t mark = h::soundMark();
    ASSERT_TRUE(ox.choose("water"));
    const double arrived = h::now() - ox.slack;
    h::advance(ox.drink - 0.1);
    EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 0);
    EXPECT_LT(level->getScale(), 0.1f);
    h::advance(0.2);
    EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 1);
    EXPECT_FALSE(level->isVisible());
    expectChomps(playTimes(mark, "sound/drink.mp3"), arrived);

    // The praise and the opening of the next cloud have to pass first, or there would be no wish
    // for skipTo to read.
    h::advance(ox.praise + ox.cloudOpen + ox.slack);
    skipTo("water");
    ASSERT_TRUE(ox.choose("water"));
    EXPECT_TRUE(level->isVisible());
    EXPECT_NEAR(level->getScale(), scale, 0.01f);
    EXPECT_NEAR(level->getPositionX(), place.x, 0.5f);
    EXPECT_GT(level->getPositionY(), place.y - 5);  // just started sinking from the top
}

TEST_F(OxTest, AWrongFoodsFillGoesWithTheMangerSoTheRightFoodShowsAlone) {
    openAtFirstWish();
    ASSERT_TRUE(ox.choose("grass"));  // the ox wants forage
    EXPECT_TRUE(visible(fillOf("grass")));
    h::advance(ox.wrongSign + ox.cloudOpen + ox.slack);
    // This looks at the fill's own flag, not its parents'. A fill hidden only through the manger
    // would show again beside the forage when the manger returns.
    EXPECT_FALSE(visible(fillOf("grass")));
    skipTo("forage");
    ASSERT_TRUE(ox.choose("forage"));
    EXPECT_TRUE(visible(fillOf("forage")));
    EXPECT_FALSE(visible(fillOf("grass")));
}

// Brushing patterns: what the child's finger does, then the brushing steps done (one piece falls
// per half second of brushing) and whether the swipe loop sounds at the end of the pattern.
struct BrushCase {
    const char* name;
    // Runs with the brush already chosen. Steps and sounds are read the moment it returns, so it
    // must end at the instant to be judged.
    std::function<void()> hands;
    int steps;
    bool swiping;
};

class OxBrushTable : public OxTest, public ::testing::WithParamInterface<BrushCase> {};

TEST_P(OxBrushTable, StepsAdvanceExactlyWhileTheBrushRubsTheOxAndTheSwipeSoundsOnceAtMost) {
    openAtFirstWish();
    skipTo("hairbrush");
    ASSERT_TRUE(ox.choose("hairbrush"));
    const std::vector<float> before = piecesX();
    GetParam().hands();
    EXPECT_EQ(stepsDone(before), GetParam().steps);
    EXPECT_EQ(swipesSounding(), GetParam().swiping ? 1 : 0);
    // The check above sees only the loops left at the end; this one goes through the whole audio
    // record, so two loops overlapping in mid-pattern are caught too.
    EXPECT_LE(mostSwipesAtOnce(), 1);
}

// The way onto the back counts as brushing too, about 0.2 s, so a rub of 1.2 s makes 1.4 s: steps
// at 0.5 and 1.0, with the third not due until 1.5.
void onAndRub(double seconds) {
    ox.pressBrush();
    ox.brushOntoOx();
    ox.rub(seconds);
}

// Lets time pass with the finger left as it is, down or up.
void still(double seconds) { h::advance(seconds); }

INSTANTIATE_TEST_SUITE_P(Holds, OxBrushTable,
                         ::testing::Values(BrushCase{"OverTheOxAndMoving", [] { onAndRub(1.2); }, 2, true},
                                           BrushCase{"HeldStillOverIt", [] { onAndRub(0.3), still(0.9); }, 2, true},
                                           BrushCase{"MovedOff",
                                                     [] {
                                                         // About 0.8 s on the back gives the one step. The 2
                                                         // s spent away from it would bring four more if they
                                                         // counted.
                                                         onAndRub(0.6);
                                                         h::move(ox.oxBack() + eng::Vec2(0, 250));
                                                         still(2.0);
                                                     },
                                                     1, false},
                                           BrushCase{"BackOn",
                                                     [] {
                                                         onAndRub(0.6);
                                                         h::move(ox.oxBack() + eng::Vec2(0, 250));
                                                         still(1.0);
                                                         // With the earlier 0.8 s this makes about 1.3 s on
                                                         // the ox, past the second step at 1.0 and short of
                                                         // the third at 1.5.
                                                         ox.rub(0.5);
                                                     },
                                                     2, true},
                                           BrushCase{"TouchedAgain",
                                                     [] {
                                                         onAndRub(
                                                             0.0);  // the way onto the back brushes for about 0.2 s
                                                         ox.releaseBrush();
                                                         // The spring back adds 0.2 s to the 0.2 s of the way
                                                         // on. That makes 0.4 s, just short of a first step.
                                                         still(0.5);  // back at its start after 0.2 s
                                                         ox.pressBrush();
                                                         still(1.0);
                                                     },
                                                     0, false},
                                           BrushCase{"ReleasedTheStepsGoOnDuringTheSpringBack",
                                                     [] {
                                                         onAndRub(
                                                             0.2);  // 0.4 s on the back, 0.6 s with the spring back
                                                         ox.releaseBrush();
                                                         // A full second would be enough for two more steps,
                                                         // so a count of one shows that brushing ends with
                                                         // the spring back.
                                                         still(1.0);
                                                     },
                                                     1, false},
                                           BrushCase{"TouchedWithoutAMove",
                                                     [] {
                                                         ox.pressBrush();
                                                         // Long enough for three steps if a press alone
                                                         // counted as brushing.
                                                         still(1.5);
                                                     },
                                                     0, false}),
                         RowName());

TEST_F(OxTest, TouchingTheBrushWithoutAMoveShowsItHeldAndTheSwipeNeverStarts) {
    openAtFirstWish();
    skipTo("hairbrush");
    ASSERT_TRUE(ox.choose("hairbrush"));
    const size_t mark = h::soundMark();
    ox.pressBrush();
    h::advance(1.0);
    EXPECT_NE(texturePath(h::find("hairbrush_tool")).find("niu/hairbrush2.png"), std::string::npos);
    EXPECT_EQ(soundsOf(mark, "sound/swipe.mp3"), 0);
    EXPECT_FALSE(shown("hairbrush_tool_p"));
    // The same press goes on here; it is the move onto the ox that brings up hairbrush_tool_p and
    // the swipe.
    ox.brushOntoOx();
    EXPECT_TRUE(shown("hairbrush_tool_p"));
    EXPECT_EQ(swipesSounding(), 1);
    ox.releaseBrush();
}

TEST_F(OxTest, AfterTheFifthStepTheBrushTakesNoDragsSlidesOutAndThePraiseFollows) {
    openAtFirstWish();
    skipTo("hairbrush");
    ASSERT_TRUE(ox.choose("hairbrush"));
    eng::Node* brush = h::find("hairbrush_tool");
    const eng::Vec2 rest = brush->getPosition();
    const size_t mark = h::soundMark();
    const std::vector<float> before = piecesX();
    // The way onto the back comes on top of this time, so the fifth step is past and the slide out
    // has begun while the finger is still down.
    onAndRub(ox.brushing + 0.1);
    EXPECT_EQ(stepsDone(before), 5);
    EXPECT_EQ(swipesSounding(), 0);
    EXPECT_GT(brush->getPositionX(), rest.x + 100);  // on its way out to the right, finger or not
    // Rubbing on after the last step must neither pull the brush back nor start the swipe again.
    ox.rub(0.3);
    ox.releaseBrush();
    h::advance(0.2);
    EXPECT_FALSE(brush->isVisible());
    // The exact match shows that the hidden brush is set back at its starting place, not left
    // where the slide ended.
    EXPECT_EQ(brush->getPosition(), rest);
    EXPECT_FALSE(shown("hairbrush_tool_p"));
    EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 1);
    EXPECT_EQ(swipesSounding(), 0);
}

TEST_F(OxTest, ASecondBrushingGetsAFreshDragComponentAndThePiecesFallAgain) {
    openAtFirstWish();
    skipTo("hairbrush");
    ASSERT_TRUE(ox.choose("hairbrush"));
    eng::Node* brush = h::find("hairbrush_tool");
    eng::Component* first = brush->getComponent("TouchMoveComponent");
    ASSERT_NE(first, nullptr);
    eng::RefPtr<eng::Component> keep(first);  // so a new one cannot take its address
    ox.brushOx();
    h::advance(ox.praise + ox.cloudOpen + ox.slack);

    skipTo("hairbrush");
    // The pieces must be back by the time the wish shows, before the brush is chosen.
    for (int i = 3; i <= 7; ++i) EXPECT_TRUE(shown("hairbrush" + std::to_string(i))) << i;
    ASSERT_TRUE(ox.choose("hairbrush"));
    eng::Component* second = brush->getComponent("TouchMoveComponent");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // A count of one shows that the first component was removed, not just joined by the second.
    EXPECT_EQ(brush->getComponents().size(), 1u);
    const size_t mark = h::soundMark();
    // Taken afresh, since the pieces were put back after the first brushing and the old list would
    // no longer tell which have fallen.
    const std::vector<float> before = piecesX();
    ox.brushOx();
    EXPECT_EQ(stepsDone(before), 5);
    h::advance(ox.praise);
    // The mark was set after the first praise, so this counts only the one for the second
    // brushing.
    EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 1);
}

}  // namespace
}  // namespace ox_test
