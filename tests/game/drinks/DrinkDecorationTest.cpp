// The drink decoration step for each drink: the cup's jump and its lid, the straw panel and the
// straws' flights, the arrangement of the cup for drinking, and the clicks' one-second guard.
#include "DrinkPlay.h"

namespace drink_test {
namespace {

// Two nodes play the lid: the one that flies in and the one shown once it has landed.
struct LidCase {
    const char* drinkName;
    const char* flying;
    const char* landed;
};
// The names follow no common rule, so they are spelled out. "_down" marks the landed lid for the
// lemon, while the fenda's "_d" is the one that flies.
const LidCase kLids[] = {
    {"lemon", "lemon_cup_lid", "lemon_cup_lid_down"},
    {"orange", "orange_cup_lid", "orange_cup_lid_down"},
    {"fenda", "fenda_lid_d", "fenda_lid"},
    {"cola", "cola_lid", "cola_lid_up"},
    {"xuebi", "xuebi_lid_d", "xuebi_lid"},
};

class DrinkDecorationTest : public DrinkTest, public ::testing::WithParamInterface<LidCase> {};

// Gives the place of the node's own position, its anchor, in world terms, so nodes under different
// parents can be compared. The node must have a parent.
eng::Vec2 worldOf(eng::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

// One run through the whole timeline of the step, with each advance counted from the end of the
// one before. Changing a single duration in the step therefore shifts the checks that come after
// it too.
TEST_P(DrinkDecorationTest, TheCupJumpsToTheMiddleGetsItsLidAndTheStrawPanelComesIn) {
    const LidCase& c = GetParam();
    openDecoration(c.drinkName);
    eng::Node* cup = h::find(c.drinkName);
    eng::Node* lid = h::find(c.flying);
    ASSERT_TRUE(cup && lid);
    // Both places are read before anything moves. The lid's place in the scene is also where its
    // flight must end.
    const eng::Vec2 start = worldOf(cup), lidPlace = lid->getPosition();
    const eng::Vec2 middle{480, 320};
    EXPECT_FALSE(shown("icon_bg"));
    EXPECT_FALSE(shown("eat_again"));
    EXPECT_FALSE(shown("tapeat"));

    // 0.2 s from the first frame, then a 1.0 s jump of height 100 in two hops: at a quarter, a hop's top.
    h::advance(0.2 + 0.25 + 2 / 60.0);
    const eng::Vec2 quarter = worldOf(cup);
    // The point a quarter of the way along the straight path; the hop adds its height to it. From
    // y 200 to 320 the line is at 230 and the cup at 330.
    const eng::Vec2 line = start + (middle - start) * 0.25f;
    EXPECT_NEAR(quarter.y, line.y + 100, 3.0f);
    h::advance(0.75);
    EXPECT_LT(worldOf(cup).distance(middle), 0.5f);
    // Together with the 0.2 s below this puts the lid's appearance between 0.9 and 1.1 s after the
    // cup has settled.
    h::advance(0.9);  // the pause: no lid yet
    EXPECT_FALSE(lid->isVisible());
    h::advance(0.2);
    EXPECT_TRUE(lid->isVisible());
    // Visible but away from its place, so the lid is caught in flight; the landed one must not
    // show yet.
    EXPECT_NE(lid->getPosition(), lidPlace);
    EXPECT_FALSE(shown(c.landed));
    h::advance(1.25);
    EXPECT_EQ(lid->getPosition(), lidPlace);
    EXPECT_TRUE(shown(c.landed));

    // The straw panel: "no" at half scale, then the fifteen straws by number.
    EXPECT_TRUE(shown("icon_bg"));
    auto* list = dynamic_cast<eng::ui::ListView*>(h::find("listview"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        eng::ui::Widget* item = list->getItem(static_cast<ssize_t>(i));
        // The button is the item's first child. Items can hold a second child, the selection mark,
        // so the order matters here.
        ASSERT_FALSE(item->getChildren().empty());
        auto* button = dynamic_cast<eng::ui::Button*>(item->getChildren().front());
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(item->getScale(), i == 0 ? 0.5f : 1.0f) << i;
        // Item and straw numbers differ by one because "no" takes the first place: item 5 is the
        // button "4" with picture straw_ui4.png.
        EXPECT_EQ(button->getName(), i == 0 ? "no" : std::to_string(i - 1));
        EXPECT_EQ(button->getNormalTextureName(),
                  i == 0 ? "png/no.png" : "drink/straw_ui/straw_ui" + std::to_string(i - 1) + ".png");
    }
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 30);
    EXPECT_FLOAT_EQ(list->getTopPadding(), 10);
}

INSTANTIATE_TEST_SUITE_P(EachDrink, DrinkDecorationTest, ::testing::ValuesIn(kLids),
                         [](const ::testing::TestParamInfo<LidCase>& info) {
                             // The drink's name becomes part of the test's name, so it may hold
                             // letters, digits and underscores but no spaces or dashes.
                             return std::string(info.param.drinkName);
                         });

class StrawFlightTest : public DrinkTest, public ::testing::WithParamInterface<int> {};

// The flight has two halves of 0.5 s: up to a point 200 above the cup's straw, then down onto it.
// The extra frame on each wait lets the step at the end of a half run.
TEST_P(StrawFlightTest, AStrawFliesAboveTheCupDropsOntoItAndCallsTheNextButtonIn) {
    const int item = GetParam();
    openDecoration("cola");
    // The list can be used once the lid is on and the panel has come in, so every test that picks
    // a straw waits this long first.
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    const int flyersBefore = countOf<eng::Sprite>();
    ASSERT_TRUE(play.chooseStraw(item));
    // The parameter is the place in the list, and straws are numbered from zero after "no", hence
    // one less.
    const std::string picture = DrinkDecLayer::strawPicture(item - 1);
    eng::Node* straw = h::find("cola_straw");
    const eng::Vec2 strawAt = h::centreOf(straw);
    eng::Sprite* flyer = nullptr;
    // The flying sprite is found by its picture. The cup's own straw is left out because it may
    // show the same one, and sprites without a texture are skipped before their file is asked for.
    NodalHelper::visitAllNode(eng::Director::getInstance()->getRunningScene(), [&](eng::Node* node) {
        auto* each = dynamic_cast<eng::Sprite*>(node);
        if (each && each != straw && each->getTexture() &&
            endsWith(eng::TextureCache::getInstance()->getTextureFilePath(each->getTexture()), picture))
            flyer = each;
    });
    ASSERT_NE(flyer, nullptr);
    h::advance(0.5 + 1 / 60.0);
    EXPECT_LT(worldOf(flyer).distance(strawAt + eng::Vec2(0, 200)), 1.0f);
    // Taken in mid-flight, so the sounds of the choice are not counted and the landing sound must
    // come after this point.
    const size_t mark = h::soundMark();
    EXPECT_FALSE(shown("btn_next"));
    h::advance(0.5 + 1 / 60.0);
    EXPECT_FALSE(flyer->isVisible());  // it stays in the layer, out of sight
    EXPECT_NE(flyer->getParent(), nullptr);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/done.mp3"), 1);
    // The cup's straw is a node of its own: on landing it is shown with the chosen picture, in
    // place of the flyer.
    EXPECT_TRUE(straw->isVisible());
    EXPECT_TRUE(endsWith(pictureOf("cola_straw"), picture));
    EXPECT_TRUE(shown("btn_next"));
    // One frame into its entrance the button is still near the right edge, which tells a slide
    // from a plain appearance.
    h::frames(1);
    EXPECT_GT(worldOf(h::find("btn_next")).x, 900);  // coming in from the right
    // The flyer is hidden but not removed, so there are more sprites than before the choice.
    EXPECT_GT(countOf<eng::Sprite>(), flyersBefore);
}

// The first, a middle and the last straw. Item 0 is "no", which behaves differently and has its
// own test below.
INSTANTIATE_TEST_SUITE_P(Items, StrawFlightTest, ::testing::Values(1, 8, 15),
                         [](const ::testing::TestParamInfo<int>& info) { return "Item" + std::to_string(info.param); });

TEST_F(DrinkTest, NoStrawHidesTheStrawAndDoesNotCallTheNextButtonIn) {
    openDecoration("lemon");
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    // Shows first that a straw does appear on the lemon, so that its absence after "no" means
    // something.
    ASSERT_TRUE(play.chooseStraw(3));
    h::advance(Script::strawFlight + Script::nextIn + kSettle);
    ASSERT_TRUE(shown("lemon_straw"));
    // The next button, once in, stays; so a fresh step shows "no" on its own.
    freshLaunch();
    openDecoration("lemon");
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    const size_t mark = h::soundMark();
    ASSERT_TRUE(play.chooseStraw(0));
    h::advance(Script::strawFlight + Script::nextIn + kSettle);
    EXPECT_FALSE(shown("lemon_straw"));
    EXPECT_FALSE(shown("btn_next"));
    // The choice itself is heard, but the landing sound is not.
    const std::vector<std::string> heard = h::soundsSince(mark);
    EXPECT_EQ(count(heard, "sound/other/category_selection_1.mp3"), 1);
    EXPECT_EQ(count(heard, "sound/general/select.mp3"), 1);
    EXPECT_EQ(count(heard, "sound/done.mp3"), 0);
}

TEST_F(DrinkTest, OfTwoStrawsInFlightTheOneThatLandsLastDecidesAndOneMarkIsInTheList) {
    openDecoration("fenda");
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    ASSERT_TRUE(play.chooseStraw(2));
    h::advance(0.4);
    ASSERT_TRUE(play.chooseStraw(5));
    h::advance(0.7);
    EXPECT_TRUE(endsWith(pictureOf("fenda_straw"), DrinkDecLayer::strawPicture(1)));  // the first has landed
    h::advance(0.5);
    EXPECT_TRUE(endsWith(pictureOf("fenda_straw"), DrinkDecLayer::strawPicture(4)));
    // All items are searched, not just the chosen one, so a mark left behind on item 2 would raise
    // the count to two.
    int marks = 0;
    auto* list = dynamic_cast<eng::ui::ListView*>(h::find("listview"));
    for (eng::ui::Widget* item : list->getItems())
        for (eng::Node* child : item->getChildren())
            if (auto* mark = dynamic_cast<eng::Sprite*>(child))
                if (endsWith(eng::TextureCache::getInstance()->getTextureFilePath(mark->getTexture()),
                             "png/dec/bg_up.png")) {
                    ++marks;
                    EXPECT_EQ(item, list->getItem(5));
                }
    EXPECT_EQ(marks, 1);
}

class CitrusPartsTest : public DrinkTest, public ::testing::WithParamInterface<const char*> {};

// The ice and the rim are hung under the liquid when drinking is set up, so that they go down with
// it. Their local positions have to be worked out anew for the new parent, or they would jump on
// the screen at that moment.
TEST_P(CitrusPartsTest, DrinkingSetUpKeepsTheLemonAndOrangePartsInPlaceAndSinksThemWithTheDrink) {
    const char* drinkName = GetParam();
    const std::string ice = std::string(drinkName) + "_cup_ice", rim = std::string(drinkName) + "_cup_in_up";
    openDecoration(drinkName);
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    ASSERT_TRUE(play.chooseStraw(1));
    h::advance(Script::strawFlight + Script::nextIn + kSettle);
    // World places, as a local position means something else once the parent has changed.
    const eng::Vec2 iceAt = worldOf(h::find(ice)), rimAt = worldOf(h::find(rim));
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(Script::hintIn + kSettle);
    eng::Sprite* liquid = liquidOf(drinkName);
    ASSERT_NE(liquid, nullptr);
    EXPECT_EQ(h::find(ice)->getParent(), liquid);
    EXPECT_EQ(h::find(rim)->getParent(), liquid);
    EXPECT_LT(worldOf(h::find(ice)).distance(iceAt), 0.5f);
    EXPECT_LT(worldOf(h::find(rim)).distance(rimAt), 0.5f);
    ASSERT_TRUE(play.holdCup(drinkName, 3.0));
    // A long hold lowers the liquid by half its height, and the parts by the same amount: with a
    // liquid 200 high they end 100 lower.
    const float drop = liquid->getContentSize().height / 2;
    EXPECT_NEAR(worldOf(h::find(ice)).y, iceAt.y - drop, 2.0f);
    EXPECT_NEAR(worldOf(h::find(rim)).y, rimAt.y - drop, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Drinks, CitrusPartsTest, ::testing::Values("lemon", "orange"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

struct SodaCase {
    const char* drinkName;
    std::vector<std::pair<const char*, int>> zOrders;
};
// The numbers differ from drink to drink, but the layering is the same: the flying lid lies under
// the straw and the landed lid above it, as with the xuebi's 15, 19 and 25. A changed number must
// keep that order.
const SodaCase kSodas[] = {
    {"fenda", {{"fenda_lid_d", 19}, {"fenda_lid", 25}, {"fenda_straw", 21}}},
    {"cola", {{"cola_lid_up", 100}, {"cola_lid", 19}, {"cola_straw", 21}}},
    {"xuebi", {{"xuebi_lid_d", 15}, {"xuebi_lid", 25}, {"xuebi_straw", 19}}},
};

class SodaOrderTest : public DrinkTest, public ::testing::WithParamInterface<SodaCase> {};

TEST_P(SodaOrderTest, DrinkingSetUpPutsTheLidsAndStrawsOfTheSodasInTheirOrder) {
    const SodaCase& c = GetParam();
    upToDrinking(c.drinkName);
    for (const auto& [name, z] : c.zOrders) EXPECT_EQ(h::find(name)->getLocalZOrder(), z) << name;
    EXPECT_EQ(h::find(drink::part(c.drinkName, "_up"))->getLocalZOrder(), 100);
    EXPECT_FALSE(shown(drink::part(c.drinkName, "_in")));
    // Setting up must not lower the drink: it is still full until the cup is held.
    EXPECT_FLOAT_EQ(sunk(c.drinkName), 0);
}

INSTANTIATE_TEST_SUITE_P(Sodas, SodaOrderTest, ::testing::ValuesIn(kSodas),
                         [](const ::testing::TestParamInfo<SodaCase>& info) {
                             return std::string(info.param.drinkName);
                         });

// Setting up twice would leave two clipping nodes in the scene, so their number is what shows that
// the second tap did nothing.
TEST_F(DrinkTest, ADoubleTapOnTheNextButtonSetsDrinkingUpOnce) {
    openDecoration("orange");
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    ASSERT_TRUE(play.chooseStraw(1));
    h::advance(Script::strawFlight + Script::nextIn + kSettle);

    // The first tap hides the button, so the second finds nothing to press.
    ASSERT_TRUE(h::tap("btn_next"));
    h::frames(1);
    // Aimed at the place and not at the name, and its result is not asserted, since the button is
    // hidden by now.
    h::tap(h::centreOf(h::find("btn_next")));
    h::advance(Script::hintIn + kSettle);
    EXPECT_TRUE(shown("tapeat"));
    EXPECT_EQ(countNamed("clipNode"), 1);
}

// Counted from the tap on reset, "no" comes at 0.4 s, the dropped tap at 0.7 s and the home button
// at 0.8 s. The home button gets through although the same second is still running.
TEST_F(DrinkTest, AClickWithinASecondOfAnAcceptedOneIsDroppedButTheHomeButtonIsNot) {
    // The reset question answered no is a click; the next button within a second is dropped.
    openDecoration("orange");
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    ASSERT_TRUE(play.chooseStraw(1));
    h::advance(Script::strawFlight + Script::nextIn + kSettle);
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(0.4);
    ASSERT_TRUE(h::tap("btn_no"));
    h::advance(0.3);
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(0.1);
    // A dropped click leaves everything as it was: the button still stands and drinking has not
    // begun.
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_FALSE(shown("tapeat"));
    ASSERT_TRUE(h::tap("btn_home"));
    h::advance(0.3);
    EXPECT_TRUE(h::find("btn_yes") != nullptr) << "the start-over question is up";
    ASSERT_TRUE(h::tap("btn_no"));
    // The next tap falls 1.3 s after the first question's "no", so the guard has run out. It is
    // just 0.6 s after the home question's "no", which therefore does not start the guard again.
    h::advance(0.6);
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(0.1);
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_TRUE(shown("tapeat"));
}

TEST_F(DrinkTest, WithNoDrinkPouredTheLemonStandsIn) {
    openDecoration("");
    EXPECT_TRUE(h::logged("DrinkDecLayer: no drink \"\" to decorate, the lemon stands in"));
    h::advance(0.2 + 1.0 + kSettle);
    EXPECT_LT(worldOf(h::find("lemon")).distance({480, 320}), 0.5f);
}

TEST_F(DrinkTest, ForADrinkItDoesNotKnowTheLemonStandsIn) {
    openDecoration("milk");
    EXPECT_TRUE(h::logged("DrinkDecLayer: no drink \"milk\" to decorate, the lemon stands in"));
    h::advance(Script::lidOn + kSettle);
    EXPECT_TRUE(shown("lemon_cup_lid_down"));
}

}  // namespace
}  // namespace drink_test

namespace drink_test {
namespace {

// The straw's landing calls the next button in without asking whether drinking has begun. So a
// button already hidden returns and can be pressed again, and that second press ends the step.
TEST_F(DrinkTest, AStrawLandingAfterTheChildWentOnToDrinkCallsTheNextButtonBackWhichLeaves) {
    openDecoration("xuebi");
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    ASSERT_TRUE(play.chooseStraw(1));
    h::advance(Script::strawFlight + Script::nextIn + kSettle);
    // This straw is still in the air when the next button is tapped below.
    ASSERT_TRUE(play.chooseStraw(6));
    eng::Node* next = h::find("btn_next");
    // Read while the button rests, since its second entrance must end at exactly this place.
    const eng::Vec2 place = next->getPosition();
    ASSERT_TRUE(h::tap("btn_next"));
    EXPECT_FALSE(next->isVisible());
    h::advance(Script::strawFlight + kSettle);
    EXPECT_TRUE(endsWith(pictureOf("xuebi_straw"), DrinkDecLayer::strawPicture(5)));
    EXPECT_TRUE(shown("tapeat"));
    ASSERT_TRUE(next->isVisible());
    EXPECT_GT(next->getPositionX(), place.x);  // from the right
    h::advance(Script::nextIn + kSettle);
    EXPECT_EQ(next->getPosition(), place);

    ASSERT_TRUE(h::tap("btn_next"));  // the second press: the story ends, the cup still full
    h::advance(kSettle);
    EXPECT_NE(AdLoadingLayerBase::s_currentInstance, nullptr);
    // Waits at most 360 frames, 6 s at 60 a second, and stops as soon as the map is up. The check
    // after the loop is what fails if it never comes.
    for (int frame = 0; frame < 6 * 60 && h::layerClass() != "MapLayer"; ++frame) h::frames(1);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_TRUE(meadowFoodData::getIsDone());
}

// The same class name is the key in two places, the creation by name and the developer menu's
// list, so a screen renamed in one of them fails here.
TEST_F(DrinkTest, BothScreensComeByNameAndAreInTheSceneList) {
    for (const char* name : {"DrinkLayer", "DrinkDecLayer"}) {
        auto* screen = dynamic_cast<BaseStepLayer*>(DynObject::createDynObject(name));
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(screen->getClassInfo()->getClassName(), name);
        EXPECT_EQ(MainScene::getSceneCreates().count(name), 1u) << name;
    }
}

}  // namespace
}  // namespace drink_test

namespace drink_test {
namespace {

TEST_F(DrinkTest, ShowingTheStrawPanelAgainRebuildsTheListWithoutTheOldMark) {
    openDecoration("orange");
    h::advance(Script::lidOn + Script::panelIn + kSettle);
    ASSERT_TRUE(play.chooseStraw(3));
    auto* list = dynamic_cast<eng::ui::ListView*>(h::find("listview"));
    // Used before the panel is shown again and not after it, because rebuilding the list throws
    // the old items away.
    eng::ui::Widget* before = list->getItem(3);
    ASSERT_EQ(before->getChildrenCount(), 2u);  // the button and the selection mark
    // No scene file of this game has "btn_back", the one way the child shows the panel again.
    auto* step = dynamic_cast<DrinkDecLayer*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
    // The step is called directly below, so it has to be the running scene's first child.
    ASSERT_NE(step, nullptr);
    // The list must be emptied before it is filled: otherwise there would be 32 items, and the old
    // item 3 would still carry its mark.
    step->showDecBg("");
    ASSERT_EQ(list->getItems().size(), 16u);
    for (eng::ui::Widget* item : list->getItems()) EXPECT_EQ(item->getChildrenCount(), 1u);
    // Hiding empties the list and takes the panel away within the call; no frame runs before the
    // checks.
    step->hideDecBg("candy");
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_FALSE(shown("icon_bg"));
}

}  // namespace
}  // namespace drink_test
