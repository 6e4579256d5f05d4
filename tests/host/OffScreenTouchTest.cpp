// A child can touch only what the screen shows: a script whose touch would land off the screen
// stops there, naming the node and its place, on the shape that lays the node off-screen.
#include <filesystem>

#include "Boot.h"
#include "Child.h"
#include "GameTest.h"
#include "Player.h"
#include "ui/Button.h"

namespace {

namespace h = eng::harness;

class OffScreenTouchTest : public GameTest {
protected:
    // Two buttons beyond the 960 x 640 design area: one to its right, which only the phone's wider
    // screen shows, one above it, which only the 4:3 tablet's taller screen shows.
    void openAt(eng::Size frame) {
        TearDown();
        launch(frame);
        eng::Layer* layer = eng::Layer::create();
        for (const auto& [name, at] : {std::pair{"btn_wide", eng::Vec2{1100, 320}}, std::pair{"btn_tall", eng::Vec2{480, 680}}}) {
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

TEST_F(OffScreenTouchTest, AScriptsTapOnANodeOffTheScreenStopsItNamingTheNodeAndItsPlace) {
    struct Case {
        eng::Size frame;
        const char* name;
        bool reached;
        const char* place;
    };
    const Case cases[] = {
        {host::PHONE_FRAME, "btn_wide", true, ""},
        {host::PHONE_FRAME, "btn_tall", false, "(480.0, 680.0)"},
        {host::TABLET_FRAME, "btn_wide", false, "(1100.0, 320.0)"},
        {host::TABLET_FRAME, "btn_tall", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.frame.width << "x" << c.frame.height);
        openAt(c.frame);
        const script::Result tapped = script::Child().tap(c.name);
        EXPECT_EQ(static_cast<bool>(tapped), c.reached) << tapped.why();
        EXPECT_EQ(clicked, c.reached ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        if (c.reached) continue;
        EXPECT_NE(tapped.why().find(std::string("\"") + c.name + "\""), std::string::npos) << tapped.why();
        EXPECT_NE(tapped.why().find(c.place), std::string::npos) << tapped.why();
        EXPECT_EQ(h::takeRefusedTouches().size(), 1u);
    }
}

// A script's own point touches are refused as well; the play-through fails at the script that
// made one, though the script itself reported done.
TEST_F(OffScreenTouchTest, APointTouchOffTheScreenFailsThePlayThrough) {
    openAt(host::TABLET_FRAME);
    host::Player player(h::writablePath() + "play", false, host::TABLET_FRAME);
    EXPECT_TRUE(player.played(script::Result::done()));
    EXPECT_FALSE(h::tap(h::centreOf(h::find("btn_wide"))));
    EXPECT_FALSE(player.played(script::Result::done()));
    EXPECT_TRUE(player.failed());
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(h::takeRefusedTouches().size(), 1u);
}

}  // namespace
