// The spare list widgets' constants: a grid's rows and columns, and a paging list whose side pages
// are smaller and lower.
#include "KitTest.h"
#include "kit/MyGridView.h"
#include "kit/PageControl.h"

using namespace kit_test;
using eng::Vec2;

namespace {

// Checks where the grid and the paging list put their items, both fed with square pictures through
// one adapter helper. The grid test asks for bare column counts first, then reads the centres of a
// filled grid. The paging test takes one list through its opening layout, a jump and a drag, so
// every stage starts from the page the last one left.
class ListWidgetsTest : public KitTest {
protected:
    // Files are named by index alone, so a second call with another side would write over the
    // pictures of the first.
    QTP::MyBaseAdapter* adapter(int count, int side) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) paths.push_back(picture("w" + std::to_string(i) + ".png", side, side));
        return QTP::MyBaseAdapter::create(paths);
    }
};

TEST_F(ListWidgetsTest, AGridFillsRowsOfItsColumnsFromTheTopLeft) {
    struct Case {
        int rows, columns, count, expectedColumns;
    };
    // With only rows given, the columns are the count over the rows, rounded up: 5 items in 2 rows
    // need 3. With neither given, all 4 items share one row.
    const Case cases[] = {{0, 2, 5, 2}, {2, 0, 5, 3}, {0, 0, 4, 4}, {3, 0, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.columns) + " columns");
        QTP::MyGridView* grid = QTP::MyGridView::create(100, 200);
        grid->setRow(c.rows);
        grid->setCol(c.columns);
        EXPECT_EQ(grid->columnsFor(static_cast<size_t>(c.count)), c.expectedColumns);
    }
    QTP::MyGridView* grid = QTP::MyGridView::create(100, 200);
    grid->setCol(2);
    grid->setItemSize({50, 50});
    screen->addChild(grid);
    grid->changeAdapter(adapter(5, 40));
    const auto& items = grid->getItems();
    ASSERT_EQ(items.size(), 5u);
    // The first row hangs from the top of the 200 high grid: 200 - 25 = 175. Item 4 starts the
    // third row, at 175 - 2 * 50 = 75.
    EXPECT_EQ(items[0]->getPosition(), (Vec2{25, 175}));
    EXPECT_EQ(items[1]->getPosition(), (Vec2{75, 175}));
    EXPECT_EQ(items[2]->getPosition(), (Vec2{25, 125}));
    EXPECT_EQ(items[4]->getPosition(), (Vec2{25, 75}));
}

TEST_F(ListWidgetsTest, SidePagesShrinkToFourFifthsAndRiseByAFifthOfTheirDistance) {
    QTP::PageControl* pages = QTP::PageControl::create(200, 100);
    pages->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    pages->setPosition(100, 100);
    screen->addChild(pages);
    pages->changeAdapter(adapter(3, 100));
    const auto& items = pages->getItems();
    ASSERT_EQ(items.size(), 3u);
    struct Case {
        int item;
        float scale, y;
    };
    // Page 0 in the middle; page 1 at half the width from it; page 2 further, capped there.
    const Case cases[] = {{0, 1.0f, 50}, {1, 0.8f, 100 * 0.2f + 50}, {2, 0.8f, 100 * 0.2f + 50}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(items[static_cast<size_t>(c.item)]->getScale(), c.scale) << c.item;
        EXPECT_FLOAT_EQ(items[static_cast<size_t>(c.item)]->getPosition().y, c.y) << c.item;
    }
    pages->showPage(1UL, false);
    EXPECT_EQ(pages->getCurrentPage(), 1u);
    EXPECT_FLOAT_EQ(items[1]->getScale(), 1.0f);
    EXPECT_NEAR(h::centreOf(items[1].get()).x, 200, 0.01f) << "in the middle of the view";
    pages->showPage(7UL, false);
    EXPECT_EQ(pages->getCurrentPage(), 1u) << "a page outside the list changes nothing";

    // A drag that stops nearer page 2 settles there.
    h::dragPath({{250, 150}, {150, 150}});
    // The drag of 100 points is one page width, which brings page 2 to the middle at x 200; the
    // half second lets the list settle.
    h::advance(0.5);
    EXPECT_EQ(pages->getCurrentPage(), 2u);
    EXPECT_NEAR(h::centreOf(items[2].get()).x, 200, 0.5f);
}

}  // namespace
