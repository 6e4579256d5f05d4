// The physics world record: gravity, debug drawing, and the bodies of a scene's nodes.
#include <gtest/gtest.h>

#include "eng.h"
#include "physics/PhysicsBody.h"

using namespace eng;

namespace {

// The Director is a singleton that outlives each test, so it is reset on both sides; otherwise a
// scene left running by one test would still be there in the next.
class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
    // Runs one frame after handing the scene over, so a test starts with a scene the Director has
    // already taken up.
    Scene* runPhysicsScene() {
        Scene* scene = Scene::createWithPhysics();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(1.0f / 60);
        return scene;
    }
};

// The count passed beside this array decides how much of it is used: 4 takes the whole chain, 3
// leaves out the last point, and 1 or 2 serve as counts that are too small.
const Vec2 kChain[] = {{-247.8f, 199.8f}, {-250.2f, 140.7f}, {-24.0f, -126.0f}, {244.4f, 202.4f}};

TEST_F(PhysicsWorldTest, OnlyAPhysicsSceneHasAWorld) {
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
    Scene* scene = Scene::createWithPhysics();
    ASSERT_NE(scene->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene->getPhysicsWorld()->getScene(), scene);
}

TEST_F(PhysicsWorldTest, GravityAndDebugDrawAreKeptAsSetAndNothingMoves) {
    Scene* scene = runPhysicsScene();
    PhysicsWorld* world = scene->getPhysicsWorld();
    EXPECT_FALSE(world->isDebugDrawEnabled());
    world->setGravity({0, -1000});
    world->setDebugDrawMask(PhysicsWorld::DEBUGDRAW_ALL);
    EXPECT_TRUE(world->isDebugDrawEnabled());
    world->setDebugDrawMask(PhysicsWorld::DEBUGDRAW_NONE);

    Node* ball = Node::create();
    ball->setPosition(100, 300);
    setPhysicsBody(ball, PhysicsBody::createCircle(10));
    scene->addChild(ball);
    // Sixty steps of 1/60 make one second. Under a gravity of -1000 a simulated ball would fall
    // about 500 units in that time, so an unchanged position cannot be put down to rounding.
    for (int i = 0; i < 60; ++i) Director::getInstance()->mainLoop(1.0f / 60);

    EXPECT_EQ(world->getGravity(), Vec2(0, -1000));
    EXPECT_EQ(world->getDebugDrawMask(), PhysicsWorld::DEBUGDRAW_NONE);
    EXPECT_EQ(ball->getPosition(), Vec2(100, 300)) << "a record, not a simulation";
}

TEST_F(PhysicsWorldTest, EdgeChainBodyRecordsPointsMaterialBorderAndIsStatic) {
    Node* bowl = Node::create();
    PhysicsBody* body = PhysicsBody::createEdgeChain(kChain, 4, PhysicsMaterial{0, 0, 0}, 10);
    ASSERT_NE(body, nullptr);
    setPhysicsBody(bowl, body);

    EXPECT_EQ(getPhysicsBody(bowl), body);
    EXPECT_EQ(body->getNode(), bowl);
    EXPECT_FALSE(body->isDynamic()) << "edge bodies are static";
    ASSERT_EQ(body->getShapes().size(), 1u);
    const PhysicsShape& shape = body->getShapes()[0];
    EXPECT_EQ(shape.type, PhysicsShape::Type::EdgeChain);
    EXPECT_EQ(shape.points, std::vector<Vec2>(std::begin(kChain), std::end(kChain)));
    EXPECT_EQ(shape.borderWidth, 10);
    EXPECT_EQ(shape.material, (PhysicsMaterial{0, 0, 0}));
    EXPECT_TRUE(shape.isEdge());
}

TEST_F(PhysicsWorldTest, ShapesThatCannotBeMadeGiveNoBody) {
    EXPECT_EQ(PhysicsBody::createEdgeChain(kChain, 1), nullptr);
    // The count alone looks valid here, so the null pointer has to be refused before a point is
    // read.
    EXPECT_EQ(PhysicsBody::createEdgeChain(nullptr, 4), nullptr);
    EXPECT_EQ(PhysicsBody::createPolygon(kChain, 2), nullptr);
    EXPECT_EQ(PhysicsBody::createCircle(0), nullptr);
    // The counterpart to the refusals above: two distinct points are enough for a segment.
    EXPECT_NE(PhysicsBody::createEdgeSegment({0, 0}, {1, 1}), nullptr);
}

TEST_F(PhysicsWorldTest, SolidShapesAreDynamicWithTheDefaultMaterial) {
    PhysicsBody* box = PhysicsBody::createBox({20, 10}, PHYSICSBODY_MATERIAL_DEFAULT, {5, 0});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isDynamic());
    EXPECT_TRUE(box->isGravityEnabled());
    const PhysicsShape& shape = box->getShapes()[0];
    // The corners lie around the shape's own centre: a size of 20 by 10 gives x of -10 and 10 and
    // y of -5 and 5, starting at the bottom left and going anticlockwise. The offset is kept
    // apart; added in, it would make x run from -5 to 15.
    EXPECT_EQ(shape.points, (std::vector<Vec2>{{-10, -5}, {10, -5}, {10, 5}, {-10, 5}}));
    EXPECT_EQ(shape.offset, Vec2(5, 0));
    EXPECT_EQ(shape.material, PHYSICSBODY_MATERIAL_DEFAULT);
}

TEST_F(PhysicsWorldTest, FlagsAndBitmasksArePlainFields) {
    PhysicsBody* body = PhysicsBody::createBox({1, 1});
    // -1 has every bit set and 0 has none, so a new body belongs to all categories and collides
    // with all, but asks for no contact reports.
    EXPECT_EQ(body->getCategoryBitmask(), -1);
    EXPECT_EQ(body->getCollisionBitmask(), -1);
    EXPECT_EQ(body->getContactTestBitmask(), 0);
    body->setDynamic(false);
    body->setGravityEnable(false);
    // Three different bits, so a setter that wrote to a neighbouring mask would show up.
    body->setCategoryBitmask(0x2);
    body->setCollisionBitmask(0x4);
    body->setContactTestBitmask(0x8);
    EXPECT_FALSE(body->isDynamic());
    EXPECT_FALSE(body->isGravityEnabled());
    EXPECT_EQ(body->getCategoryBitmask(), 0x2);
    EXPECT_EQ(body->getCollisionBitmask(), 0x4);
    EXPECT_EQ(body->getContactTestBitmask(), 0x8);
}

TEST_F(PhysicsWorldTest, SettingABodyReplacesTheOldOneAndNullRemovesIt) {
    RefPtr<Node> bowl(Node::create());
    // Held by the test, so that the body can still be inspected after the node has dropped it.
    RefPtr<PhysicsBody> first(PhysicsBody::createEdgeChain(kChain, 4));
    PhysicsBody* second = PhysicsBody::createEdgeChain(kChain, 3);
    setPhysicsBody(bowl.get(), first.get());
    setPhysicsBody(bowl.get(), second);
    // Gives up the pool's references. After this the RefPtr is the only holder of the first body,
    // and a node that still kept it would make the count 2.
    AutoreleasePool::drain();
    EXPECT_EQ(getPhysicsBody(bowl.get()), second);
    EXPECT_EQ(first->getNode(), nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u) << "the node let go of the old body";

    // The node now holds the only reference to this body, so a setter that released the old body
    // before retaining the new one would destroy it here.
    setPhysicsBody(bowl.get(), second);  // the same body again stays
    EXPECT_EQ(getPhysicsBody(bowl.get()), second);
    setPhysicsBody(bowl.get(), nullptr);
    EXPECT_EQ(getPhysicsBody(bowl.get()), nullptr);
    EXPECT_EQ(getPhysicsBody(nullptr), nullptr);
}

TEST_F(PhysicsWorldTest, WorldListsTheBodiesOfItsSceneDepthFirst) {
    Scene* scene = runPhysicsScene();
    Node* bowl = Node::create();
    Node* lid = Node::create();
    Node* plain = Node::create();
    Node* board = Node::create();
    bowl->addChild(lid);
    bowl->addChild(plain);
    scene->addChild(bowl);
    scene->addChild(board);
    PhysicsBody* bowlBody = PhysicsBody::createEdgeChain(kChain, 4);
    PhysicsBody* lidBody = PhysicsBody::createCircle(3);
    PhysicsBody* boardBody = PhysicsBody::createBox({2, 2});
    boardBody->setTag(7);
    setPhysicsBody(bowl, bowlBody);
    setPhysicsBody(lid, lidBody);
    setPhysicsBody(board, boardBody);

    PhysicsWorld* world = scene->getPhysicsWorld();
    // A parent comes before its children and a whole branch before the next sibling. Going level
    // by level would put the board before the lid. The plain node has no body and adds no entry.
    EXPECT_EQ(world->getAllBodies(), (std::vector<PhysicsBody*>{bowlBody, lidBody, boardBody}));
    EXPECT_EQ(world->getBody(7), boardBody);
    EXPECT_EQ(world->getBody(99), nullptr);

    // The lid is a child of the bowl, so its body leaves the list too, although the lid itself was
    // never removed.
    bowl->removeFromParent();
    EXPECT_EQ(world->getAllBodies(), (std::vector<PhysicsBody*>{boardBody}));
}

}  // namespace
