// A child can touch only what the screen shows: a script whose touch would land off the screen
// stops there, naming the node and its place, on the shape that lays the node off-screen.
#include <filesystem>

#include "Boot.h"
#include "Child.h"
#include "GameTest.h"
#include "Player.h"
#include "RowName.h"
#include "ui/Button.h"

namespace {

namespace h = eng::harness;

class OffScreenTouchTest : public GameTest {
protected:
    // Two buttons beyond the 960 x 640 design area: one to its right, which only the phone's wider
    // screen shows, one above it, which only the 4:3 tablet's taller screen shows.
    void open() {
        eng::Layer* layer = eng::Layer::create();
        for (const auto& [name, at] :
             {std::pair{"btn_wide", eng::Vec2{1100, 320}}, std::pair{"btn_tall", eng::Vec2{480, 680}}}) {
            eng::ui::Button* button = eng::ui::Button::create();
            button->setName(name);
            button->setContentSize({80, 80});
            button->setPosition(at);
            button->addClickEventListener([this, name = std::string(name)](eng::Ref*) { clicked.push_back(name); });
            layer->addChild(button);
        }
        h::runLayer(layer);
        clicked.clear();
    }
    std::vector<std::string> clicked;
};

struct TapCase {
    const char* name;
    eng::Size frame;
    const char* button;
    bool reached;
    const char* place;
};
void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.button << " at " << c.frame.width << "x" << c.frame.height;
}

const TapCase kTaps[] = {
    {"TheWideButtonOnThePhone", host::PHONE_FRAME, "btn_wide", true, ""},
    {"TheTallButtonOnThePhone", host::PHONE_FRAME, "btn_tall", false, "(480.0, 680.0)"},
    {"TheWideButtonOnTheTablet", host::TABLET_FRAME, "btn_wide", false, "(1100.0, 320.0)"},
    {"TheTallButtonOnTheTablet", host::TABLET_FRAME, "btn_tall", true, ""},
};

class OffScreenTap : public OffScreenTouchTest, public ::testing::WithParamInterface<TapCase> {
protected:
    eng::Size frame() const override { return GetParam().frame; }
};

TEST_P(OffScreenTap, AScriptsTapOnANodeOffTheScreenStopsItNamingTheNodeAndItsPlace) {
    const TapCase& c = GetParam();
    open();
    const script::Result tapped = script::Child().tap(c.button);
    EXPECT_EQ(static_cast<bool>(tapped), c.reached) << tapped.why();
    EXPECT_EQ(clicked, c.reached ? std::vector<std::string>{c.button} : std::vector<std::string>{});
    if (c.reached) return;
    EXPECT_NE(tapped.why().find(std::string("\"") + c.button + "\""), std::string::npos) << tapped.why();
    EXPECT_NE(tapped.why().find(c.place), std::string::npos) << tapped.why();
    EXPECT_EQ(h::takeRefusedTouches().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OffScreenTap, ::testing::ValuesIn(kTaps), RowName());

class OffScreenTouchOnTheTablet : public OffScreenTouchTest {
protected:
    eng::Size frame() const override { return host::TABLET_FRAME; }
};

// A script's own point touches are refused as well; the play-through fails at the script that
// made one, though the script itself reported done.
TEST_F(OffScreenTouchOnTheTablet, APointTouchOffTheScreenFailsThePlayThrough) {
    open();
    host::Player player(h::writablePath() + "play", false, host::TABLET_FRAME);
    EXPECT_TRUE(player.played(script::Result::done()));
    EXPECT_FALSE(h::tap(h::centreOf(h::find("btn_wide"))));
    EXPECT_FALSE(player.played(script::Result::done()));
    EXPECT_TRUE(player.failed());
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(h::takeRefusedTouches().size(), 1u);
}

}  // namespace
