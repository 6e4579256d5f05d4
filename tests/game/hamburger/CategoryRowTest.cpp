// The category row on a scroll view of its own: a tap chooses one box, the chosen box tapped again
// is reported or kept, a disabled row undoes taps, chooseIndex is quiet, and scrolling steps one
// box at a time within 0 to 100 percent.
#include "BurgerTest.h"
#include "RowName.h"
#include "common/CheckBoxListView.h"

namespace burger_test {
namespace {

const char* const picture = "hamburger/Hamburger/make1/category/cheese.png";
const char* const cross = "hamburger/Hamburger/make1/category/chosen.png";

// makeRow only builds the view and its boxes. Each test then hands the view to the row with
// setContainer, once the boxes are in it.
class CategoryRowTest : public BurgerTest {
protected:
    // A row of `count` boxes 130 apart in a view `viewWidth` wide; the inner width fits them.
    void makeRow(int count, float viewWidth) {
        eng::Layer* layer = eng::Layer::create();
        h::runLayer(layer);
        view = eng::ui::ScrollView::create();
        view->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
        view->setContentSize({viewWidth, 120});
        // Three boxes need 390 points, so in a view of 500 the inner width stays 500 and nothing
        // scrolls. Eight boxes need 1040 and scroll in a view of 400.
        view->setInnerContainerSize({std::max(viewWidth, 130.0f * static_cast<float>(count)), 120});
        view->setPosition({20, 300});
        layer->addChild(view);
        for (int i = 0; i < count; ++i) {
            eng::ui::CheckBox* box = eng::ui::CheckBox::create(picture, cross);
            box->setName("box" + std::to_string(i));
            // The centres stand at 65, 195, 325 and so on, half a box in from the left edge and
            // then 130 apart.
            box->setPosition({65 + 130.0f * static_cast<float>(i), 60});
            view->addChild(box);
            boxes.push_back(box);
        }
        // Each callback becomes a line of text such as "select box2 2", so one comparison checks
        // the kind, the box, the index and the order.
        row.selectCallBack = [this](eng::ui::CheckBox* box, unsigned long index) {
            calls.push_back("select " + box->getName() + " " + std::to_string(index));
        };
        h::frames(1);
    }
    std::vector<bool> states() const {
        std::vector<bool> selected;
        for (eng::ui::CheckBox* box : boxes) selected.push_back(box->isSelected());
        return selected;
    }
    void tap(int box) {
        h::tap(h::centreOf(boxes[static_cast<size_t>(box)]));
        h::frames(1);
    }

    CheckBoxListView row;
    eng::ui::ScrollView* view = nullptr;
    std::vector<eng::ui::CheckBox*> boxes;
    std::vector<std::string> calls;
};

// One row of the table: how the row is set up, the boxes tapped in order, and then the selected
// states and callbacks expected at the end.
struct TapCase {
    const char* name;
    bool secondClick, disabled;
    std::vector<int> taps;
    std::vector<bool> states;
    std::vector<std::string> calls;
};
// A chosen box tapped again stays chosen and silent without a second-click callback. With one, it
// ends up unselected and is reported as "again".
const TapCase kTaps[] = {
    {"AnotherBox", false, false, {0, 2}, {false, false, true}, {"select box0 0", "select box2 2"}},
    {"TheChosenBoxNoSecondClick", false, false, {1, 1}, {false, true, false}, {"select box1 1"}},
    {"TheChosenBoxASecondClick", true, false, {1, 1}, {false, false, false}, {"select box1 1", "again box1 1"}},
    {"ADisabledRow", false, true, {0, 1}, {false, false, false}, {}},
};

class CategoryRowTapTest : public CategoryRowTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CategoryRowTapTest, TapsChooseOneBoxAndTheChosenBoxIsKeptOrReported) {
    const TapCase& c = GetParam();
    makeRow(3, 500);
    row.setContainer(view);
    // Set only for the cases that ask for it, because whether this callback exists decides what a
    // second tap does.
    if (c.secondClick)
        row.secondClickCallBack = [this](eng::ui::CheckBox* box, unsigned long index) {
            calls.push_back("again " + box->getName() + " " + std::to_string(index));
        };
    row.setEnable(!c.disabled);
    for (int box : c.taps) tap(box);
    EXPECT_EQ(states(), c.states);
    EXPECT_EQ(calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Taps, CategoryRowTapTest, ::testing::ValuesIn(kTaps), RowName());

TEST_F(CategoryRowTest, ChooseIndexIsQuietAndTheStepIsMeasuredOnce) {
    makeRow(3, 500);
    row.setContainer(view);
    EXPECT_EQ(row.getStep(), 130);
    const float second = boxes[1]->getPositionX();
    // Puts the second box 50 from the first. A new measurement would give 50, so a step still at
    // 130 shows that the first one was kept.
    boxes[1]->setPositionX(boxes[0]->getPositionX() + 50);
    row.setContainer(view);
    EXPECT_EQ(row.getStep(), 130) << "measured once";
    boxes[1]->setPositionX(second);
    row.chooseIndex(2);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    // Choosing the same box twice keeps it chosen, unlike a second tap with its callback set.
    // Index 7 is outside the three boxes and changes nothing.
    row.chooseIndex(2);
    row.chooseIndex(7);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(calls.empty()) << "no callback";
    // The tap has to clear box 2, so a choice made by chooseIndex counts as the current one for
    // later taps.
    tap(0);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
}

TEST_F(CategoryRowTest, ScrollingStepsOneBoxWithinTheRange) {
    makeRow(8, 400);  // inner 1040: 640 to scroll
    row.setContainer(view);
    row.preScolll();
    h::advance(0.3);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0) << "never below 0 percent";
    // Eight steps of 130 would be 1040, well past the 640 there are, so the last ones run into the
    // limit.
    for (int i = 0; i < 8; ++i) {
        row.nextScoll();
        h::advance(0.3);
    }
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -640) << "never past 100 percent";
    row.preScolll();
    h::advance(0.3);
    // The place expected is four boxes of 130, or 520, so this step back from 640 covers 120
    // points and ends on a box edge.
    EXPECT_NEAR(view->getInnerContainerPosition().x, -520, 1) << "one box back";
}

// Two boxes need 260 points in a view of 400, so the scrollable width is 0 and there is nothing to
// take a percentage of. Both directions must leave the view at 0.
TEST_F(CategoryRowTest, WithNothingToScrollScrollingDoesNotMove) {
    makeRow(2, 400);
    row.setContainer(view);
    row.nextScoll();
    row.preScolll();
    h::advance(0.3);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0);
}

}  // namespace
}  // namespace burger_test
