// The layer-based scroll view: view size, container, offsets, drags, glides and what sits above it.
#include "UiTestSupport.h"

using namespace eng;
using extension::ScrollView;

namespace {

// Places a 200 by 100 scroll view with 600 by 300 content in a scene, then moves it by offsets set
// in code and by simulated touches. The offset is the container's displacement, so scrolling
// toward the far end makes it negative. The tests check which calls are passed on to the
// container, how offsets are limited or animated, when a touch becomes a drag, and how touches are
// shared with the content or refused.
class LayerScrollViewTest : public ui_test::WidgetSceneTest {
protected:
    // With these sizes the offset can run from 0 to 200 - 600 = -400 across and from 0 to 100 -
    // 300 = -200 up, the limits that the tests below rely on.
    ScrollView* view(ScrollView::Direction direction, bool bounceable) {
        ScrollView* v = ScrollView::create({200, 100});
        v->setDirection(direction);
        v->setBounceable(bounceable);
        v->setContentSize({600, 300});
        v->setPosition(0, 0);
        scene->addChild(v);
        return v;
    }
};

TEST_F(LayerScrollViewTest, ContentSizeAndChildrenBelongToTheContainer) {
    ScrollView* v = view(ScrollView::Direction::BOTH, false);
    EXPECT_EQ(v->getViewSize(), (Size{200, 100}));
    EXPECT_EQ(v->getContentSize(), (Size{600, 300}));
    EXPECT_EQ(v->getContainer()->getContentSize(), (Size{600, 300}));
    Node* item = Node::create();
    v->addChild(item);
    // A child added to the view ends up in the container, so it scrolls along with the content.
    EXPECT_EQ(item->getParent(), v->getContainer());
    Layer* other = Layer::create();
    v->setContainer(other);
    EXPECT_EQ(v->getContainer(), other);
    EXPECT_EQ(other->getParent(), v);
    // The view itself holds just its container. A replacement that left the old one in place would
    // give a count of 2.
    EXPECT_EQ(v->getChildrenCount(), 1u) << "the old container left";
}

// Without bouncing, each axis is limited on its own: -900 becomes -400 across and -200 up, and
// positive offsets become 0. With bouncing, {30, 10} is kept although it lies outside the range.
TEST_F(LayerScrollViewTest, OffsetsClampUnlessBounceable) {
    struct Case {
        const char* what;
        bool bounceable;
        Vec2 asked, kept;
    };
    const Case cases[] = {
        {"inside", false, {-100, -50}, {-100, -50}},
        {"past the start", false, {30, 10}, {0, 0}},
        {"past the end", false, {-900, -900}, {-400, -200}},
        {"bounceable keeps it", true, {30, 10}, {30, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollView* v = view(ScrollView::Direction::BOTH, c.bounceable);
        v->setContentOffset(c.asked);
        EXPECT_EQ(v->getContentOffset(), c.kept);
        // Takes the view out, so that the next case works with a view of its own.
        v->removeFromParent();
    }
}

TEST_F(LayerScrollViewTest, AnimatedOffsetArrivesOverTime) {
    ScrollView* v = view(ScrollView::Direction::BOTH, false);
    v->setContentOffset({-100, -100}, true);
    // An animated change must not jump: right after the call the old offset still holds.
    EXPECT_EQ(v->getContentOffset(), Vec2::ZERO);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(v->getContentOffset(), (Vec2{-100, -100}));
}

TEST_F(LayerScrollViewTest, DragBeyondTheThresholdMovesTheContainer) {
    ScrollView* v = view(ScrollView::Direction::HORIZONTAL, false);
    // Starting in the middle leaves 200 points on both sides, so the limits do not interfere with
    // the drag.
    v->setContentOffset({-200, 0});
    TouchInput::began(0, {100, 50});
    EXPECT_EQ(v->getTouches().size(), 1u);
    EXPECT_TRUE(v->isDragging());
    TouchInput::moved(0, {95, 50});
    EXPECT_FALSE(v->isTouchMoved()) << "5 points is still a tap";
    TouchInput::moved(0, {90, 50});
    EXPECT_TRUE(v->isTouchMoved());
    EXPECT_EQ(v->getContentOffset().x, -200) << "crossing the threshold starts the drag without a jump";
    // Movement counts from the point where the threshold was crossed: 90 to 70 is -20, giving
    // -220. The 10 points upward are ignored because the view scrolls horizontally.
    TouchInput::moved(0, {70, 60});
    EXPECT_EQ(v->getContentOffset(), (Vec2{-220, 0})) << "only along its direction";
    TouchInput::ended(0, {70, 60});
    EXPECT_TRUE(v->getTouches().empty());
    EXPECT_FALSE(v->isTouchMoved());
    EXPECT_FALSE(v->isDragging());
    frame();
    EXPECT_LT(v->getContentOffset().x, -220) << "the glide carries on";
    for (int i = 0; i < 200; ++i) frame();
    // However long the glide goes on, it has to respect the end of the content.
    EXPECT_GE(v->getContentOffset().x, -400);
}

TEST_F(LayerScrollViewTest, TouchesOutsideTheViewOrOnAHiddenViewAreRefused) {
    ScrollView* v = view(ScrollView::Direction::BOTH, false);
    // The view is 200 wide, so x = 300 lies outside it although it is well within the content's
    // width.
    TouchInput::began(0, {300, 50});
    EXPECT_TRUE(v->getTouches().empty());
    TouchInput::ended(0, {300, 50});
    Node* holder = Node::create();
    scene->addChild(holder);
    // Holds the view between leaving the scene and joining the holder, when no parent refers to
    // it.
    RefPtr<ScrollView> keep(v);
    v->removeFromParent();
    holder->addChild(v);
    // Only the parent is hidden; the view's own flag is untouched. The touch at {50, 50} would
    // otherwise hit, so the check must look at the ancestors as well.
    holder->setVisible(false);
    TouchInput::began(0, {50, 50});
    EXPECT_TRUE(v->getTouches().empty());
}

TEST_F(LayerScrollViewTest, ContentListenersHearATouchBeforeTheView) {
    ScrollView* v = view(ScrollView::Direction::HORIZONTAL, false);
    Node* item = Node::create();
    item->setContentSize({50, 50});
    v->addChild(item);
    std::vector<std::string> order;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        // The view's touch list shows who came first: if it is still empty here, the view has not
        // yet taken this touch.
        order.push_back(v->getTouches().empty() ? "item first" : "view first");
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, item);
    TouchInput::began(0, {10, 10});
    EXPECT_EQ(order, std::vector<std::string>{"item first"});
    EXPECT_EQ(v->getTouches().size(), 1u) << "the item did not swallow, so the view has it too";
}

}  // namespace
