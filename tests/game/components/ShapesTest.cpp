// Target shapes: containment by the even-odd rule with half-open edges, circles, ellipses, and
// the signed distance from a rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "common/component/PolygonHelp.h"
#include "common/component/ZRCircle.h"
#include "common/component/ZREllipse.h"
#include "common/component/ZRPolygon.h"
#include "common/component/ZRRect.h"

namespace {

// One row of a containment table; the loop streams what into the failure message, so a failing row
// names itself.
struct PointCase {
    const char* what;
    eng::Vec2 point;
    bool inside;
};

TEST(Shapes, RectangleEdges) {
    eng::RefPtr<ZRRect> rect(ZRRect::create({100, 50, 200, 100}));  // x 100..300, y 50..150
    // The lower and left edges belong to the rectangle, the upper and right ones do not: x = 100
    // is inside and x = 300 is outside. Two rectangles that share an edge therefore never both
    // claim a point on it.
    const PointCase cases[] = {
        {"middle", {200, 100}, true},
        {"left edge", {100, 100}, true},
        {"right edge", {300, 100}, false},
        {"bottom edge", {200, 50}, true},
        {"top edge", {200, 150}, false},
        {"lower-left corner", {100, 50}, true},
        {"just inside right", {299.9f, 100}, true},
        {"left of it", {99.9f, 100}, false},
        {"above it", {200, 151}, false},
        {"below it", {200, 49}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(rect->containsPoint(c.point), c.inside) << c.what;
    EXPECT_EQ(rect->getMidPos(), eng::Vec2(200, 100));
    // Vector equality compares order too, so this fixes the corners as starting at the lower left
    // and running counter-clockwise, not just as a set of four.
    EXPECT_EQ(rect->getPolygonPoits(), (std::vector<eng::Vec2>{{100, 50}, {300, 50}, {300, 150}, {100, 150}}));
}

TEST(Shapes, PolygonsCirclesAndEllipses) {
    // A polygon without points contains every point asked of it here, the opposite of the empty
    // target given to PolygonHelp::isPointInPolygon in PolygonInPolygon.
    eng::RefPtr<ZRPolygon> empty(ZRPolygon::create({}));
    // The slope is the line x + y = 100. The point (60, 60) sums to 120 and is outside, although
    // it lies within the triangle's bounding box.
    eng::RefPtr<ZRPolygon> triangle(ZRPolygon::create({{0, 0}, {100, 0}, {0, 100}}));
    // A circle owns its rim, unlike the rectangle's right and top edges: (10, 0) is exactly 10
    // away and counts, while (7.1, 7.1) is about 10.04 away and does not.
    eng::RefPtr<ZRCircle> circle(ZRCircle::create({0, 0}, 10));
    eng::RefPtr<ZRCircle> dot(ZRCircle::create({5, 5}, 0));
    eng::RefPtr<ZREllipse> ellipse(ZREllipse::create({0, 0}, 20, 10));
    // An ellipse with a zero axis contains nothing, not even its centre, whereas the circle of
    // radius 0 above still contains its own centre.
    eng::RefPtr<ZREllipse> flat(ZREllipse::create({0, 0}, 20, 0));
    const struct {
        const char* what;
        // Borrowed from the RefPtrs above, which must outlive the table. The calls go through the
        // base class, as a caller holding any target shape would make them.
        ZRPolygon* shape;
        eng::Vec2 point;
        bool inside;
    } cases[] = {
        {"empty polygon, anywhere", empty.get(), {12345, -6789}, true},
        {"triangle inside", triangle.get(), {20, 20}, true},
        {"triangle past its slope", triangle.get(), {60, 60}, false},
        {"circle rim", circle.get(), {10, 0}, true},
        {"circle outside", circle.get(), {7.1f, 7.1f}, false},
        {"zero radius, its centre", dot.get(), {5, 5}, true},
        {"zero radius, beside it", dot.get(), {5, 5.01f}, false},
        {"ellipse along x", ellipse.get(), {19.9f, 0}, true},
        {"ellipse beyond y", ellipse.get(), {0, 10.1f}, false},
        {"zero axis, its centre", flat.get(), {0, 0}, false},
        {"zero axis, on its line", flat.get(), {10, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shape->containsPoint(c.point), c.inside) << c.what;
    EXPECT_FLOAT_EQ(circle->distanceToPoint({13, 0}), 3);
    EXPECT_LT(circle->distanceToPoint({1, 1}), 0);
    EXPECT_EQ(ellipse->distanceToPoint({100, 100}), 0);
}

TEST(Shapes, RectangleDistanceIsSignedAlongTheLineFromItsCentre) {
    // The points below all lie level with the centre or straight above or below it, where the
    // distance along the line from the centre equals the plain distance to the edge. For example,
    // (205, 50) is 205 - 200 = 5 outside.
    eng::RefPtr<ZRRect> rect(ZRRect::create({0, 0, 200, 100}));  // centre (100, 50)
    const struct {
        const char* what;
        eng::Vec2 point;
        float distance;
    } cases[] = {
        {"5 right of the right edge", {205, 50}, 5},
        {"on the right edge", {200, 50}, 0},
        {"10 inside the right edge", {190, 50}, -10},
        {"10 above the top edge", {100, 110}, 10},
        {"5 left of the left edge", {-5, 50}, 5},
        {"20 inside the bottom edge", {100, 20}, -20},
        {"at the centre: half the short side inside", {100, 50}, -50},
    };
    for (const auto& c : cases) EXPECT_NEAR(rect->distanceToPoint(c.point), c.distance, 1e-3) << c.what;
    // At the centre the line to the point has no length and so no direction, and normalising it
    // would divide zero by zero. The rule is a finite answer there, minus half the short side.
    EXPECT_FALSE(std::isnan(rect->distanceToPoint(rect->getMidPos())));
}

TEST(Shapes, PolygonInPolygon) {
    std::vector<eng::Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The first argument is the polygon checked and the second the target. With no points to check
    // nothing can lie outside, so the answer is true; otherwise one outside point, such as x = 11
    // against an edge at 10, is enough for false.
    EXPECT_TRUE(PolygonHelp::isPolygonInPolygon({}, square));
    EXPECT_TRUE(PolygonHelp::isPolygonInPolygon({{1, 1}, {9, 9}}, square));
    EXPECT_FALSE(PolygonHelp::isPolygonInPolygon({{1, 1}, {11, 9}}, square));
    EXPECT_FALSE(PolygonHelp::isPointInPolygon({1, 1}, {}));  // an empty target never holds a check polygon
}

TEST(Shapes, CreatedShapesAreReleasedLikeEveryCreatedObject) {
    ZRRect* rect = ZRRect::create({0, 0, 1, 1});
    ZRPolygon* polygon = ZRPolygon::create({{0, 0}});
    EXPECT_TRUE(eng::AutoreleasePool::contains(rect));
    EXPECT_TRUE(eng::AutoreleasePool::contains(polygon));
    // Takes its own reference before the drain. The pool's reference then goes and one is left;
    // rect has no such holder and must not be used after the drain.
    eng::RefPtr<ZRPolygon> kept(polygon);
    eng::AutoreleasePool::drain();
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

TEST(Shapes, CentreRelativePointsBecomeLocalAndWorld) {
    eng::RefPtr<eng::Node> node(eng::Node::create());
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 100});
    // The input is measured from the node's centre, so local points gain half the size, (20, 10):
    // (-20, 10) becomes (0, 20). In world space the centre lands on the node's position because
    // the anchor is the middle and there is no parent.
    EXPECT_EQ(PolygonHelp::convertoNodePoints(node.get(), {{0, 0}, {-20, 10}}),
              (std::vector<eng::Vec2>{{20, 10}, {0, 20}}));
    EXPECT_EQ(PolygonHelp::convertoWordPoints(node.get(), {{0, 0}}), (std::vector<eng::Vec2>{{100, 100}}));
    EXPECT_TRUE(PolygonHelp::convertoNodePoints(nullptr, {{1, 1}}).empty());
    eng::AutoreleasePool::drain();
}

}  // namespace
