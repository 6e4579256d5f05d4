// The drink machine played like a child, for each of the five drinks: the machine and the finger,
// the tap, the cup's flight, the pour and the way on; then the taps that must not act and the
// ways out that must leave nothing behind.
#include "DrinkPlay.h"
#include "RowName.h"

namespace drink_test {
namespace {

// Runs once for each drink name, on the shared drink station set-up. The two helpers judge the
// pour by the pixels on the screen, so a level that moves but isn't drawn still fails.
class DrinkMachineTest : public DrinkTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The screen's picture now, read back.
    eng::RefPtr<eng::Image> screen() {
        // One file name serves each call, so a later picture overwrites an earlier one. The check
        // below can't be an ASSERT, since gtest allows those only in functions that return void.
        const std::string file = h::writablePath() + "machine.png";
        EXPECT_TRUE(h::screenshot(file));
        return eng::RefPtr<eng::Image>(eng::Image::createWithImageFile(file));
    }
    // Rows of the level picture's box, in the upper and the lower half, that show the liquid.
    std::pair<int, int> liquidRows(const std::string& drinkName, const eng::Color4B& liquid) {
        eng::Node* level = h::find(drink::part(drinkName, "_in"));
        eng::RefPtr<eng::Image> picture = screen();
        // The callers compare with 0 or more, so -1 makes their checks fail instead of passing for
        // an empty cup.
        if (!level || !picture) return {-1, -1};
        const eng::Vec2 low = level->convertToWorldSpace({0, 0});
        const eng::Size size = level->getContentSize();
        int upper = 0, lower = 0;
        // The outermost row at top and bottom and two columns at each side are skipped, which
        // keeps blended edge pixels out of the count.
        for (int row = 1; row < static_cast<int>(size.height) - 1; ++row) {
            int same = 0;
            // World y grows upwards from the bottom, image rows downwards from the top. With a
            // picture 640 high and the box's bottom at 200, row 1 is image row 438. This takes one
            // pixel per point.
            const int y = picture->getHeight() - 1 - static_cast<int>(low.y) - row;
            for (int x = 2; x < static_cast<int>(size.width) - 2; ++x) {
                const eng::Color4B seen = picture->getPixel(static_cast<int>(low.x) + x, y);
                if (seen.r == liquid.r && seen.g == liquid.g && seen.b == liquid.b) ++same;
            }
            // A row counts once, however many of its pixels match, so the outline's width doesn't
            // matter.
            if (same == 0) continue;
            (row < size.height / 2 ? lower : upper) += 1;
        }
        return {upper, lower};
    }
};

// The match in liquidRows is exact, so these values must equal the pixels as drawn. A name missing
// from the table gets a default colour.
eng::Color4B liquidColour(const std::string& drinkName) {
    static const std::pair<const char*, eng::Color4B> colours[] = {
        {"lemon", {0xf4, 0xe0, 0x4d, 255}}, {"orange", {0xff, 0x9a, 0x1f, 255}}, {"fenda", {0xb0, 0x4f, 0xc8, 255}},
        {"cola", {0x5a, 0x2c, 0x14, 255}},  {"xuebi", {0xa8, 0xea, 0xa0, 255}},
    };
    for (const auto& [name, colour] : colours)
        if (drinkName == name) return colour;
    return {};
}

TEST_P(DrinkMachineTest, TheTapPoursItsDrinkAndTheDecorationStepFollows) {
    const std::string drinkName = GetParam();
    openMachine();
    eng::Node* machine = h::find("drink_machine");
    ASSERT_NE(machine, nullptr);
    const eng::Vec2 machinePlace = machine->getPosition();
    EXPECT_FALSE(machine->isVisible());
    for (const char* each : drink::names) EXPECT_FALSE(shown(each)) << each;

    // The machine slides in from the left 0.1 s after the entrance.
    h::advance(0.05);
    EXPECT_FALSE(machine->isVisible());
    h::advance(0.1);
    // 0.15 s have passed: the slide began at 0.1 s, so the machine shows but is still left of its
    // place.
    EXPECT_TRUE(machine->isVisible());
    EXPECT_LT(machine->getPositionX(), machinePlace.x);
    h::advance(0.9 + kSettle);
    EXPECT_EQ(machine->getPosition(), machinePlace);

    // The finger wobbles 130 points below the machine's centre.
    eng::Node* finger = h::find("finger");
    ASSERT_NE(finger, nullptr);
    const eng::Vec2 fingerWorld = finger->getParent()->convertToWorldSpace(finger->getPosition());
    EXPECT_NEAR(fingerWorld.x, h::centreOf(machine).x, 0.5f);
    EXPECT_NEAR(fingerWorld.y, h::centreOf(machine).y - 130, 0.5f);
    const float tilt = finger->getRotation();
    h::advance(0.25);
    EXPECT_NE(finger->getRotation(), tilt);

    // A touch coming down on the spot acts at once.
    const std::string spotName = "machine_touch_" + drinkName;
    eng::Node* spot = h::find(spotName);
    ASSERT_NE(spot, nullptr);
    eng::Node* cup = h::find(drinkName);
    // Read before the press, because the cup's flight must end on this same spot.
    const eng::Vec2 cupPlace = cup->getPosition();
    const size_t mark = h::soundMark();
    // The finger stays down until the checks below are through, which proves that the touch's
    // start acts and not its lift.
    h::press(h::centreOf(spot));
    h::frames(1);
    EXPECT_FALSE(finger->isVisible());
    EXPECT_EQ(count(h::soundsSince(mark), "sound/choose.mp3"), 5);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/ingredients_fly_in.mp3"), 1);
    EXPECT_TRUE(endsWith(pictureOf(spotName), DrinkLayer::tappedPicture));
    eng::Node* star = h::find("cicleStar");
    EXPECT_LT(h::centreOf(spot).distance(star->getParent()->convertToWorldSpace(star->getPosition())), 0.5f);
    EXPECT_TRUE(cup->isVisible());
    for (const char* each : drink::names)
        if (drinkName != each) {
            EXPECT_FALSE(shown(each)) << each;
        }
    h::release();
    h::advance(0.6);
    EXPECT_NE(cup->getPosition(), cupPlace);  // still flying
    EXPECT_EQ(meadowFoodData::getSelectGameName(), "");
    // Completes the flight and adds two frames, so that the step after it has begun.
    h::advance(Script::cupFlight - 0.6 + 2 / 60.0);

    // The pour: the stream, the loop, the chosen drink stored at its start.
    EXPECT_EQ(cup->getPosition(), cupPlace);
    EXPECT_TRUE(shown(drink::part(drinkName, "_fall")));
    EXPECT_EQ(loopsPlaying("sound/add water.mp3"), 1);
    EXPECT_EQ(meadowFoodData::getSelectGameName(), drinkName);
    EXPECT_EQ(h::find(drink::part(drinkName, "_up"))->getLocalZOrder(), 100);
    auto* clip = dynamic_cast<eng::ClippingNode*>(cup->getChildByName("clipNode"));
    ASSERT_NE(clip, nullptr);
    // This picture stays hidden while the liquid shows through the clipping node, but its place
    // and size still give liquidRows its box.
    eng::Node* level = h::find(drink::part(drinkName, "_in"));
    EXPECT_FALSE(level->isVisible());
    // Halfway through the 2 s pour, the liquid must be in the lower half only.
    h::advance(1.0);
    const auto [upperHalf, lowerHalf] = liquidRows(drinkName, liquidColour(drinkName));
    EXPECT_EQ(upperHalf, 0);
    EXPECT_GT(lowerHalf, 0);
    EXPECT_TRUE(endsWith(pictureOf(drink::part(drinkName, "_fall")), "drink/fall/" + drinkName + "1.png"));

    // Full at 2.0 s: the stencil on its place, the loop stopped, the burst and the done sound.
    const size_t beforeFull = h::soundMark();
    h::advance(1.0 + 2 / 60.0);
    EXPECT_EQ(clip->getStencil()->getPosition(), level->getPosition());
    // The upper half must now show as many rows as the lower half did midway. In a box 60 high,
    // rows 1 to 58 are read, 29 in each half, so 0 and 29 before asks for 29 here.
    EXPECT_EQ(liquidRows(drinkName, liquidColour(drinkName)).first, lowerHalf > 0 ? upperHalf + lowerHalf : 0)
        << "the full cup shows the whole picture";
    EXPECT_EQ(loopsPlaying("sound/add water.mp3"), 0);
    EXPECT_FALSE(shown(drink::part(drinkName, "_fall")));
    EXPECT_EQ(count(h::soundsSince(beforeFull), "sound/done.mp3"), 1);
    EXPECT_EQ(countOf<eng::ParticleSystem>(), 2);  // the star ring and the finish burst

    // 2.5 s later the decoration step, through a 0.8 s white fade.
    const size_t changes = h::sceneChanges().size();
    // Just over 2.4 s after the cup is full, nothing may have changed yet; the next 0.2 s cross
    // the 2.5 s mark.
    h::advance(2.4);
    EXPECT_EQ(h::sceneChanges().size(), changes);
    h::advance(0.2);
    // An ASSERT, since the next line reads the last entry of the list.
    ASSERT_EQ(h::sceneChanges().size(), changes + 1);
    EXPECT_EQ(h::sceneChanges().back().layerClass, "DrinkDecLayer");
    std::optional<h::TransitionInfo> fade = h::transition();
    ASSERT_TRUE(fade.has_value());
    EXPECT_EQ(fade->kind, "Fade");
    EXPECT_FLOAT_EQ(fade->duration, 0.8f);
    EXPECT_EQ(fade->color, eng::Color3B::WHITE);
}

INSTANTIATE_TEST_SUITE_P(EachDrink, DrinkMachineTest, ::testing::ValuesIn(drink::names),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(DrinkTest, OnlyTheFirstTouchOnTheMachinePoursAndNoSecondDrinkFollows) {
    openMachine();
    h::advance(Script::machineIn);
    ASSERT_TRUE(play.tapDrink("cola"));
    h::advance(0.3);
    // Taken after the first tap's own sounds, so a sound from one of the ignored taps would raise
    // the count above two.
    const size_t mark = h::soundMark();
    // The result tells only that the tap was made; whether it had an effect is checked at the end.
    // This one falls in the cup's flight, the next two in the pour, one of them on the chosen
    // drink again.
    ASSERT_TRUE(play.tapDrink("lemon"));
    h::advance(Script::cupFlight + 0.5);
    ASSERT_TRUE(play.tapDrink("cola"));
    ASSERT_TRUE(play.tapDrink("xuebi"));
    h::advance(Script::pour);
    EXPECT_TRUE(h::soundsSince(mark).size() == 2u) << "the add-water loop and the done sound only";
    EXPECT_EQ(meadowFoodData::getSelectGameName(), "cola");
    EXPECT_TRUE(shown("cola"));
    for (const char* other : {"lemon", "orange", "fenda", "xuebi"}) {
        EXPECT_FALSE(shown(other)) << other;
        EXPECT_FALSE(endsWith(pictureOf(std::string("machine_touch_") + other), DrinkLayer::tappedPicture));
    }
    // A second pour would have put another clipping node into the scene.
    EXPECT_EQ(countNamed("clipNode"), 1);
}

struct LeaveCase {
    const char* name;
    bool tap;
    double into;  // seconds after the tap (or the machine's arrival)
};
// The second row leaves one second into the two-second pour, while the loop is sounding.
const LeaveCase kLeaves[] = {
    {"BeforeAnyTap", false, 0.5},
    {"DuringThePour", true, Script::cupFlight + 1.0},
};

// Adds nothing but the parameter type, which TEST_P needs from its fixture.
class LeaveMachineTest : public DrinkTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveMachineTest, LeavingTheMachineBeforeATapStoresNoDrinkAndDuringThePourStopsItsSound) {
    const LeaveCase& c = GetParam();
    openMachine();
    h::advance(Script::machineIn);
    if (c.tap) {
        ASSERT_TRUE(play.tapDrink("orange"));
    }
    h::advance(c.into);
    // Makes sure the loop really plays before leaving, or the zero at the end would prove nothing.
    EXPECT_EQ(loopsPlaying("sound/add water.mp3"), c.tap ? 1 : 0);
    h::back();
    // Gives the question time to come up, so that its yes button can be tapped.
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(5.0);
    EXPECT_EQ(h::layerClass(), "HomeLayer");
    EXPECT_EQ(loopsPlaying("sound/add water.mp3"), 0);
    // The drink is stored when the pour starts, and leaving doesn't clear it, so "orange" remains
    // although the cup was never full.
    EXPECT_EQ(meadowFoodData::getSelectGameName(), c.tap ? "orange" : "");
}

INSTANTIATE_TEST_SUITE_P(Moments, LeaveMachineTest, ::testing::ValuesIn(kLeaves), RowName());

}  // namespace
}  // namespace drink_test
