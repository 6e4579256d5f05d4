// List views: item layout, item bookkeeping, and selection by tapping.
#include "UiTestSupport.h"

using namespace eng;
using namespace eng::ui;
using ui_test::placed;

namespace {

// Fills list views with layouts that each wrap a button, then checks where the items land and what
// tapping or dragging reports. The list's selection events and the recorded button events go into
// the same list, so their relative order is part of what is tested. Layout tests compare item
// positions and the inner container's position with sums worked out by hand, while the bookkeeping
// test follows the indices through insertion and removal.
class ListViewTest : public ui_test::WidgetSceneTest {
protected:
    // An item as the game builds one: a layout holding a button at its centre.
    static Layout* item(const std::string& name, Size size) {
        Layout* layout = Layout::create();
        layout->setContentSize(size);
        Button* button = Button::create();
        // Turned off before the size is set, so the button keeps the size given here instead of
        // following its own content.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(size);
        button->setPosition(size.width / 2, size.height / 2);
        button->setName(name);
        layout->addChild(button);
        return layout;
    }

    // The handler writes the selected index into the text, so a test sees both the event and the
    // item it was for. It reads the index from the sender, which must therefore be up to date by
    // the time the event is sent.
    ListView* list(ScrollView::Direction direction, Size size) {
        ListView* view = ListView::create();
        view->setDirection(direction);
        view->setContentSize(size);
        scene->addChild(view);
        view->addEventListener([this](Ref* sender, ListView::EventType type) {
            auto* view = static_cast<ListView*>(sender);
            heard.push_back((type == ListView::EventType::ON_SELECTED_ITEM_START ? "start:" : "end:") +
                            std::to_string(view->getCurSelectedIndex()));
        });
        return view;
    }
};

TEST_F(ListViewTest, VerticalListPutsTheFirstItemAtTheTop) {
    ListView* view = list(ScrollView::Direction::VERTICAL, {100, 100});
    view->setTopPadding(10);
    view->setItemsMargin(5);
    for (int i = 0; i < 3; ++i) view->pushBackCustomItem(item("b" + std::to_string(i), {60, 40}));
    // 10 + 40 + 5 + 40 + 5 + 40 = 140 high; the top stays at the view's top.
    EXPECT_EQ(view->getInnerContainerSize(), (Size{100, 140}));
    // The container is 40 higher than the view, so its bottom lies at 100 - 140 = -40 when the top
    // edges meet.
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -40}));
    // Positions are counted from the container's bottom: 140 - 10 - 40 = 90, then 90 - 5 - 40 =
    // 45, then 0. Across, the item is centred: (100 - 60) / 2 = 20.
    EXPECT_EQ(view->getItem(0)->getPosition(), (Vec2{20, 90}));
    EXPECT_EQ(view->getItem(1)->getPosition(), (Vec2{20, 45}));
    EXPECT_EQ(view->getItem(2)->getPosition(), (Vec2{20, 0}));
    view->jumpToBottom();
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, 0}));
    view->jumpToTop();
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -40}));
}

TEST_F(ListViewTest, HorizontalListRunsLeftToRightWithScaledItems) {
    ListView* view = list(ScrollView::Direction::HORIZONTAL, {100, 80});
    view->setItemsMargin(30);
    Layout* small = item("small", {60, 60});
    small->setScale(0.5f);  // takes 30 x 30
    view->pushBackCustomItem(small);
    view->pushBackCustomItem(item("big", {50, 80}));
    // The scaled size is what counts: 30 + 30 of margin + 50 = 110.
    EXPECT_EQ(view->getInnerContainerSize(), (Size{110, 80}));
    // The bounding box includes the scale. The small item is centred in the height, (80 - 30) / 2
    // = 25, and the big one fills it and starts after the 30 point item and the 30 point margin,
    // at 60.
    EXPECT_EQ(small->getBoundingBox().origin, (Vec2{0, 25}));
    EXPECT_EQ(view->getItem(1)->getBoundingBox().origin, (Vec2{60, 0}));
    view->jumpToRight();
    // The right edges meet at 100 - 110 = -10.
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{-10, 0}));
    view->jumpToLeft();
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, 0}));
}

TEST_F(ListViewTest, ItemsCanBeInsertedFoundAndRemoved) {
    ListView* view = list(ScrollView::Direction::VERTICAL, {100, 100});
    Layout* a = item("a", {10, 10});
    Layout* b = item("b", {10, 10});
    Layout* c = item("c", {10, 10});
    view->pushBackCustomItem(a);
    view->pushBackCustomItem(c);
    // Inserting at 1 pushes the item that was there to index 2.
    view->insertCustomItem(b, 1);
    EXPECT_EQ(view->getItems(), (std::vector<Widget*>{a, b, c}));
    EXPECT_EQ(view->getIndex(c), 2);
    // An unknown item gives -1 and an index past the end gives null, so callers can tell both from
    // a real result.
    EXPECT_EQ(view->getIndex(nullptr), -1);
    EXPECT_EQ(view->getItem(3), nullptr);
    EXPECT_EQ(view->getChildByName("b"), nullptr) << "items are named by their buttons here";
    EXPECT_EQ(view->getChildrenCount(), 3u);
    // An index past the end removes nothing. The next call takes out the first item, and the
    // others move down by one.
    view->removeItem(7);
    view->removeItem(0);
    EXPECT_EQ(view->getItems(), (std::vector<Widget*>{b, c}));
    view->removeAllItems();
    EXPECT_TRUE(view->getItems().empty());
    EXPECT_EQ(view->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, TappingAnItemsButtonSelectsTheItem) {
    ListView* view = list(ScrollView::Direction::HORIZONTAL, {300, 100});
    for (int i = 0; i < 3; ++i) view->pushBackCustomItem(item("b" + std::to_string(i), {100, 100}));
    Widget* button = static_cast<Widget*>(view->getItem(1)->getChildByName("b1"));
    record(button);
    // Items are 100 wide with no margin, so x = 150 falls in the middle of the item at index 1.
    tap({150, 50});
    // The list hears each stage before the button does: the start comes before began, the end
    // before ended. The click comes last, when the selection is already set.
    EXPECT_EQ(heard, (std::vector<std::string>{"start:1", "b1:began", "end:1", "b1:ended", "b1:click"}));
    EXPECT_EQ(view->getCurSelectedIndex(), 1);
}

TEST_F(ListViewTest, ScrollingFromAButtonSelectsNothingAndCancelsTheButton) {
    ListView* view = list(ScrollView::Direction::HORIZONTAL, {200, 100});
    for (int i = 0; i < 4; ++i) view->pushBackCustomItem(item("b" + std::to_string(i), {100, 100}));
    Widget* button = static_cast<Widget*>(view->getItem(0)->getChildByName("b0"));
    record(button);
    // Four items need 400 points in a view of 200, so there is room to scroll, and the 40 points
    // to the left are enough to turn the press into a scroll.
    drag({50, 50}, {10, 50}, 4);
    EXPECT_EQ(heard.front(), "start:0");
    EXPECT_EQ(heard.back(), "b0:canceled");
    // The start was already reported when the finger went down, so a handler has to expect a start
    // with no matching end.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "end:0"), 0);
    EXPECT_LT(view->getInnerContainerPosition().x, 0) << "the list scrolled";
}

// These layouts hold no button, so the list must find the item from the touch point alone. Both
// items are 100 high and the first is at the top, which puts y = 50 in the second.
TEST_F(ListViewTest, ItemsThatTakeNoTouchesAreSelectedThroughTheList) {
    ListView* view = list(ScrollView::Direction::VERTICAL, {100, 200});
    for (int i = 0; i < 2; ++i) {
        Layout* plain = Layout::create();
        plain->setContentSize({100, 100});
        view->pushBackCustomItem(plain);
    }
    tap({50, 50});  // the lower item: index 1
    EXPECT_EQ(heard, (std::vector<std::string>{"start:1", "end:1"}));
}

}  // namespace
