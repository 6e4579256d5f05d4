// The UI scroll view: its inner container, scrolling to a percent, and taps versus scrolls.
#include "UiTestSupport.h"

using namespace eng;
using namespace eng::ui;
using ui_test::placed;

namespace {

// Exercises a scroll view of 200 by 100 points over a 600 by 300 inner container. Each test builds
// its view with view(), moves it by direct calls or by drags through the touch input, and reads
// the result from the inner container's position. That position goes from 0 down to -400 in x and
// from -200 at the top up to 0 in y. Timed scrolls, glides and spring-backs need frame() calls
// before their end can be checked.
class ScrollViewTest : public ui_test::WidgetSceneTest {
protected:
    ScrollView* view(ScrollView::Direction direction) {
        ScrollView* v = ScrollView::create();
        v->setDirection(direction);
        v->setContentSize({200, 100});
        v->setInnerContainerSize({600, 300});
        scene->addChild(v);
        return v;
    }
};

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    ScrollView* v = view(ScrollView::Direction::HORIZONTAL);
    CheckBox* first = placed(CheckBox::create(), v, {0, 0}, {50, 50}, "forage");
    placed(CheckBox::create(), v, {80, 0}, {50, 50}, "water");
    EXPECT_EQ(first->getParent(), v->getInnerContainer());
    // Child calls on the view answer for the inner container's children, so both boxes are found
    // through either.
    EXPECT_EQ(v->getChildByName("water"), v->getInnerContainer()->getChildren()[1]);
    EXPECT_EQ(v->getChildren().size(), 2u);
    EXPECT_EQ(v->findChild("forage"), first);
    v->removeChildByName("forage");
    EXPECT_EQ(v->getChildrenCount(), 1u);
    EXPECT_EQ(v->getInnerContainerSize(), (Size{600, 300}));
    v->setInnerContainerSize({50, 50});
    EXPECT_EQ(v->getInnerContainerSize(), (Size{200, 100})) << "never smaller than the view";
}

TEST_F(ScrollViewTest, ScrollsToAPercentOverTime) {
    ScrollView* v = view(ScrollView::Direction::BOTH);
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, -200})) << "starts at the top-left";
    v->scrollToPercentHorizontal(50, 0.2f, true);
    EXPECT_TRUE(v->isAutoScrolling());
    // Fifteen frames of 1/60 s make 0.25 s, enough for the 0.2 s scroll to end; halfway along 400
    // points is -200.
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_NEAR(v->getInnerContainerPosition().x, -200, 1e-3f);
    v->jumpToPercentVertical(100);
    EXPECT_EQ(v->getInnerContainerPosition().y, 0);
    // Vertical percent counts down from the top: -200 plus a quarter of 200 gives -150.
    v->jumpToPercentVertical(25);
    EXPECT_EQ(v->getInnerContainerPosition().y, -150);
    v->jumpToPercentHorizontal(140);  // past the end: clamped
    EXPECT_EQ(v->getInnerContainerPosition().x, -400);
}

TEST_F(ScrollViewTest, SmallWobbleIsATapAndALongerMoveIsAScroll) {
    struct Case {
        const char* what;
        Vec2 to;
        std::vector<std::string> expected;
        // Also tells a tap from a scroll: where it is 0 the check box must end up selected,
        // otherwise not.
        float containerX;
    };
    // The short drag strays 6 points in x and still clicks. The long one goes 40 points left,
    // moves the container by the same 40 and cancels the box's touch, so no click follows.
    const Case cases[] = {
        {"still", {50, 50}, {"box:began", "box:ended", "box:click"}, 0},
        {"a few points", {44, 52}, {"box:began", "box:moved", "box:moved", "box:ended", "box:click"}, 0},
        {"a scroll", {10, 50}, {"box:began", "box:moved", "box:moved", "box:canceled"}, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        heard.clear();
        ScrollView* v = view(ScrollView::Direction::HORIZONTAL);
        v->setInertiaScrollEnabled(false);
        // With the container at y -200, the box at container y 200 fills y 0 to 100 of the view,
        // and (50, 50) hits its middle.
        v->jumpToTop();
        CheckBox* box = placed(CheckBox::create(), v, {0, 200}, {100, 100}, "box");
        // Must follow placed(), because record() copies the widget's name when it is called.
        record(box);
        if (c.to == Vec2{50, 50})
            tap(c.to);
        else
            drag({50, 50}, c.to, 2);
        EXPECT_EQ(heard, c.expected);
        EXPECT_NEAR(v->getInnerContainerPosition().x, c.containerX, 1e-3f);
        EXPECT_EQ(box->isSelected(), c.containerX == 0);
    }
}

TEST_F(ScrollViewTest, ScrollStopsAtTheEndsWithoutBounceAndGlidesWithInertia) {
    ScrollView* v = view(ScrollView::Direction::HORIZONTAL);
    v->setInertiaScrollEnabled(false);
    drag({100, 50}, {190, 50}, 3);  // pulling right at the left end
    EXPECT_EQ(v->getInnerContainerPosition().x, 0);

    v->setInertiaScrollEnabled(true);
    drag({190, 50}, {100, 50}, 3);
    // Read before another frame runs, so it is the position at release from which the glide is
    // measured.
    const float released = v->getInnerContainerPosition().x;
    EXPECT_LT(released, 0);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_LT(v->getInnerContainerPosition().x, released) << "glides on after the finger lifts";
    EXPECT_GE(v->getInnerContainerPosition().x, -400);
    EXPECT_FALSE(v->isAutoScrolling());
}

TEST_F(ScrollViewTest, BouncingViewSpringsBackAfterAPull) {
    ScrollView* v = view(ScrollView::Direction::HORIZONTAL);
    v->setBounceEnabled(true);
    v->setInertiaScrollEnabled(false);
    drag({100, 50}, {190, 50}, 3);
    EXPECT_GT(v->getInnerContainerPosition().x, 0) << "pulled past the left end";
    // Half a second of frames lets the spring-back finish; with inertia off, bounce alone moves
    // the container.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(v->getInnerContainerPosition().x, 0);
}

TEST_F(ScrollViewTest, ScrollBarSettingsAreKept) {
    ScrollView* v = view(ScrollView::Direction::VERTICAL);
    v->setScrollBarOpacity(0);
    v->setScrollBarEnabled(false);
    EXPECT_EQ(v->getScrollBarOpacity(), 0);
    EXPECT_FALSE(v->isScrollBarEnabled());
}

}  // namespace
