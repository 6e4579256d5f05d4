// Meat pounding played like a child: five hits a piece fill the bar and send the piece to the
// plate; the hit comes at the end of the swing; marks show only over the meat and travel with it;
// after the third piece the frying step fades in. The map's burger spot opens the step by name.
#include "BurgerTest.h"
#include "common/component/ZRComponent.h"
#include "hamburger/TouchMeatLayer.h"
#include "shell/MapLayer.h"

namespace burger_test {
namespace {

using script::BurgerScript;

constexpr eng::Color3B kMark{0x3a, 0x0a, 0x04};

class MeatPoundingTest : public BurgerTest {
protected:
    void SetUp() override {
        BurgerTest::SetUp();
        meat = open<TouchMeatLayer>();
        h::advance(BurgerScript::meatEntrance);
    }
    static float bar() {
        auto* loading = dynamic_cast<eng::ui::LoadingBar*>(h::find("progressbar_in"));
        return loading ? loading->getPercent() : -1;
    }
    static eng::Node* piece(int index) { return h::find(BurgerScript::pieceName(index)); }
    static size_t marksOn(int index) {
        eng::Node* clip = piece(index) ? piece(index)->getChildByName("clipNode") : nullptr;
        return clip ? clip->getChildrenCount() : 0;
    }
    TouchMeatLayer* meat = nullptr;
};

TEST_F(MeatPoundingTest, EveryHitFillsTheBarAndEachFifthSendsThePieceToThePlate) {
    const size_t mark = h::soundMark();
    // After hit n the bar aims at 7 n, and shows at most 100.
    struct Row {
        int hits;
        float bar;
        int onPlate;  // pieces on the plate once that hit has been dealt with
    };
    const Row rows[] = {{1, 7, 0},   {2, 14, 0},  {3, 21, 0},  {4, 28, 0},  {5, 35, 1},
                        {6, 42, 1},  {7, 49, 1},  {8, 56, 1},  {9, 63, 1},  {10, 70, 2},
                        {11, 77, 2}, {12, 84, 2}, {13, 91, 2}, {14, 98, 2}, {15, 100, 3}};
    const BurgerScript child;
    eng::Node* plate = h::find("beef_plate");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hits);
        const int current = (row.hits - 1) / TouchMeatLayer::hitsPerPiece;
        ASSERT_TRUE(child.hit(current));
        EXPECT_FLOAT_EQ(bar(), row.bar);
        EXPECT_EQ(countSince(mark, "sound/rou.mp3"), row.hits);
        if (row.hits % TouchMeatLayer::hitsPerPiece != 0) continue;
        EXPECT_TRUE(piece(current)->getComponents().empty()) << "a pounded piece takes no more taps";
        h::advance(1.0);  // the plate has flown in and the piece is on its way
        EXPECT_EQ(piece(current)->getParent(), plate);
        h::advance(BurgerScript::pieceToPlate + BurgerScript::nextPieceIn - 1.6);
        int plated = 0;
        for (eng::Node* child : plate->getChildren())
            if (child->getName().rfind("beef", 0) == 0) ++plated;
        EXPECT_EQ(plated, row.onPlate);
        if (current < 2) {
            EXPECT_TRUE(piece(current + 1)->isVisible()) << "the next piece is on the board";
        }
    }
    EXPECT_EQ(countSince(mark, "sound/done.mp3"), 3);
}

TEST_F(MeatPoundingTest, TheHitComesAtTheEndOfTheSwingAndTapsWaitForTheHammer) {
    const size_t mark = h::soundMark();
    eng::Node* beef = piece(0);
    h::tap(h::centreOf(beef));
    h::advance(0.2);
    EXPECT_EQ(countSince(mark, "sound/rou.mp3"), 0);
    EXPECT_EQ(marksOn(0), 0u);
    EXPECT_FLOAT_EQ(bar(), 0);
    h::advance(0.1);
    EXPECT_EQ(countSince(mark, "sound/rou.mp3"), 1);
    EXPECT_EQ(marksOn(0), 1u);
    h::advance(0.2);
    h::tap(h::centreOf(beef));  // 0.5 s after the first tap, 0.25 s after its hit: ignored
    h::advance(0.5);
    EXPECT_EQ(countSince(mark, "sound/rou.mp3"), 1);
    // 0.85 s after the hit the hammer is on its way home; a tap swings it from there.
    h::tap(h::centreOf(beef));
    h::advance(0.3);
    EXPECT_EQ(countSince(mark, "sound/rou.mp3"), 2);
    EXPECT_EQ(marksOn(0), 2u);
}

TEST_F(MeatPoundingTest, TouchesOffTheCurrentPieceDoNothing) {
    const size_t mark = h::soundMark();
    eng::Node* hammer = h::find("hammer");
    const eng::Vec2 rest = hammer->getPosition();
    h::tap(h::centreOf(h::find("chopping_board")) + eng::Vec2(0, -120));  // the board, off the piece
    h::tap(h::centreOf(piece(1)));                                        // a piece not dealt yet
    h::advance(1.0);
    EXPECT_EQ(countSince(mark, "sound/rou.mp3"), 0);
    EXPECT_EQ(hammer->getPosition(), rest);
    const BurgerScript child;
    ASSERT_TRUE(child.poundPiece(0));
    h::advance(BurgerScript::pieceToPlate + BurgerScript::nextPieceIn - 0.6);
    ASSERT_TRUE(child.hit(1));
    h::advance(1.0);
    h::tap(h::centreOf(piece(0)));  // the piece on the plate, which has gone again
    h::advance(1.0);
    EXPECT_EQ(countSince(mark, "sound/rou.mp3"), 6);
}

TEST_F(MeatPoundingTest, MarksShowOverTheMeatOnlyAndStayOnThePieceOnThePlate) {
    eng::Node* beef = piece(0);
    const BurgerScript child;
    ASSERT_TRUE(child.hit(0));  // the middle
    const eng::Vec2 corner = beef->convertToWorldSpace({4, 4});
    const eng::Vec2 middle = h::centreOf(beef);
    ASSERT_TRUE(child.hit(0, corner - middle));  // inside the piece's box, outside its disc
    h::advance(0.5);                             // the hammer is home
    EXPECT_TRUE(sameColour(pixelAt(middle), kMark));
    EXPECT_FALSE(sameColour(pixelAt(corner), kMark, 40));
    EXPECT_EQ(marksOn(0), 2u);

    ASSERT_TRUE(child.hit(0, {20, 20}));
    ASSERT_TRUE(child.hit(0, {-20, 20}));
    ASSERT_TRUE(child.hit(0, {20, -20}));
    h::advance(2.4);  // on the plate, the burst over
    ASSERT_EQ(beef->getParent(), h::find("beef_plate"));
    eng::Node* clip = beef->getChildByName("clipNode");
    eng::Node* first = clip->getChildren().front();
    EXPECT_TRUE(sameColour(pixelAt(first->convertToWorldSpace({20, 20})), kMark));
}

TEST_F(MeatPoundingTest, TheThirdPlateJumpsToTheMiddleAndTheFryingStepFadesIn) {
    const BurgerScript child;
    for (int pieceIndex = 0; pieceIndex < 3; ++pieceIndex) {
        for (int k = 0; k < TouchMeatLayer::hitsPerPiece; ++k) {
            ASSERT_TRUE(child.hit(pieceIndex));
        }
        if (pieceIndex < 2) h::advance(BurgerScript::pieceToPlate + BurgerScript::nextPieceIn - 0.6);
    }
    const size_t mark = h::soundMark();
    const size_t changes = h::sceneChanges().size();
    h::advance(BurgerScript::pieceToPlate + 1.0 - 0.6 + 0.1);  // the plating, then the jump lands
    eng::Node* plate = h::find("beef_plate");
    EXPECT_TRUE(plate->isVisible());
    EXPECT_TRUE(h::centreOf(plate).fuzzyEquals({480, 320}, 1.0f));
    EXPECT_EQ(countSince(mark, "sound/done.mp3"), 2);  // the third piece's landing, the finish
    EXPECT_GE(countOf<eng::ParticleSystem>(meat), 1);
    h::advance(2.4);
    EXPECT_EQ(h::sceneChanges().size(), changes);
    h::advance(0.2);
    ASSERT_TRUE(h::transition());
    EXPECT_EQ(h::transition()->kind, "Fade");
    EXPECT_FLOAT_EQ(h::transition()->duration, 0.8f);
    EXPECT_EQ(h::transition()->color, eng::Color3B::WHITE);
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerBakeLayer");
}

class MapToMeatTest : public BurgerTest {};

TEST_F(MapToMeatTest, TheBurgerSpotOpensTheStepByNameWithAWhiteFade) {
    h::runLayer(MapLayer::create());
    h::advance(0.5);
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("hamburger_touch"));
    h::advance(2.25);
    EXPECT_EQ(h::sceneChanges().size(), changes);
    h::advance(0.1);
    ASSERT_EQ(h::sceneChanges().size(), changes + 1);
    EXPECT_EQ(h::sceneChanges().back().layerClass, "TouchMeatLayer");
    ASSERT_TRUE(h::transition());
    EXPECT_EQ(h::transition()->kind, "Fade");
    EXPECT_FLOAT_EQ(h::transition()->duration, 0.8f);
    EXPECT_EQ(h::transition()->color, eng::Color3B::WHITE);
    EXPECT_FALSE(h::logged("nothing opens"));
}

}  // namespace
}  // namespace burger_test
