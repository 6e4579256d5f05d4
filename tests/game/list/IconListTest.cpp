// The icon list on a small fixture screen: items from an adapter laid out in a column or a row,
// a tap on an item told apart from a scroll of the list, and a dragged item gliding back.
#include <gtest/gtest.h>

#include "RowName.h"
#include "ScreenTest.h"
#include "common/component/ZRRect.h"
#include "common/list/MoveSprite.h"
#include "common/list/MyBaseAdapter.h"
#include "common/list/MyScollView.h"

namespace h = eng::harness;
using eng::Vec2;
using QTP::EventSprite;
using QTP::MoveSprite;
using QTP::MyBaseAdapter;
using QTP::MyScollView;

namespace {

// Items that can be dragged out of the list; back when let go outside the limit.
class MoveAdapter : public MyBaseAdapter {
public:
    static MoveAdapter* create(const std::vector<std::string>& paths, ZRPolygon* limit) {
        auto* adapter = new MoveAdapter();
        adapter->filePath = paths;
        adapter->limit_ = limit;
        adapter->autorelease();
        return adapter;
    }
    EventSprite* getItem(unsigned long index) override {
        if (index >= filePath.size()) return nullptr;
        MoveSprite* item = MoveSprite::create(filePath[index]);
        if (!item) return nullptr;
        item->setMoveType(QTP::kMoveBackOutside);
        item->setRect(limit_);
        return item;
    }

private:
    ZRPolygon* limit_ = nullptr;
};

struct Click {
    unsigned long index;
    EventSprite* item;
};

class IconListTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        paths = {picture("a.png", 40, 40), picture("b.png", 80, 60), picture("c.png", 60, 50)};
    }

    // A list at (100, 100), bottom-left anchored, with the layout values set before its adapter.
    MyScollView* list(eng::extension::ScrollView::Direction direction, eng::Size size, MyBaseAdapter* adapter) {
        MyScollView* view = MyScollView::create(size.width, size.height);
        view->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        view->setPosition(100, 100);
        view->setBounceable(false);
        view->setDirection(direction);
        view->setSpace(10);
        view->setMarginLeft(5);
        view->setMarginRight(7);
        view->setMarginTop(3);
        view->setMarginBottom(2);
        screen->addChild(view);
        adapter->setItemClick([this](EventSprite* item, unsigned long index, MyScollView*) {
            clicks.push_back({index, item});
        });
        view->changeAdapter(adapter);
        return view;
    }
    MyScollView* column(eng::Size size = {100, 120}) {
        return list(eng::extension::ScrollView::Direction::VERTICAL, size, MyBaseAdapter::create(paths));
    }

    static Vec2 worldOf(const eng::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    // A finger that goes down at `from`, moves by `by` in steps of at most 4 points, and lifts.
    static void stroke(Vec2 from, Vec2 by) {
        h::press(from);
        h::frames(1);
        const int steps = std::max(1, static_cast<int>(std::ceil(by.length() / 4)));
        for (int i = 1; i <= steps; ++i) {
            h::move(from + by * (float(i) / float(steps)));
            h::frames(1);
        }
        h::release();
        h::frames(1);
    }

    std::vector<std::string> paths;
    std::vector<Click> clicks;
};

TEST_F(IconListTest, AColumnPutsTheFirstItemAtTheTopWithSpacingAndMargins) {
    MyScollView* view = column();
    const auto& items = view->getItems();
    ASSERT_EQ(items.size(), 3u);
    // Column width max(100, widest 80); the items stacked from the last upward, 10 points apart.
    EXPECT_EQ(items[2]->getPosition(), (Vec2{55, 2 + 25}));
    EXPECT_EQ(items[1]->getPosition(), (Vec2{55, 2 + 50 + 10 + 30}));
    EXPECT_EQ(items[0]->getPosition(), (Vec2{55, 2 + 50 + 10 + 60 + 10 + 20}));
    EXPECT_EQ(view->getContentSize(), (eng::Size{5 + 50 + 40 + 7, 2 + 50 + 10 + 60 + 10 + 40 + 3}));
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 120 - 175}));
    const float firstTop = worldOf(items[0].get()).y + 20;
    EXPECT_FLOAT_EQ(firstTop + 3, 100 + 120) << "the first item's top sits a top margin under the view's top";
    for (const auto& item : items) EXPECT_EQ(item->getParent(), view->getContainer());
}

TEST_F(IconListTest, ARowLeavesTwiceTheSpaceBetweenItemsAndOneAfterTheLast) {
    MyScollView* view =
        list(eng::extension::ScrollView::Direction::HORIZONTAL, {150, 40}, MyBaseAdapter::create(paths));
    const auto& items = view->getItems();
    ASSERT_EQ(items.size(), 3u);
    const float y = 2 + 60 / 2.0f;  // row height max(40, tallest 60)
    EXPECT_EQ(items[0]->getPosition(), (Vec2{5 + 20, y}));
    EXPECT_EQ(items[1]->getPosition(), (Vec2{5 + 40 + 20 + 40, y}));
    EXPECT_EQ(items[2]->getPosition(), (Vec2{5 + 40 + 20 + 80 + 20 + 30, y}));
    EXPECT_EQ(view->getContentSize(), (eng::Size{5 + 40 + 20 + 80 + 20 + 60 + 20 + 7 - 10, y + 30 + 3}));
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
}

TEST_F(IconListTest, AnIndexPastTheEndGivesNoItem) {
    MyBaseAdapter* adapter = MyBaseAdapter::create(paths);
    EXPECT_EQ(adapter->getCount(), 3u);
    EXPECT_EQ(adapter->getItem(3), nullptr);
    EXPECT_TRUE(h::logged("no item 3"));
    MyScollView* view = column();
    view->setAdapter(nullptr);
    EXPECT_EQ(view->getAdapter(), nullptr);
    EXPECT_EQ(view->getItems().size(), 3u) << "a null adapter leaves the items in place";
}

// Whether a finger on the middle item ends in a tap depends only on how far the list's axis
// moved; the gesture's direction decides whether the item stays touched.
TEST_F(IconListTest, AnItemWithoutItsPictureKeepsItsPlaceSoLaterIndexesHold) {
    paths[1] = "missing.png";
    MyScollView* view = column({100, 300});
    const auto& items = view->getItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]->getContentSize(), eng::Size::ZERO) << "a blank holds the place";
    EXPECT_TRUE(h::logged("a blank keeps its place"));
    h::tap(h::centreOf(items[2].get()));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].index, 2u) << "the third picture is still item 2";
}

// A second finger refills the list while the first rests on an item: the item the first finger
// held is gone, so lifting it clicks nothing and reads nothing freed (the sanitizers watch).
TEST_F(IconListTest, ARefillUnderASecondFingerNeitherClicksNorReadsTheOldItem) {
    MyScollView* view = column({100, 300});
    MyBaseAdapter* adapter = view->getAdapter();
    adapter->setItemClick([this, view](EventSprite* item, unsigned long index, MyScollView*) {
        clicks.push_back({index, item});
        MyBaseAdapter* fresh = MyBaseAdapter::create(paths);
        fresh->setItemClick([this](EventSprite* i, unsigned long n, MyScollView*) { clicks.push_back({n, i}); });
        view->changeAdapter(fresh);
    });
    const Vec2 held = h::centreOf(view->getItems()[1].get());
    h::press(held);
    h::frames(1);
    h::press(1, h::centreOf(view->getItems()[0].get()));
    h::frames(1);
    h::release(1);
    ASSERT_EQ(clicks.size(), 1u) << "the second finger's tap refilled the list";
    h::move(held + Vec2{2, 0});
    h::frames(1);
    h::release();
    h::frames(1);
    EXPECT_EQ(clicks.size(), 1u) << "the first finger's item left with the refill";
    // The new items answer as usual.
    h::tap(h::centreOf(view->getItems()[1].get()));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1].index, 1u);
}

struct StrokeCase {
    const char* name;
    Vec2 by;
    bool click;
};
void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }

const StrokeCase kStrokes[] = {
    {"Still", {0, 0}, true},
    {"NinePointsUp", {0, 9}, true},
    {"TwelvePointsUpScrolls", {0, 12}, false},
    {"TwentyPointsSideways", {20, 0}, true},
    {"SidewaysAndTwelveUp", {20, 12}, false},
};

class IconListStroke : public IconListTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(IconListStroke, ATapIsAMoveOfTenPointsOrLessAlongTheColumn) {
    const StrokeCase& c = GetParam();
    MyScollView* view = column({100, 300});
    EventSprite* middle = view->getItems()[1].get();
    int cancelled = 0;
    middle->setTouchCancle([&](EventSprite*, int, eng::Touch*) { ++cancelled; });
    stroke(h::centreOf(middle), c.by);
    ASSERT_EQ(clicks.size(), c.click ? 1u : 0u);
    if (c.click) {
        EXPECT_EQ(clicks[0].index, 1u);
        EXPECT_EQ(clicks[0].item, middle);
    }
    EXPECT_EQ(cancelled, c.click ? 0 : 1) << "a scroll cancels the item's touch";
}

INSTANTIATE_TEST_SUITE_P(Strokes, IconListStroke, ::testing::ValuesIn(kStrokes), RowName());

TEST_F(IconListTest, AScrollMovesTheListAndAnItemOutsideTheWindowIsNotTaken) {
    MyScollView* view = column();
    EventSprite* last = view->getItems()[2].get();
    ASSERT_LT(h::centreOf(last).y, 100) << "below the view's window at the start";
    stroke(h::centreOf(last) + Vec2{0, 0}, {0, 0});
    EXPECT_TRUE(clicks.empty());

    const float before = view->getContentOffset().y;
    stroke({150, 130}, {0, 40});
    EXPECT_GT(view->getContentOffset().y, before) << "the list scrolled up";
    h::advance(1.0);
    ASSERT_GE(h::centreOf(last).y, 100);
    h::tap(h::centreOf(last));
    h::frames(1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].index, 2u);
}

TEST_F(IconListTest, ADraggedItemLeavesTheClippedListAndGlidesBack) {
    ZRRect* limit = ZRRect::create({{600, 100}, {200, 200}});
    MyScollView* view =
        list(eng::extension::ScrollView::Direction::VERTICAL, {100, 300}, MoveAdapter::create(paths, limit));
    EventSprite* item = view->getItems()[0].get();
    const Vec2 origin = item->getPosition();
    const Vec2 start = h::centreOf(item);

    h::press(start);
    h::frames(1);
    for (int x = 4; x <= 120; x += 4) {
        h::move(start + Vec2{float(x), 0});
        h::frames(1);
    }
    EXPECT_EQ(item->getParent(), view->getDragLayer()) << "lifted out of the clipped container";
    EXPECT_NEAR(h::centreOf(item).x, start.x + 120, 0.5f) << "under the finger";
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 300 - 175})) << "the list did not scroll";

    h::release();  // outside the limit
    h::frames(6);  // 0.1 s of the 0.2 s glide
    EXPECT_NEAR(h::centreOf(item).x, start.x + 60, 6) << "half-way back";
    // While it is out, nothing else in the list takes a touch.
    h::tap(h::centreOf(view->getItems()[1].get()));
    EXPECT_TRUE(clicks.empty());

    h::advance(0.2);
    EXPECT_EQ(item->getParent(), view->getContainer());
    EXPECT_EQ(item->getPosition(), origin);
    EXPECT_EQ(view->getDragLayer()->getChildrenCount(), 0u);
    // The list answers again: the next item can be lifted.
    EventSprite* next = view->getItems()[1].get();
    const Vec2 at = h::centreOf(next);
    h::press(at);
    h::frames(1);
    for (int x = 4; x <= 20; x += 4) {
        h::move(at + Vec2{float(x), 0});
        h::frames(1);
    }
    EXPECT_EQ(next->getParent(), view->getDragLayer());
    h::release();
}

}  // namespace
