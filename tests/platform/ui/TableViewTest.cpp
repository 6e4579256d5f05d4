// The table view: cells from the data source along its direction, only those in view kept, cells
// reused as they scroll out and in, and a tap on a cell told to the delegate.
#include "UiTestSupport.h"

using namespace eng;
using extension::TableView;
using extension::TableViewCell;

namespace {

// Ten cells of 40 points (cell 3 is 80), each made afresh or taken from the free list.
struct Source : extension::TableViewDataSource, extension::TableViewDelegate {
    long count = 10;
    int made = 0, reused = 0;
    std::vector<long> touched;
    Size tableCellSizeForIndex(TableView*, long idx) override { return {100, idx == 3 ? 80.0f : 40.0f}; }
    TableViewCell* tableCellAtIndex(TableView* table, long idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            cell->setContentSize({100, 40});
            ++made;
        }
        cell->setName("cell" + std::to_string(idx));
        return cell;
    }
    long numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

class TableViewTest : public ui_test::WidgetSceneTest {
protected:
    TableView* table(TableView::VerticalFillOrder order) {
        TableView* t = TableView::create(&source, {100, 100});
        t->setDelegate(&source);
        t->setVerticalFillOrder(order);
        t->setPosition(50, 50);
        scene->addChild(t);
        return t;
    }
    Source source;
};

TEST_F(TableViewTest, OnlyTheCellsInViewAreMadeAndTheyTurnUpAgainWhenScrolledTo) {
    TableView* t = table(TableView::VerticalFillOrder::TOP_DOWN);
    EXPECT_EQ(t->getContentSize(), (Size{100, 440}));
    EXPECT_EQ(t->shownIndices(), (std::vector<long>{0, 1, 2})) << "the top 100 points: cells 0 to 2";
    EXPECT_EQ(t->offsetFromIndex(0), (Vec2{0, 400}));
    EXPECT_EQ(t->offsetFromIndex(3), (Vec2{0, 240}));
    EXPECT_EQ(t->cellAtIndex(1)->getPosition(), (Vec2{0, 360}));

    const int madeAtFirst = source.made, reusedAtFirst = source.reused;
    t->setContentOffset({0, -120});  // view shows container y 120..220: cells 4 (200-240) down to 6
    EXPECT_EQ(t->shownIndices(), (std::vector<long>{4, 5, 6}));
    EXPECT_EQ(source.made, madeAtFirst) << "the cells that left are reused";
    EXPECT_EQ(source.reused - reusedAtFirst, 3);
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    t->setContentOffset({0, -300});  // container y 300..400: cells 1 to 3
    EXPECT_EQ(t->shownIndices(), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(t->cellAtIndex(3)->getName(), "cell3");
    EXPECT_EQ(source.made, madeAtFirst);
}

TEST_F(TableViewTest, BottomUpPutsTheFirstCellAtTheBottomAndReloadAsksAfresh) {
    TableView* t = table(TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(t->offsetFromIndex(0), (Vec2{0, 0}));
    EXPECT_EQ(t->shownIndices(), (std::vector<long>{0, 1, 2}));
    source.count = 2;
    t->reloadData();
    EXPECT_EQ(t->numberOfCells(), 2);
    EXPECT_EQ(t->shownIndices(), (std::vector<long>{0, 1}));
    EXPECT_EQ(t->freeCellCount(), 1u);
    source.count = -4;
    t->reloadData();
    EXPECT_EQ(t->numberOfCells(), 0) << "a negative count is none";
    EXPECT_TRUE(t->shownIndices().empty());
}

TEST_F(TableViewTest, AHorizontalTableLaysItsCellsOutLeftToRight) {
    TableView* t = table(TableView::VerticalFillOrder::TOP_DOWN);
    t->setDirection(extension::ScrollView::Direction::HORIZONTAL);
    t->reloadData();
    EXPECT_EQ(t->getContentSize(), (Size{1000, 100})) << "ten cells of 100 points";
    EXPECT_EQ(t->offsetFromIndex(3), (Vec2{300, 0}));
    EXPECT_EQ(t->shownIndices(), (std::vector<long>{0}));
    t->setContentOffset({-250, 0});
    EXPECT_EQ(t->shownIndices(), (std::vector<long>{2, 3}));
}

TEST_F(TableViewTest, ATapOnACellIsToldAndADragIsNot) {
    table(TableView::VerticalFillOrder::TOP_DOWN);
    tap({100, 130});  // 80 points up the view: container y 420, cell 0
    tap({100, 60});   // 10 points up: container y 350, cell 2
    tap({300, 60});   // beside the view
    EXPECT_EQ(source.touched, (std::vector<long>{0, 2}));
    drag({100, 60}, {100, 120}, 6);
    EXPECT_EQ(source.touched.size(), 2u) << "a scroll is no tap";
}

}  // namespace
