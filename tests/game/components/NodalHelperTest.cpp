// Node geometry and bookkeeping: placing one node on another, world rects, re-parenting in place,
// clamping, tree walks that remove nodes, and number lists read from text.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/helper/NodalHelper.h"
#include "scene/Sprite.h"

using namespace components_test;

namespace {

// Calls the static functions of NodalHelper on small node trees whose coordinates can be worked
// out by hand. Nodes made by addNode have their anchor in the middle, which is why tests that want
// simple numbers set it to (0, 0). Besides the usual results, the tests fix what null or missing
// input gives. The text parsers need no scene and so run as a plain TEST.
class NodalHelperTest : public ScreenTest {};

TEST_F(NodalHelperTest, PlacingOnAnotherNodeUsesItsAnchorUnlessARatioIsGiven) {
    eng::Node* target = addNode({100, 50}, {300, 200});
    target->setAnchorPoint({0, 0});
    eng::Node* mover = addNode({10, 10}, {0, 0});
    EXPECT_EQ(NodalHelper::getLocationPosByOtherNode(mover, target), eng::Vec2(300, 200));  // its lower-left corner
    EXPECT_EQ(NodalHelper::getLocationPosByOtherNode(mover, target, {0, 1}), eng::Vec2(300, 250));
    EXPECT_EQ(NodalHelper::getLocationPosByOtherNode(mover, target, {1, 0.25f}), eng::Vec2(400, 212.5f));

    eng::Node* scaled = addNode({0, 0}, {0, 0});
    scaled->setAnchorPoint({0, 0});
    scaled->setScale(2);
    eng::Node* inside = addNode({10, 10}, {0, 0}, scaled);
    eng::Node* spot = addNode({40, 40}, {200, 100});
    // The answer is in the space of the mover's parent: the spot at (200, 100) in the world is
    // (100, 50) under a scale of 2.
    EXPECT_EQ(NodalHelper::getLocationPosByOtherNode(inside, spot), eng::Vec2(100, 50));
}

TEST_F(NodalHelperTest, TheWorldRectCountsOnlyTheNodesOwnScale) {
    eng::Node* parent = addNode({0, 0}, {0, 0});
    parent->setAnchorPoint({0, 0});
    parent->setScale(2);
    eng::Node* node = addNode({100, 50}, {100, 100}, parent);
    node->setScale(0.5f);
    // The size takes the node's own 0.5 but not the parent's 2, giving 50 x 25. The origin goes
    // through both: the corner is at (75, 87.5) in the parent, hence (150, 175) in the world.
    eng::Rect rect = NodalHelper::getNodeRectInWorld(node);
    EXPECT_EQ(rect.size, eng::Size(50, 25));
    EXPECT_EQ(rect.origin, eng::Vec2(150, 175));  // the lower-left corner through every transform
}

TEST_F(NodalHelperTest, ReAddingKeepsTheWorldPositionAndTheRunningActions) {
    eng::Node* node = addNode({20, 20}, {300, 200});
    eng::Node* box = addNode({0, 0}, {100, 100});
    box->setAnchorPoint({0, 0});
    node->runAction(eng::MoveBy::create(1.0f, {100, 0}));
    NodalHelper::reAddNode(node, box);
    EXPECT_EQ(node->getParent(), box);
    EXPECT_EQ(node->getPosition(), eng::Vec2(200, 100));
    EXPECT_EQ(node->convertToWorldSpaceAR({0, 0}), eng::Vec2(300, 200));
    // The move still counts as running, so the change of parent must not clean up the node's
    // actions.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    NodalHelper::reAddNode(nullptr, box);
    NodalHelper::reAddNode(node, nullptr);
    EXPECT_EQ(node->getParent(), box);
}

TEST_F(NodalHelperTest, ClampingTakesTheMaximumThenTheMinimum) {
    const struct {
        eng::Vec2 at, min, max, clamped;
    } cases[] = {
        {{70, 150}, {100, 100}, {50, 200}, {100, 150}},  // minimum above maximum pins x to the minimum
        {{500, 50}, {0, 100}, {400, 300}, {400, 100}},
        {{200, 200}, {0, 0}, {400, 300}, {200, 200}},
    };
    for (const auto& c : cases) {
        eng::Node* node = addNode({10, 10}, c.at);
        // For x = 70 with minimum 100 and maximum 50, the maximum first gives 50 and the minimum
        // then 100. The other order would end at 50.
        NodalHelper::nodeMoveLimit(node, c.min, c.max);
        EXPECT_EQ(node->getPosition(), c.clamped);
    }
}

TEST_F(NodalHelperTest, PointsAndCentres) {
    eng::Node* node = addNode({100, 50}, {300, 200});
    // The node spans (250, 175) to (350, 225), and both corners count as inside.
    EXPECT_TRUE(NodalHelper::isPointInNode(node, {250, 175}));
    EXPECT_TRUE(NodalHelper::isPointInNode(node, {350, 225}));
    EXPECT_FALSE(NodalHelper::isPointInNode(node, {351, 200}));
    EXPECT_FALSE(NodalHelper::isPointInNode(nullptr, {0, 0}));
    EXPECT_EQ(NodalHelper::getNodeCenterLocal(node), eng::Vec2(50, 25));
    EXPECT_EQ(NodalHelper::getNodeCenterLocal(nullptr), eng::Vec2(0, 0));
    EXPECT_EQ(NodalHelper::change(node, {300, 200}), eng::Vec2(50, 25));
    eng::Node* child = eng::Node::create();
    NodalHelper::AddNode(child, node, {5, 6}, 4, 77);
    EXPECT_EQ(node->getChildByTag(77), child);
    EXPECT_EQ(child->getLocalZOrder(), 4);
    EXPECT_EQ(child->getPosition(), eng::Vec2(5, 6));
}

TEST_F(NodalHelperTest, TheTreeWalkSurvivesRemovingTheNodesItVisits) {
    eng::Node* root = addNode({0, 0}, {0, 0}, nullptr, "root");
    for (const char* name : {"a", "b", "c"}) {
        eng::Node* child = addNode({0, 0}, {0, 0}, root, name);
        addNode({0, 0}, {0, 0}, child, std::string(name) + "1");
    }
    root->setName("root");
    std::vector<std::string> visited;
    NodalHelper::visitAllNode(root, [&](eng::Node* node) {
        visited.push_back(node->getName());
        // Only root's direct children are taken out, each while it is being visited. The walk must
        // still reach a1 below the removed a and go on to b, so it cannot depend on the live child
        // list or on the tree alone keeping nodes alive.
        if (node->getParent() == root) node->removeFromParent();
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "a1", "b", "b1", "c", "c1"}));
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // If the callback ran for a null root it would empty visited, and the count of 7 below would
    // fail.
    NodalHelper::visitAllNode(nullptr, [&](eng::Node*) { visited.clear(); });
    NodalHelper::visitAllNode(root, nullptr);
    EXPECT_EQ(visited.size(), 7u);
}

TEST_F(NodalHelperTest, FindingTheFirstNodeInPreOrder) {
    eng::Node* root = addNode({0, 0}, {0, 0}, nullptr, "root");
    eng::Node* a = addNode({0, 0}, {0, 0}, root, "a");
    addNode({0, 0}, {0, 0}, a, "x");
    addNode({0, 0}, {0, 0}, root, "x");
    // Depth-first order meets the x below a before root's own child x; a search level by level
    // would return the other one.
    eng::Node* found = NodalHelper::findNode_if(root, [](eng::Node* node) { return node->getName() == "x"; });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getParent(), a);
    EXPECT_EQ(NodalHelper::findNode_if(root, [](eng::Node* node) { return node->getName() == "none"; }), nullptr);
}

TEST(NodalHelperStrings, NumberListsFromText) {
    EXPECT_EQ(NodalHelper::stringToInt("3,,5", ","), (std::vector<int>{3, 5}));
    // Trailing letters after a number are ignored and text without a number counts as 0, whereas
    // an empty piece adds no entry at all.
    EXPECT_EQ(NodalHelper::stringToInt(" 12px; -4 ;x", ";"), (std::vector<int>{12, -4, 0}));
    EXPECT_EQ(NodalHelper::stringToInt("", ","), (std::vector<int>{}));
    EXPECT_EQ(NodalHelper::stringToPoint("1.5 -2e1", " "), eng::Vec2(1.5f, -20));
    EXPECT_EQ(NodalHelper::stringToPoint("7", ","), eng::Vec2(7, 0));
    EXPECT_EQ(NodalHelper::stringToPoint("nan,inf", ","), eng::Vec2(0, 0));
    EXPECT_EQ(NodalHelper::stringToRect("10,20,30", ","), eng::Rect(10, 20, 30, 0));
    EXPECT_EQ(NodalHelper::stringToRect("1|2|3|4|5", "|"), eng::Rect(1, 2, 3, 4));
    EXPECT_EQ(NodalHelper::stringToPoints("1,2;3"), (std::vector<eng::Vec2>{{1, 2}, {3, 0}}));
    // The third number of a group is dropped, the empty group between the semicolons is skipped,
    // and a,b still yields a point at (0, 0).
    EXPECT_EQ(NodalHelper::stringToPoints("1,2,9;;a,b"), (std::vector<eng::Vec2>{{1, 2}, {0, 0}}));
}

TEST_F(NodalHelperTest, SpritesFromFilesFramesAndOutsideTheCache) {
    std::string file = picture("plate.png", 8, 4);
    eng::Sprite* cached = NodalHelper::AddSprite(file, screen, 2, 5);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(screen->getChildByTag(5), cached);
    EXPECT_EQ(NodalHelper::AddSpriteByFrame("no_such_frame.png", screen, 0, 6), nullptr);
    EXPECT_EQ(screen->getChildByTag(6), nullptr);
    eng::Sprite* loose = NodalHelper::AddSpriteNoCache(file, screen, 0, 7);
    ASSERT_NE(loose, nullptr);
    // A texture of its own shows that the file was loaded apart from the one behind the cached
    // sprite.
    EXPECT_NE(loose->getTexture(), cached->getTexture());
    EXPECT_EQ(loose->getContentSize(), eng::Size(8, 4));
    EXPECT_EQ(NodalHelper::AddSpriteNoCache("missing/plate.png", screen, 0, 8), nullptr);
    EXPECT_EQ(screen->getChildByTag(8), nullptr);
}

TEST_F(NodalHelperTest, AClippedCopyTakesTheSpritesNameAndChildren) {
    std::string file = picture("bun.png", 10, 10);
    eng::Sprite* bun = eng::Sprite::create(file);
    bun->setName("bun");
    screen->addChild(bun);
    eng::Node* seed = addNode({1, 1}, {2, 2}, bun, "seed");
    eng::Sprite* copy = NodalHelper::changeClip(bun, nullptr, 0.01f);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "bun");
    // The name moves rather than being copied, so a search by that name no longer meets the
    // original.
    EXPECT_EQ(bun->getName(), "");
    EXPECT_EQ(bun->getOpacity(), 0);
    EXPECT_EQ(seed->getParent(), copy);
    EXPECT_EQ(NodalHelper::changeClip(addNode({1, 1}, {0, 0}), nullptr, 0.5f), nullptr);
}

TEST_F(NodalHelperTest, ThePixelAtALocalPointOfAPicture) {
    std::string file = picture("dot.png", 4, 4, {10, 20, 30, 200});
    eng::Sprite* dot = eng::Sprite::create(file);
    dot->setAnchorPoint({0, 0});
    screen->addChild(dot);
    // The value returned is the fourth component, alpha 200; a point outside the 4 x 4 picture
    // gives 0.
    EXPECT_EQ(NodalHelper::getPixelAt({2, 2}, dot), 200);
    EXPECT_EQ(NodalHelper::getPixelAt({40, 40}, dot), 0);
    EXPECT_EQ(dot->getPosition(), eng::Vec2(0, 0));
}

}  // namespace
