// The design aids by finger: an ellipse redrawn as its handles are dragged, and a path whose
// points become bezier moves of the moving node.
#include "KitTest.h"
#include "kit/DrawLine.h"
#include "kit/EllipseDraw.h"

using namespace kit_test;
using eng::Vec2;

namespace {

class DesignToolsTest : public KitTest {};

TEST_F(DesignToolsTest, TheEllipseIsRedrawnAsItsHandlesAreDragged) {
    EllipseDraw* ellipse = EllipseDraw::create({300, 300, 120, 60});
    screen->addChild(ellipse);
    EXPECT_EQ(ellipse->getDrawNode()->getShapeCount(), 1u + 63u) << "the centre dot and 63 segments";
    EXPECT_EQ(ellipse->getLabel(0)->getString(), "center:(300.0,300.0)");
    EXPECT_EQ(ellipse->getLabel(1)->getString(), "a:120.0");

    h::dragPath({{300, 300}, {340, 320}});  // the centre
    EXPECT_EQ(ellipse->getConfig().centerX, 340);
    EXPECT_EQ(ellipse->getConfig().centerY, 320);
    h::dragPath({{460, 320}, {500, 330}});  // the end of a, now at (340 + 120, 320)
    EXPECT_EQ(ellipse->getConfig().a, 160);
    h::dragPath({{340, 380}, {350, 420}});  // the end of b
    EXPECT_EQ(ellipse->getConfig().b, 100);
    EXPECT_EQ(ellipse->getLabel(2)->getString(), "b:100.0");
    EXPECT_EQ(ellipse->getDrawNode()->getShapeCount(), 64u) << "redrawn, not added to";

    h::dragPath({{700, 500}, {720, 520}});  // nothing there
    EXPECT_EQ(ellipse->getConfig().centerX, 340);
    EXPECT_FALSE(EllipseDraw::isContain(nullptr, {0, 0}));
}

TEST_F(DesignToolsTest, ThePathStartsWithFourPointsAndEndsInTwoSecondBezierMoves) {
    DrawLine* line = DrawLine::create();
    screen->addChild(line);
    eng::Node* mover = addNode({20, 20}, {100, 100});
    line->setAcctionNode(mover);

    h::dragPath({{200, 100}, {250, 150}});  // drags the last default point
    ASSERT_EQ(line->getPos().size(), 4u);
    EXPECT_EQ(line->getPos()[0], (Vec2{100, 100}));
    EXPECT_EQ(line->getPos()[1], (Vec2{150, 200}));
    EXPECT_EQ(line->getPos()[3], (Vec2{250, 150}));
    EXPECT_EQ(line->getDrawNode()->getShapeCount(), 4u);
    ASSERT_TRUE(line->getSpwanAction());
    h::advance(1.0);
    EXPECT_NE(mover->getPosition(), (Vec2{250, 150})) << "still on its way";
    h::advance(1.1);
    EXPECT_EQ(mover->getPosition(), (Vec2{250, 150}));

    h::dragPath({{600, 500}, {650, 550}});  // far from every point: selects none
    EXPECT_EQ(line->getSelected(), -1);
    EXPECT_EQ(line->getPos()[3], (Vec2{250, 150}));
}

}  // namespace
