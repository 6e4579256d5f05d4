// The lucky-draw wheel's constants: the fling's friction and stop, and a draw that ends with the
// drawn item at the top.
#include <cmath>

#include "KitTest.h"
#include "kit/WheelView.h"

using namespace kit_test;

namespace {

// Checks how a wheel of items slows after a fling, stops at a range limit and finishes a random
// draw. The helper builds a wheel with generated pictures and counts its stop callbacks in the
// fixture. Each test then steps frames or time and compares the rotation, speed, sounds and number
// of stops.
class WheelViewTest : public KitTest {
protected:
    QTP::WheelView* wheel(int items) {
        QTP::WheelView* view = QTP::WheelView::create();
        view->setPosition(480, 320);
        view->setPositionR(150);
        std::vector<std::string> normal, selected;
        for (int i = 0; i < items; ++i) {
            normal.push_back(picture("n" + std::to_string(i) + ".png", 30, 30));
            selected.push_back(picture("s" + std::to_string(i) + ".png", 30, 30, {255, 255, 0, 255}));
        }
        view->addItems(normal, selected);
        view->setStopCallback([this](QTP::WheelView*) { ++stops; });
        screen->addChild(view);
        return view;
    }
    int stops = 0;
};

TEST_F(WheelViewTest, AFlingSlowsByAFixedShareAFrameAndStopsAtOneDegree) {
    QTP::WheelView* view = wheel(6);
    EXPECT_FLOAT_EQ(view->itemAngle(1), 60);
    view->setSpeed(10);
    view->startDeaccelerate();
    const size_t mark = h::soundMark();
    // The first frame turns by the full speed and only then applies friction, hence 10 degrees but
    // a speed of 9.35.
    h::frames(1);
    EXPECT_FLOAT_EQ(view->getWheel()->getRotation(), 10);
    EXPECT_FLOAT_EQ(view->getSpeed(), 10 * 0.935f);
    // 10 x 0.935^n <= 1 after 35 frames.
    h::frames(34);
    EXPECT_EQ(stops, 0);
    // After 35 frames the speed is about 0.95, yet the stop is acted on in a following frame.
    h::frames(2);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/luckydraw_stop.mp3"), 1);
    const float at = view->getWheel()->getRotation();
    h::frames(10);
    EXPECT_EQ(view->getWheel()->getRotation(), at);
}

TEST_F(WheelViewTest, AFlingStopsAtTheEndOfItsRange) {
    QTP::WheelView* view = wheel(4);
    view->setMaxRote(25);
    view->setSpeed(10);
    view->startDeaccelerate();
    // Turns of 10, 9.35 and 8.74 would reach 28.09 in the third frame, so the limit of 25 ends
    // this fling long before friction could.
    h::frames(5);
    EXPECT_EQ(stops, 1);
    EXPECT_LE(view->getWheel()->getRotation(), 25);
}

TEST_F(WheelViewTest, ADrawEndsTenTurnsOnWithTheDrawnItemAtTheTop) {
    QTP::WheelView* view = wheel(8);
    view->getWheel()->setRotation(17);
    const size_t mark = h::soundMark();
    view->randRote();
    h::advance(2.2);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/luckydraw_run.mp3"), 1);
    // Lining up the drawn item may take up to one turn off the ten.
    EXPECT_GT(view->getWheel()->getRotation(), 17 + 3600 - 360);
    int atTop = 0;
    for (size_t i = 0; i < view->getItems().size(); ++i) {
        const float a = std::fmod(view->itemAngle(i) + view->getWheel()->getRotation(), 360.0f);
        // Rounding can leave the angle just under 360 instead of at 0, and both mean the top.
        if (std::fabs(a) < 0.01f || std::fabs(a - 360) < 0.01f) ++atTop;
    }
    EXPECT_EQ(atTop, 1);

    QTP::WheelView* empty = QTP::WheelView::create();
    screen->addChild(empty);
    // With no items the index is -1, and a draw must leave the wheel unturned.
    EXPECT_EQ(empty->randIndex(), -1);
    empty->randRote();
    h::advance(2.2);
    EXPECT_EQ(empty->getWheel()->getRotation(), 0);
    EXPECT_EQ(stops, 1);
}

}  // namespace
