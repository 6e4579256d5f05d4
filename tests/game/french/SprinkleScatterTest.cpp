// The sprinkle scatter over small fixture pictures: where each column's opaque run begins and
// ends, and where a tap's six sprinkles land and when they fall.
#include <algorithm>
#include <map>

#include "FriesPlay.h"
#include "RowName.h"
#include "french/frenchAddSprinkle.h"
#include "french/frenchPicHelp.h"

namespace french_test {
namespace {

std::string fixture(const std::string& name) { return TEST_FIXTURE_DIR "/french/" + name; }

// Tests call over() first: it builds the picture with the scatter on it and fills the pointers
// that tapAt() and sprinkles() use. Heights count upward from the picture's lower edge, while the
// fixtures' rows count down from the top, hence the many "30 - row" sums.
class SprinkleScatterTest : public GameTest {
protected:
    // The picture at (100, 100), the scatter over it, scanned.
    frenchAddSprinkle* over(const std::string& picture) {
        eng::Layer* layer = eng::Layer::create();
        food = eng::Sprite::create(fixture(picture));
        food->setAnchorPoint({0.5f, 0.5f});
        // The anchor is the middle, so half the size is added to put the lower left corner at
        // (100, 100). A 40 x 30 picture is centred at (120, 115).
        food->setPosition(100 + food->getContentSize().width / 2, 100 + food->getContentSize().height / 2);
        layer->addChild(food);
        scatter = frenchAddSprinkle::create();
        // As a child of the picture, the scatter has its sprinkles' positions compared directly
        // with picture columns and heights.
        food->addChild(scatter);
        scatter->setSprinklePath({fixture("sprinkle.png")});
        // Counts the taps the scatter accepts, which lets a test tell a tap that was taken but
        // added nothing from one that was not taken.
        scatter->tapCallback = [this](eng::Touch*) { ++taps; };
        h::runLayer(layer);
        scatter->caculatePos();
        return scatter;
    }
    // A tap at that point of the picture.
    void tapAt(float x, float y) { h::tap(food->convertToWorldSpace({x, y})); }
    // Includes sprinkles that are still hidden while they wait to fall.
    std::vector<eng::Sprite*> sprinkles() const {
        std::vector<eng::Sprite*> found;
        for (eng::Node* child : scatter->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) found.push_back(sprite);
        return found;
    }

    eng::Sprite* food = nullptr;
    frenchAddSprinkle* scatter = nullptr;
    int taps = 0;
};

TEST_F(SprinkleScatterTest, EachColumnKeepsTheTopAndBottomOfItsOpaqueRun) {
    over("scan_shape.png");
    const std::vector<int>& tops = scatter->getColumnTops();
    const std::vector<int>& bottoms = scatter->getColumnBottoms();
    ASSERT_EQ(tops.size(), 40u);
    ASSERT_EQ(bottoms.size(), 40u);
    for (int x = 0; x < 40; ++x) {
        SCOPED_TRACE(x);
        int top = 0, bottom = 0;
        if (x == 30) {
            // Gives top 25 and bottom 22. Alpha 151 counts as opaque here and alpha 100 in column
            // 20 does not, so the limit lies between them.
            top = 30 - 5, bottom = 30 - 8;  // alpha 151, rows 5 to 8 from the top
        } else if (x >= 5 && x <= 34 && x != 20) {
            // Top 20 and bottom 5 for columns 5 to 34, apart from 20 and 30. The columns outside
            // the shape keep 0 for both.
            top = 30 - 10, bottom = 30 - 25;
        }  // column 20 has alpha 100 only: none
        EXPECT_EQ(tops[x], top);
        EXPECT_EQ(bottoms[x], bottom);
    }
}

TEST_F(SprinkleScatterTest, ATransparentPictureScattersOverTheBandFromTenToWidthLessThirteen) {
    over("scan_clear.png");
    ASSERT_EQ(scatter->getColumnTops(), std::vector<int>(40, 0));
    // All sprinkles land at height 0 here, and those of one tap that share a height are reduced to
    // one. Several taps therefore sample more than one column.
    for (int tap = 0; tap < 5; ++tap) {
        tapAt(20, 15);
        h::advance(1.0);
    }
    EXPECT_EQ(taps, 5);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(sprinkles().empty());
    for (eng::Sprite* sprinkle : sprinkles()) {
        EXPECT_GE(sprinkle->getPositionX(), 10);
        // For 40 columns the band runs from 10 to 27.
        EXPECT_LE(sprinkle->getPositionX(), 40 - 13);
        EXPECT_FLOAT_EQ(sprinkle->getPositionY(), 0);  // every column's bottom
    }
}

TEST_F(SprinkleScatterTest, SixSprinklesFallFourAtOnceThenTheRestAndEachLandsInItsColumn) {
    over("scan_tall.png");
    const std::vector<int>& tops = scatter->getColumnTops();
    const std::vector<int>& bottoms = scatter->getColumnBottoms();
    tapAt(100, 280);
    std::vector<eng::Sprite*> fallen = sprinkles();
    ASSERT_GE(fallen.size(), 5u);  // six drawn over a range of 120 heights: a repeat is rare
    ASSERT_LE(fallen.size(), 6u);
    for (eng::Sprite* sprinkle : fallen) EXPECT_FLOAT_EQ(sprinkle->getPositionY(), 280);  // from the tap
    // After 0.05 s four sprinkles show; by 0.2 s the rest must have joined them.
    h::advance(0.05);
    std::vector<eng::Sprite*> early;
    for (eng::Sprite* sprinkle : fallen)
        if (sprinkle->isVisible()) early.push_back(sprinkle);
    EXPECT_EQ(early.size(), 4u);
    h::advance(0.15);
    for (eng::Sprite* sprinkle : fallen) EXPECT_TRUE(sprinkle->isVisible());
    // Lets the falls finish, since the positions read below must be the landing places.
    h::advance(1.0);
    std::vector<float> landings;
    for (eng::Sprite* sprinkle : fallen) {
        // The whole part of x is the index of the sprinkle's column in tops and bottoms.
        const int x = static_cast<int>(sprinkle->getPositionX());
        const float y = sprinkle->getPositionY();
        EXPECT_GE(x, 20 + 10);
        EXPECT_LE(x, 179 - 12);
        // A sprinkle lands no higher than the tap or its column's top, whichever is lower, and at
        // most 119 below that. Where the top is at or above 280, this allows 161 to 280.
        EXPECT_LE(y, std::min(tops[x], 280));
        EXPECT_GE(y, std::min(tops[x], 280) - 119);
        EXPECT_GE(y, bottoms[x]);
        const float scale = sprinkle->getScale();
        EXPECT_TRUE(scale > 0.55f && scale < 0.95f);
        landings.push_back(y);
    }
    // The sort serves both checks below: equal heights become neighbours, and landings[3] is the
    // fourth lowest.
    std::sort(landings.begin(), landings.end());
    EXPECT_EQ(std::adjacent_find(landings.begin(), landings.end()), landings.end());  // no height twice
    for (eng::Sprite* sprinkle : early)  // the four that fell first are the four lowest
        EXPECT_LE(sprinkle->getPositionY(), landings[3]);
}

TEST_F(SprinkleScatterTest, SprinklesLandingAtOneHeightShowOnlyTheFirst) {
    over("scan_flat.png");  // one opaque row: every column lands its sprinkle on it
    tapAt(30, 25);
    // The repeats are already dropped at the tap, before anything has fallen.
    EXPECT_EQ(sprinkles().size(), 1u);
    h::advance(1.0);
    ASSERT_EQ(sprinkles().size(), 1u);
    // The opaque row is 20 from the top of a picture 30 high, so the sprinkle rests at 10.
    EXPECT_FLOAT_EQ(sprinkles()[0]->getPositionY(), 30 - 20);
}

TEST_F(SprinkleScatterTest, ATapBelowTheOpaqueRunAddsNothing) {
    over("scan_tall.png");
    tapAt(100, 5);  // the run's bottom is at 11
    // The tap still reaches the callback; it is the scattering that finds no room under height 5.
    EXPECT_EQ(taps, 1);
    h::advance(1.0);
    EXPECT_TRUE(sprinkles().empty());
}

struct NarrowCase {
    const char* name;
    const char* picture;
};
// One picture has a narrow opaque shape and the other is clear, so both ways of finding the band
// are covered.
const NarrowCase kNarrows[] = {
    {"Narrow", "scan_narrow.png"},
    {"ClearNarrow", "scan_clear_narrow.png"},
};

class NarrowSilhouetteTest : public SprinkleScatterTest, public ::testing::WithParamInterface<NarrowCase> {};

TEST_P(NarrowSilhouetteTest, ASilhouetteNarrowerThanTheBandTakesTheTapButScattersNothing) {
    const char* picture = GetParam().picture;
    over(picture);
    tapAt(15, 20);
    h::advance(1.0);
    // The band leaves out 10 columns on the left and 12 on the right, so a silhouette of fewer
    // than 23 columns has none to offer. Unlike an empty scan, it still takes the tap.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(sprinkles().empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, NarrowSilhouetteTest, ::testing::ValuesIn(kNarrows), RowName());

TEST_F(SprinkleScatterTest, WithoutAPictureToScanNoTapIsTaken) {
    over("scan_shape.png");
    // The scan in over() had filled 40 columns; a second one with no width must empty them, not
    // leave the old ones in use.
    scatter->caculatePos(eng::Size{0, 30});
    EXPECT_TRUE(scatter->getColumnTops().empty());
    EXPECT_TRUE(scatter->getColumnBottoms().empty());
    tapAt(20, 20);
    h::advance(1.0);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(sprinkles().empty());

    // Both lists start with values, and of different lengths, to show that a null picture clears
    // them.
    std::vector<int> tops{1, 2}, bottoms{3};
    frenchPicHelp::caluteImage(static_cast<eng::RenderTexture*>(nullptr), tops, bottoms);
    EXPECT_TRUE(tops.empty());
    EXPECT_TRUE(bottoms.empty());
}

TEST_F(SprinkleScatterTest, WithoutSprinklePathsNoTapIsTaken) {
    over("scan_tall.png");
    // Replaces the path that over() set. The same tap on this picture scatters sprinkles when a
    // path is there, so the empty list alone makes the difference.
    scatter->setSprinklePath({});
    tapAt(100, 280);
    h::advance(1.0);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(sprinkles().empty());
}

}  // namespace
}  // namespace french_test
