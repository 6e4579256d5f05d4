// Node geometry, tree order and lookup.
#include <gtest/gtest.h>

#include "eng.h"

using namespace eng;

namespace {

// Starts from a reset director and drains the pool afterwards, so nodes made by create in one test
// are not left over for the next.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { AutoreleasePool::drain(); }
};

// Compares with a tolerance, because the sine and cosine of 90 degrees are not exact in floating
// point.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Each case gives a point in the child and the same point in the world, and checks the conversion
// both ways. In the last one the child's x is 5 + 1 = 6, doubled to 12, turned clockwise to (0,
// -12) and moved by (10, 10), which gives (10, -2).
TEST_F(NodeTest, TransformsThroughScaledAndRotatedAncestors) {
    struct Case {
        const char* what;
        Vec2 parentPosition;
        float parentScale, parentRotation;
        Vec2 childPosition, childAnchor;
        Size childSize;
        Vec2 local, world;
    };
    const Case cases[] = {
        {"plain offset", {100, 50}, 1, 0, {10, 20}, {0, 0}, {0, 0}, {0, 0}, {110, 70}},
        {"parent scaled", {100, 50}, 2, 0, {10, 20}, {0, 0}, {0, 0}, {0, 0}, {120, 90}},
        {"parent turned 90 clockwise", {0, 0}, 1, 90, {10, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -10}},
        {"anchor in the middle", {0, 0}, 1, 0, {50, 50}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {40, 45}},
        {"scaled and turned", {10, 10}, 2, 90, {5, 0}, {0, 0}, {0, 0}, {1, 0}, {10, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Node> parent(Node::create());
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentRotation);
        Node* child = Node::create();
        child->setAnchorPoint(c.childAnchor);
        child->setContentSize(c.childSize);
        child->setPosition(c.childPosition);
        parent->addChild(child);
        expectNear(child->convertToWorldSpace(c.local), c.world);
        expectNear(child->convertToNodeSpace(c.world), c.local);
    }
}

TEST_F(NodeTest, IgnoreAnchorPlacesTheOriginAtThePosition) {
    RefPtr<Node> node(Node::create());
    node->setContentSize({100, 40});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 10);
    // The anchor is half of 100 x 40, so the origin lies at (10 - 50, 10 - 20). Ignoring the
    // anchor puts the origin on the position itself.
    expectNear(node->convertToWorldSpace({0, 0}), {-40, -10});
    node->setIgnoreAnchorPointForPosition(true);
    expectNear(node->convertToWorldSpace({0, 0}), {10, 10});
}

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    RefPtr<Node> node(Node::create());
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setScale(2);
    // 40 x 20 doubled is 80 x 40 around (100, 100), so the corner is at (60, 80).
    EXPECT_EQ(node->getBoundingBox(), (Rect{60, 80, 80, 40}));
    node->setRotation(90);
    // A quarter turn about the middle swaps the sides to 40 x 80 and moves the left edge to 100 -
    // 20 = 80.
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 80, 1e-3);
    EXPECT_NEAR(box.size.width, 40, 1e-3);
    EXPECT_NEAR(box.size.height, 80, 1e-3);
}

// A rotation turns both axes; each rotation skew turns one: X the y axis, Y the x axis.
TEST_F(NodeTest, RotationSkewsTurnOneAxisEachAndRotationSetsBoth) {
    RefPtr<Node> node(Node::create());
    node->setRotation(30);
    EXPECT_FLOAT_EQ(node->getRotationSkewX(), 30);
    EXPECT_FLOAT_EQ(node->getRotationSkewY(), 30);
    struct Case {
        float skewX, skewY;
        Vec2 xAxis, yAxis;  // where (1, 0) and (0, 1) go, clockwise degrees
    };
    const Case cases[] = {
        {90, 90, {0, -1}, {1, 0}},
        {90, 0, {1, 0}, {1, 0}},
        {0, 90, {0, -1}, {0, 1}},
        {0, 0, {1, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skewX << ", " << c.skewY);
        // Setting both skews to 90 must equal a plain rotation by 90. With X alone at 90 both axes
        // land on (1, 0); such a matrix has no inverse, so this test converts only from node to
        // world.
        node->setRotationSkewX(c.skewX);
        node->setRotationSkewY(c.skewY);
        EXPECT_FLOAT_EQ(node->getRotationSkewX(), c.skewX);
        EXPECT_FLOAT_EQ(node->getRotationSkewY(), c.skewY);
        expectNear(node->convertToWorldSpace({1, 0}), c.xAxis);
        expectNear(node->convertToWorldSpace({0, 1}), c.yAxis);
    }
}

TEST_F(NodeTest, HitTestUsesTheContentRectangleInNodeSpace) {
    RefPtr<Node> parent(Node::create());
    // Halving puts the 100 x 100 node at world (100, 100) to (150, 150), and hitTest takes world
    // points. Both corners count as hits; x = 151 becomes 151 * 2 - 200 = 102 in the node and
    // misses, x = 99 becomes -2.
    parent->setScale(0.5f);
    Node* node = Node::create();
    node->setContentSize({100, 100});
    node->setPosition(200, 200);
    parent->addChild(node);
    EXPECT_TRUE(node->hitTest({100, 100}));
    EXPECT_TRUE(node->hitTest({150, 150}));
    EXPECT_FALSE(node->hitTest({151, 100}));
    EXPECT_FALSE(node->hitTest({99, 120}));
}

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderMovesToTheBackOfItsZ) {
    RefPtr<Node> parent(Node::create());
    auto add = [&](const char* name, int z) {
        Node* child = Node::create();
        parent->addChild(child, z, name);
        return child;
    };
    add("a", 0);
    Node* b = add("b", -1);
    add("c", 0);
    add("d", 5);
    // Sorts before reading, so the answer does not depend on when the parent would sort by itself.
    auto names = [&] {
        parent->sortAllChildren();
        std::string order;
        for (Node* child : parent->getChildren()) order += child->getName();
        return order;
    };
    EXPECT_EQ(names(), "bacd");
    // The new z makes b equal to a and c, and it goes behind both, although it was added before c.
    b->setLocalZOrder(0);
    EXPECT_EQ(names(), "acbd");
    // The z stays 0 here, so only the renewed arrival can move a to the back.
    parent->reorderChild(parent->getChildByName("a"), 0);
    EXPECT_EQ(names(), "cbad") << "a reorder counts as a new arrival";
}

TEST_F(NodeTest, FindChildSearchesDepthFirstAndByName) {
    RefPtr<Node> root(Node::create());
    Node* branch = Node::create();
    root->addChild(branch, 0, "branch");
    Node* leaf = Node::create();
    branch->addChild(leaf, 0, "leaf");
    Node* other = Node::create();
    root->addChild(other, 0, "leaf");
    // The search goes down into the first branch before it looks at the next sibling, so it meets
    // the deeper leaf first; getChildByName looks at direct children only and finds the other one.
    EXPECT_EQ(root->findChild("leaf"), leaf);
    EXPECT_EQ(root->getChildByName("leaf"), other);
    EXPECT_EQ(root->findChild("missing"), nullptr);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenTheParentCascades) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // Without cascading the child shows its own values, whatever the parent has set.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    // Switching the cascade on must update the child by itself, since no colour or opacity is set
    // again. The result is 128 * 128 / 255 = 64, and white times the parent's colour is that
    // colour.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST_F(NodeTest, ComponentsAreFoundByNameOnePerName) {
    RefPtr<Node> node(Node::create());
    Component* first = Component::create();
    first->setName("Tap");
    Component* second = Component::create();
    second->setName("Tap");
    EXPECT_TRUE(node->addComponent(first));
    // The second component is refused and the first one kept; a later one with the same name does
    // not replace it.
    EXPECT_FALSE(node->addComponent(second));
    EXPECT_EQ(node->getComponent("Tap"), first);
    EXPECT_TRUE(node->removeComponent("Tap"));
    EXPECT_EQ(node->getComponent("Tap"), nullptr);
}

TEST_F(NodeTest, AutoreleasedObjectsLiveUntilTheFrameEnds) {
    Node* node = Node::create();
    EXPECT_TRUE(AutoreleasePool::contains(node));
    // Adds the test's own reference to the one the pool holds. The end of the frame gives back the
    // pool's, which leaves 1, and the release at the end frees the node.
    node->retain();
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

}  // namespace
