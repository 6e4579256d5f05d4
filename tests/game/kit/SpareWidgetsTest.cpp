// The spare widgets driven like a child on a small fixture screen: the shade's moving mask, the
// picture moved, pinched and turned with fingers, the list adapters that switch or drag their
// items, the book and the table of pictures, and the number box with the keyboard.
#include "KitTest.h"
#include "common/ShadeSprite.h"
#include "common/component/ZRRect.h"
#include "common/list/MoveSprite.h"
#include "common/list/MyScollView.h"
#include "kit/BookView.h"
#include "kit/ChangeBtnAdapter.h"
#include "kit/DragBtnAdapter.h"
#include "kit/MultiSprite.h"
#include "kit/MyTableView.h"
#include "kit/NumEditBox.h"
#include "kit/ViewAdapter.h"

using namespace kit_test;
using eng::TouchInput;
using eng::Vec2;

namespace {

// Adds one helper for the adapter tests, which need numbered runs of pictures; the rest of the
// fixture comes from KitTest.
class SpareWidgetsTest : public KitTest {
protected:
    // The number in a file name is the picture's place in the returned list: pictures("s", 2, 40,
    // 40) gives s0.png and s1.png at 0 and 1. Tests rely on this when they compare an item with
    // the path of the same index. A count of 0 gives an empty list.
    std::vector<std::string> pictures(const std::string& stem, int count, int width, int height) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) paths.push_back(picture(stem + std::to_string(i) + ".png", width, height));
        return paths;
    }
};

TEST_F(SpareWidgetsTest, TheShadeMovesItsMaskAtItsSpeedAndCanPauseEndAndStartOver) {
    auto* shade = QTP::ShadeSprite::create(picture("cake.png", 40, 40), picture("mask.png", 40, 40), {-40, 0}, {0, 0},
                                           QTP::kShadeShow, 20);
    ASSERT_TRUE(shade);
    shade->setPosition(300, 300);
    screen->addChild(shade);
    int ended = 0;
    shade->setEndCallback([&](QTP::ShadeSprite*) { ++ended; });
    EXPECT_FALSE(shade->getClipNode()->isInverted());
    EXPECT_EQ(shade->getMaskSprite()->getPosition(), (Vec2{-40, 0}));

    shade->resumAction();  // 40 points at 20 a second: 2 s
    // Half of the 2 s, so the mask has gone 20 of its 40 points. The tolerance of 0.5 points is
    // 0.025 s of travel, about a frame and a half at 60 frames a second.
    h::advance(1.0);
    EXPECT_NEAR(shade->getMaskSprite()->getPositionX(), -20, 0.5);
    shade->pasuAction();
    // This second must not count: if the pause only hid the movement, the mask would already stand
    // at 0 instead of -20.
    h::advance(1.0);
    EXPECT_NEAR(shade->getMaskSprite()->getPositionX(), -20, 0.5) << "paused";
    shade->resumAction();
    // The resumed move has 20 points left, which take 1 s; the extra 0.1 s lets the end callback
    // run before it is counted.
    h::advance(1.1);
    EXPECT_EQ(shade->getMaskSprite()->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(shade->isStoped());
    shade->resumAction();
    EXPECT_FALSE(shade->isRunning()) << "an ended shade does not start again by itself";

    // The reset is what puts an ended shade back at its start, and the distance and speed checks
    // below begin from there.
    shade->resetScrSprite();
    EXPECT_EQ(shade->getMaskSprite()->getPosition(), (Vec2{-40, 0}));
    // The distance is measured from the start towards the old end, so 10 points from -40 give an
    // end of -30. The start itself stays.
    shade->setDistance(10);
    EXPECT_EQ(shade->getEnd(), (Vec2{-30, 0}));
    // The duration comes from distance divided by speed, so 0 has no usable result; the shade logs
    // it and stays still.
    shade->setSpeed(0);
    shade->resumAction();
    EXPECT_FALSE(shade->isRunning());
    EXPECT_TRUE(h::logged("a speed of 0 moves no mask"));

    eng::Sprite* fresh = eng::Sprite::create(picture("pie.png", 40, 40));
    shade->setNewSrc(fresh);
    EXPECT_EQ(shade->getSrcSprite(), fresh);
    EXPECT_EQ(fresh->getParent(), shade->getClipNode());
    // A count of one shows that the new picture replaced the old one and was not added beside it.
    EXPECT_EQ(shade->getClipNode()->getChildrenCount(), 1u);

    auto* hiding = QTP::ShadeSprite::create(eng::Sprite::create(picture("a.png", 4, 4)),
                                            eng::Sprite::create(picture("b.png", 4, 4)), QTP::kShadeHide);
    EXPECT_TRUE(hiding->getClipNode()->isInverted());
    EXPECT_EQ(QTP::ShadeSprite::create("none.png", "mask.png", {}, {}, QTP::kShadeShow, 1), nullptr);
}

TEST_F(SpareWidgetsTest, OneFingerMovesThePictureAndTwoScaleAndTurnItWithinItsLimits) {
    QTP::MultiSprite* sticker = QTP::MultiSprite::create(picture("sticker.png", 100, 100));
    sticker->setPosition(400, 300);
    sticker->setMaxScale(1.5f);
    // Origin and size, not two corners: the picture may go from 300 to 500 across and from 200 to
    // 400 up.
    sticker->setMoveRect({{300, 200}, {200, 200}});
    screen->addChild(sticker);
    h::frames(1);

    TouchInput::began(0, {400, 300});
    // The finger went 30 right and 20 down from where it began, and the picture follows by the
    // same difference.
    TouchInput::moved(0, {430, 280});
    EXPECT_EQ(sticker->getPosition(), (Vec2{430, 280}));
    // A step to x 530 would pass the right limit of 500. The whole step is refused, not shortened
    // to the edge, so the position stays as it was.
    EXPECT_FALSE(sticker->move({100, 0})) << "it would leave the move rectangle";
    EXPECT_EQ(sticker->getPosition(), (Vec2{430, 280}));

    // A second finger 40 points to the right; it moves to 60 points away and then straight up.
    TouchInput::began(1, {470, 280});
    EXPECT_EQ(sticker->fingerCount(), 2u);
    TouchInput::began(2, {440, 290});
    EXPECT_EQ(sticker->fingerCount(), 2u) << "a third finger is not taken";
    // The scale is the new finger distance over the one at the start: 60 / 40 = 1.5. That equals
    // the largest scale, so the limit itself is still allowed.
    TouchInput::moved(1, {490, 280});
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.5f);
    EXPECT_EQ(sticker->getPosition(), (Vec2{430, 280})) << "two fingers do not move it";
    TouchInput::moved(1, {530, 280});  // 2.5x: past the largest scale, dropped
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.5f);
    // Finger 0 rests at (430, 280), so the line between the fingers now points up. Positive
    // rotation is clockwise in the engine, hence -90. The distance of 100 is still past the scale
    // limit, which shows that a refused scale does not block the turn.
    TouchInput::moved(1, {530 - 100, 380});  // the same 100 points, now straight up: 90 degrees anticlockwise
    EXPECT_NEAR(sticker->getRotation(), -90, 0.01);
    TouchInput::ended(1, {430, 380});
    // Finger 0 was last at (430, 280), so this is a step of (-10, -10). The picture must not jump
    // when two fingers become one.
    TouchInput::moved(0, {420, 270});
    EXPECT_EQ(sticker->getPosition(), (Vec2{420, 270})) << "the finger left drags again";
    TouchInput::ended(0, {420, 270});
    // Finger 2 was refused by the picture but is still down on the screen, so it is lifted here
    // before the next touches begin.
    TouchInput::ended(2, {440, 290});

    // The reset goes back to the position given before the first touch, and clears scale and turn
    // together.
    sticker->resetSprite();
    EXPECT_EQ(sticker->getPosition(), (Vec2{400, 300}));
    EXPECT_EQ(sticker->getScale(), 1);
    EXPECT_EQ(sticker->getRotation(), 0);

    // A focus rectangle decides where touches may start; a limit shape where the picture may go.
    sticker->setFocusrect({{0, 0}, {100, 100}});
    // This point is the middle of the picture, (50, 50) in its own space. The refusal shows that
    // the focus rectangle is not read in that space, where the touch would lie inside it.
    TouchInput::began(0, {400, 300});
    EXPECT_EQ(sticker->fingerCount(), 0u);
    TouchInput::ended(0, {400, 300});
    sticker->setPolygon(ZRRect::create({{380, 280}, {40, 40}}));
    // The shape spans 380 to 420 across and 280 to 320 up. This step ends at (410, 310), inside;
    // the next would end at x 440, outside the shape though still within the earlier move
    // rectangle, so the shape is what refuses it.
    EXPECT_TRUE(sticker->move({10, 10}));
    EXPECT_FALSE(sticker->move({30, 0}));
    // With the limit off, the very step that was just refused goes through.
    sticker->setLimit(false);
    EXPECT_TRUE(sticker->move({30, 0}));
}

TEST_F(SpareWidgetsTest, ASwitchingListKeepsOneItemSelectedAndThenRunsTheScreensClick) {
    const std::vector<std::string> normal = pictures("n", 3, 40, 40);
    const std::vector<std::string> selected = pictures("s", 2, 40, 40);  // the third has no selected look
    QTP::ChangeBtnAdapter* adapter = QTP::ChangeBtnAdapter::create(normal, selected);
    std::vector<unsigned long> clicked;
    adapter->setItemClick([&](QTP::EventSprite*, unsigned long index, QTP::MyScollView*) { clicked.push_back(index); });
    QTP::MyScollView* list = QTP::MyScollView::create(100, 300);
    list->setPosition(100, 100);
    screen->addChild(list);
    list->setAdapter(adapter);
    h::frames(2);
    ASSERT_EQ(list->getItems().size(), 3u);
    // Reads the texture an item shows now. The cache returns the same texture object for a path it
    // has already loaded, so comparing pointers tells which picture is on the item. The name hides
    // the fixture's picture() for the rest of this test.
    auto picture = [&](int i) { return list->getItems()[i]->getTexture(); };
    eng::TextureCache* cache = eng::TextureCache::getInstance();

    h::tap(h::centreOf(list->getItems()[0].get()));
    EXPECT_EQ(picture(0), cache->addImage(selected[0]));
    h::tap(h::centreOf(list->getItems()[1].get()));
    EXPECT_EQ(picture(0), cache->addImage(normal[0])) << "the one before is let go";
    EXPECT_EQ(picture(1), cache->addImage(selected[1]));
    // An item without a selected picture keeps its normal one, yet it still becomes the selected
    // index and still runs the click.
    h::tap(h::centreOf(list->getItems()[2].get()));
    EXPECT_EQ(picture(2), cache->addImage(normal[2]));
    EXPECT_EQ(clicked, (std::vector<unsigned long>{0, 1, 2}));
    EXPECT_EQ(adapter->getSelectedIndex(), 2);

    adapter->click(0);
    EXPECT_EQ(picture(0), cache->addImage(selected[0]));
    EXPECT_EQ(clicked.size(), 3u) << "a selection in code runs no click";
    // There are three items, so 7 is out of range: the call is ignored and item 0 stays selected,
    // rather than the selection being cleared.
    adapter->click(7);
    EXPECT_EQ(adapter->getSelectedIndex(), 0);
    EXPECT_EQ(adapter->getItem(9), nullptr) << "past the end: no item";
}

TEST_F(SpareWidgetsTest, ADraggingListLimitsEachItemToTheShapeOfItsIndex) {
    QTP::DragBtnAdapter* adapter = QTP::DragBtnAdapter::create(pictures("d", 3, 30, 30));
    ZRRect* first = ZRRect::create({{0, 0}, {100, 100}});
    // Two shapes for three items: shapes are matched by index, and item 2 is left without one.
    adapter->setRects({first, ZRRect::create({{500, 0}, {100, 100}})});
    // No list holds these items, so the test keeps its own references to them.
    eng::RefPtr<QTP::EventSprite> item0(adapter->getItem(0));
    eng::RefPtr<QTP::EventSprite> item2(adapter->getItem(2));
    // getItem() hands out the base type; the cast proves that the adapter built items that can be
    // dragged.
    auto* drag0 = dynamic_cast<QTP::MoveSprite*>(item0.get());
    auto* drag2 = dynamic_cast<QTP::MoveSprite*>(item2.get());
    ASSERT_TRUE(drag0 && drag2);
    EXPECT_EQ(drag0->getRect(), first);
    EXPECT_EQ(drag2->getRect(), nullptr) << "no shape of its own";
    EXPECT_EQ(adapter->getItem(3), nullptr);
    EXPECT_TRUE(h::logged("DragBtnAdapter: no item 3 in a list of 3"));
}

TEST_F(SpareWidgetsTest, ATableOfPicturesReusesItsItemsAndTellsATap) {
    // The test's own reference keeps the adapter alive after the table lets go of it, because its
    // recycled count is read once more after setAdapter(nullptr).
    eng::RefPtr<ViewAdapter> adapter(ViewAdapter::create(pictures("row", 12, 80, 50)));
    adapter->setRecycleTexture(true);
    std::vector<long> clicked;
    adapter->setItemClick([&](eng::Node* item, long index) {
        EXPECT_TRUE(item);
        clicked.push_back(index);
    });
    EXPECT_EQ(adapter->getItemSize(0), (eng::Size{80, 50}));
    // Only 12 pictures exist, so an index past them has no size instead of failing.
    EXPECT_EQ(adapter->getItemSize(20), eng::Size::ZERO);
    MyTableView* table = MyTableView::create({100, 200});
    table->setPosition(200, 200);
    screen->addChild(table);
    table->setAdapter(adapter.get());
    eng::extension::TableView* view = table->getTableView();
    // A view 200 high over rows of 50 shows four.
    EXPECT_EQ(view->shownIndices(), (std::vector<long>{0, 1, 2, 3}));
    // The height is 12 rows of 50. The width is the view's 100, not the pictures' 80.
    EXPECT_EQ(view->getContentSize(), (eng::Size{100, 600}));

    h::tap(Vec2{240, 375});  // 25 points under the top: the first row
    // This is 125 points under the top at 400; 125 / 50 = 2.5, so it falls in the row with index
    // 2.
    h::tap(Vec2{240, 275});  // the third row
    EXPECT_EQ(clicked, (std::vector<long>{0, 2}));

    // Offset 0 lines up the bottom of the content with the bottom of the view. The first row is at
    // the top, so this shows the end of the table.
    view->setContentOffset({0, 0});  // the last four rows' picture sprites are the first four's
    EXPECT_EQ(view->shownIndices(), (std::vector<long>{8, 9, 10, 11}));
    EXPECT_EQ(adapter->recycledCount(), 0u) << "every handed-back sprite was reused";
    table->setAdapter(nullptr);
    EXPECT_EQ(adapter->recycledCount(), 4u) << "the items in view went back to their adapter";
    EXPECT_TRUE(view->shownIndices().empty());
}

TEST_F(SpareWidgetsTest, ADragAcrossTheBookTurnsAPageAndATapOpensIt) {
    ViewAdapter* adapter = ViewAdapter::create(pictures("page", 3, 200, 150));
    std::vector<long> opened;
    adapter->setItemClick([&](eng::Node*, long index) { opened.push_back(index); });
    BookView* book = BookView::create({200, 150});
    book->setPosition(480, 320);
    screen->addChild(book);
    book->setAdapter(adapter);
    h::frames(1);
    // An assertion, since the checks below read through the page pointer and would crash on null.
    ASSERT_TRUE(book->getPage(0));
    EXPECT_EQ(book->getCurrentPage(), 0);

    h::dragPath({{520, 320}, {500, 320}, {470, 320}});  // 50 points: no quarter of 200
    EXPECT_FALSE(book->isTurning());
    h::dragPath({{540, 320}, {510, 320}, {480, 320}, {460, 320}});  // 80 points leftwards
    EXPECT_TRUE(book->isTurning());
    // Partway through the turn the old page is narrowed and the new one still has no width.
    // Checking here proves the two halves run one after the other, which the end state could not
    // show.
    h::advance(0.2);
    EXPECT_LT(book->getPage(0)->getScaleX(), 1);
    EXPECT_EQ(book->getPage(1)->getScaleX(), 0) << "the new page unfolds after the old one has folded";
    h::advance(0.4);
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(book->getPage(0), nullptr);
    EXPECT_EQ(book->getPage(1)->getScaleX(), 1);

    h::tap(Vec2{480, 320});
    // The index is that of the page in view. A list holding just 1 also shows that the two drags
    // before the tap opened nothing.
    EXPECT_EQ(opened, (std::vector<long>{1}));
    h::dragPath({{420, 320}, {450, 320}, {480, 320}, {500, 320}});  // rightwards: back
    h::advance(0.6);
    EXPECT_EQ(book->getCurrentPage(), 0);
    // The book is back on page 0, so the same stroke that turned back a moment ago has no page to
    // go to.
    h::dragPath({{420, 320}, {450, 320}, {480, 320}, {500, 320}});  // before the first page: nothing
    EXPECT_FALSE(book->isTurning());
    book->clearPage();
    EXPECT_EQ(book->getPage(0), nullptr);
    // An empty book reports -1, so it can be told from one that shows page 0.
    EXPECT_EQ(book->getCurrentPage(), -1);
}

TEST_F(SpareWidgetsTest, TheNumberBoxKeepsOnlyWhatItsPatternTakesAndRisesAboveTheKeyboard) {
    NumEditBox* box = NumEditBox::create({160, 40}, picture("field.png", 16, 4));
    box->setPosition(480, 60);
    screen->addChild(box);
    EXPECT_EQ(box->getPattern(), "[0-9]*");
    eng::SoftKeyboard* keyboard = eng::SoftKeyboard::getInstance();

    h::tap(Vec2{480, 60});
    ASSERT_TRUE(box->isEditing());
    // A copy, not a reference: it is used again at the end of the test, after the keyboard has
    // been closed and taken over by other boxes.
    const eng::Rect keys = keyboard->getRect();
    // The box's bottom stands MARGIN above the keyboard's top.
    EXPECT_FLOAT_EQ(box->getPositionY() - 20, keys.origin.y + keys.size.height + NumEditBox::MARGIN);
    keyboard->type("12");
    // The pattern must match the whole text, so "12a" is refused and "12" stays. The 3 typed next
    // then gives "123".
    keyboard->type("a");
    keyboard->type("3");
    EXPECT_EQ(box->getText(), "123");

    // The bracket is never closed. A pattern that does not compile is reported and dropped, and
    // both the old pattern and the text survive.
    EXPECT_FALSE(box->setPattern("[0-9"));
    EXPECT_TRUE(h::logged("\"[0-9\" is no regular expression"));
    EXPECT_EQ(box->getPattern(), "[0-9]*");
    EXPECT_EQ(box->getText(), "123");
    EXPECT_TRUE(box->setPattern("[0-9]{0,4}"));
    // The typed piece is judged as a whole: "12345" breaks the limit of four, and it is not cut
    // down to "1234".
    keyboard->type("45");
    EXPECT_EQ(box->getText(), "123") << "five digits are too many";
    keyboard->type("4");
    EXPECT_EQ(box->getText(), "1234");

    box->closeKeyboard();
    // Closing the keyboard puts the box back at the height it had before it rose.
    EXPECT_EQ(box->getPositionY(), 60);
    EXPECT_FALSE(keyboard->isShown());

    NumEditBox* high = NumEditBox::create({160, 40}, picture("field.png", 16, 4));
    high->setPosition(480, 600);
    screen->addChild(high);
    high->openKeyboard();
    EXPECT_EQ(high->getPositionY(), 600) << "already above the keyboard";

    // A low box that takes the keyboard over rises with no new show of the keyboard; the one it
    // took it from is back in its place.
    NumEditBox* low = NumEditBox::create({160, 40}, picture("field.png", 16, 4));
    low->setPosition(300, 60);
    screen->addChild(low);
    // Box now takes the keyboard from the high one and rises, so that the next step has a raised
    // box to lower.
    box->openKeyboard();
    EXPECT_GT(box->getPositionY(), 60);
    low->openKeyboard();
    EXPECT_EQ(box->getPositionY(), 60);
    EXPECT_FLOAT_EQ(low->getPositionY() - 20, keys.origin.y + keys.size.height + NumEditBox::MARGIN);
}

}  // namespace
