// Widget touches: who takes them, the four phases, and the callbacks.
#include "UiTestSupport.h"

using namespace eng;
using namespace eng::ui;
using ui_test::placed;

namespace {

// Checks which widget receives a touch and which callbacks follow. Widgets are placed at known
// corners, record() logs their phases and clicks into one shared list, and taps or single touch
// events are sent at scene points. The order of that list is the main result, across phases of one
// widget as well as between overlapping ones. Tests that send several touches clear the list
// before the next check.
class WidgetTouchTest : public ui_test::WidgetSceneTest {};

TEST_F(WidgetTouchTest, HiddenOrDisabledWidgetsAndAncestorsTakeNoTouches) {
    struct Case {
        const char* what;
        bool grandVisible, parentVisible, parentEnabled, visible, enabled, touchEnabled;
        bool takes;
    };
    // The first case has every flag on and takes the touch; each of the others turns off a single
    // flag, so a failure points at that flag.
    const Case cases[] = {
        {"all shown", true, true, true, true, true, true, true},
        {"widget hidden", true, true, true, false, true, true, false},
        {"parent hidden", true, false, true, true, true, true, false},
        {"grandparent hidden", false, true, true, true, true, true, false},
        {"widget disabled", true, true, true, true, false, true, false},
        {"parent widget disabled", true, true, false, true, true, true, false},
        {"touch off", true, true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The widgets and records of the case before must go, or they could take or seem to take
        // this tap.
        scene->removeAllChildren();
        heard.clear();
        // A plain Node rather than a widget, so visibility has to be checked through all
        // ancestors, not just widget parents.
        Node* grand = Node::create();
        grand->setVisible(c.grandVisible);
        scene->addChild(grand);
        Layout* parent = placed(Layout::create(), grand, {0, 0}, {960, 640}, "parent");
        parent->setVisible(c.parentVisible);
        parent->setEnabled(c.parentEnabled);
        Button* button = placed(Button::create(), parent, {100, 100}, {50, 50}, "button");
        button->setVisible(c.visible);
        button->setEnabled(c.enabled);
        button->setTouchEnabled(c.touchEnabled);
        record(button);
        // The point lies in the button's square from (100, 100) to (150, 150), so only the flags
        // decide.
        tap({120, 120});
        EXPECT_EQ(!heard.empty(), c.takes);
    }
}

TEST_F(WidgetTouchTest, HitTestIsInWorldSpaceThroughScaledParents) {
    Layout* parent = placed(Layout::create(), scene, {100, 100}, {200, 200}, "parent");
    // The parent is anchored at its bottom-left corner, which stays at (100, 100). The button's
    // corner is then 100 + 2 * 10 = 120 and its side 2 * 20 = 40.
    parent->setScale(2);
    Button* button = placed(Button::create(), parent, {10, 10}, {20, 20}, "button");
    // The button spans (120,120)-(160,160) in the world.
    EXPECT_TRUE(button->hitTest({120, 120}));
    // The far corner still counts as inside; one point further, at x 161, does not.
    EXPECT_TRUE(button->hitTest({160, 160}));
    EXPECT_FALSE(button->hitTest({161, 140}));
    EXPECT_FALSE(button->hitTest({115, 140}));
}

TEST_F(WidgetTouchTest, ReleaseInsideIsEndedAndClickOutsideIsCanceled) {
    Button* button = placed(Button::create(), scene, {100, 100}, {50, 50}, "button");
    record(button);
    TouchInput::began(0, {110, 110});
    EXPECT_TRUE(button->isHighlighted());
    // Leaving the button ends the highlight but not the touch: the button goes on hearing moves
    // and can still be clicked if the finger comes back.
    TouchInput::moved(0, {300, 300});
    EXPECT_FALSE(button->isHighlighted()) << "the finger left the button";
    TouchInput::moved(0, {120, 120});
    TouchInput::ended(0, {125, 125});
    EXPECT_EQ(heard, (std::vector<std::string>{"button:began", "button:moved", "button:moved", "button:ended",
                                               "button:click"}));
    EXPECT_EQ(button->getTouchBeganPosition(), (Vec2{110, 110}));
    // The end position comes from the release at (125, 125), not from the last move at (120, 120).
    EXPECT_EQ(button->getTouchEndPosition(), (Vec2{125, 125}));

    heard.clear();
    TouchInput::began(0, {110, 110});
    // No move comes before this release, so the release point itself must decide between ended and
    // canceled.
    TouchInput::ended(0, {400, 110});
    EXPECT_EQ(heard, (std::vector<std::string>{"button:began", "button:canceled"}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(WidgetTouchTest, ListenersAreReplacedOrClearedEvenFromInsideThemselves) {
    Button* button = placed(Button::create(), scene, {0, 0}, {50, 50}, "button");
    std::vector<std::string> log;
    button->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
        log.push_back("first");
        if (type == Widget::TouchEventType::BEGAN) {
            // Replaces the listener while it is still running, so the widget must keep the old
            // callable alive until it returns. The tap's ended phase then goes to the new one,
            // giving "first", "second".
            button->addTouchEventListener([&](Ref*, Widget::TouchEventType) { log.push_back("second"); });
        }
    });
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // A null listener clears the old one, so the next tap leaves the log at two entries.
    button->addTouchEventListener(nullptr);
    tap({10, 10});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetTouchTest, TopWidgetSwallowsUnlessToldNotTo) {
    Button* lower = placed(Button::create(), scene, {0, 0}, {100, 100}, "lower");
    // Added after the other button at the same place, so it lies on top and is offered the touch
    // first.
    Button* upper = placed(Button::create(), scene, {0, 0}, {100, 100}, "upper");
    record(lower);
    record(upper);
    tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"upper:began", "upper:ended", "upper:click"}));
    heard.clear();
    upper->setSwallowTouches(false);
    tap({50, 50});
    // Each event goes to the upper button and then to the lower, and the upper one's click comes
    // before the lower one hears the release.
    EXPECT_EQ(heard, (std::vector<std::string>{"upper:began", "lower:began", "upper:ended", "upper:click",
                                               "lower:ended", "lower:click"}));
}

TEST_F(WidgetTouchTest, ClippingParentHidesWhatLiesOutsideIt) {
    Layout* window = placed(Layout::create(), scene, {0, 0}, {100, 100}, "window");
    window->setClippingEnabled(true);
    // The button spans x 80 to 140 but the window ends at 100, so x 120 is on its clipped part and
    // x 90 on its visible part.
    Button* button = placed(Button::create(), window, {80, 0}, {60, 40}, "button");
    record(button);
    tap({120, 20});  // on the button, outside the window
    EXPECT_TRUE(heard.empty());
    tap({90, 20});
    // The three entries of a tap: began, ended and click.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(WidgetTouchTest, WidgetMayRemoveItselfInItsOwnCallback) {
    Button* button = placed(Button::create(), scene, {0, 0}, {50, 50}, "button");
    // Drops the pool's reference from create(), leaving the scene as the button's holder. Removing
    // it in the callback would then destroy it unless the touch handling keeps it alive until the
    // click is sent.
    AutoreleasePool::drain();
    bool clicked = false;
    button->addTouchEventListener([&](Ref* sender, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    // Reading the name back through the sender shows that the widget still exists when the click
    // arrives.
    button->addClickEventListener([&](Ref* sender) { clicked = static_cast<Widget*>(sender)->getName() == "button"; });
    tap({10, 10});
    EXPECT_TRUE(clicked) << "the click still reaches a widget that left the scene";
    // Asks the scene and not the button, which may be gone once the tap is over.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
