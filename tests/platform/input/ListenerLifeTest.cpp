// Listeners follow their node's life, and survive changes made while they are being called.
#include "InputTestSupport.h"

using namespace eng;
using input_test::RunningSceneTest;

namespace {

// Adds nothing to the base fixture, so a test here that turns the accelerometer on must turn it
// off itself.
class ListenerLifeTest : public RunningSceneTest {};

// Counts its own destruction, so a test can see when the last reference went.
class WatchedNode : public Node {
public:
    static WatchedNode* create(bool* destroyed) {
        auto* node = new WatchedNode();
        node->destroyed_ = destroyed;
        node->autorelease();
        return node;
    }
    // Writes through the pointer given to create, so that flag has to outlive the node.
    ~WatchedNode() override { *destroyed_ = true; }
    int touchesSeen = 0;

private:
    bool* destroyed_ = nullptr;
};

TEST_F(ListenerLifeTest, ActiveOnlyWhileTheNodeIsInTheRunningScene) {
    // This reference keeps the node alive while it has no parent, before it is added and between
    // the two scenes.
    RefPtr<Node> node(Node::create());
    node->setName("node");
    node->setContentSize({960, 640});
    listenOn(node.get(), true, true);

    tap();
    EXPECT_TRUE(heard.empty()) << "not yet in the scene";
    scene->addChild(node.get());
    tap();
    // A claimed tap logs two entries, began and ended.
    EXPECT_EQ(heard.size(), 2u);
    heard.clear();
    node->removeFromParent();
    tap();
    EXPECT_TRUE(heard.empty()) << "taken out of the scene";

    Scene* next = Scene::create();
    // The listener is not added again: its registration outlasted the removal and was merely
    // inactive while the node was outside a running scene.
    next->addChild(node.get());
    Director::getInstance()->pushScene(next);
    // The pushed scene is given a frame to become the running one before the tap.
    Director::getInstance()->mainLoop(1 / 60.f);
    tap();
    EXPECT_EQ(heard.size(), 2u) << "in the scene that now runs";
}

TEST_F(ListenerLifeTest, RemovedWithItsNodeAndByTarget) {
    auto* listener = EventListenerTouchOneByOne::create();
    // Keeps the listener alive after the dispatcher lets it go, so that it can still be questioned
    // below.
    RefPtr<EventListenerTouchOneByOne> keep(listener);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    {
        Node* node = addNode(scene, 0, "doomed");
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        node->removeFromParent();
        // removeFromParent dropped the parent's reference; draining the pool drops the one left
        // from creation. The node is then destroyed, and its listener is unregistered with it.
        AutoreleasePool::drain();
    }
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(listener->getSceneGraphPriority(), nullptr);

    Node* parent = addNode(scene, 0, "parent");
    Node* child = addNode(parent, 0, "child");
    listenOn(parent, false, false);
    listenOn(child, false, false);
    // The second argument extends the removal to the children. Without it the child's listener
    // would still log the tap and be found by hasEventListener.
    dispatcher()->removeEventListenersForTarget(parent, true);
    tap();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
}

TEST_F(ListenerLifeTest, AddedDuringADispatchFirstHearsTheNextOne) {
    Node* upper = addNode(scene, 1, "upper");
    Node* lower = addNode(scene, 0, "lower");
    auto* adder = EventListenerTouchOneByOne::create();
    adder->onTouchBegan = [this, lower](Touch*, Event*) {
        heard.push_back("adder");
        // The size is 1 just on the first call, so one listener is added, not one per touch. It
        // sits on a lower node that this dispatch has yet to reach, which is why its silence
        // proves the rule.
        if (heard.size() == 1) listenOn(lower, false, false);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(adder, upper);
    TouchInput::began(0, {1, 1});
    EXPECT_EQ(heard, std::vector<std::string>{"adder"});
    TouchInput::began(0, {1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "adder", "lower:began"}));
}

TEST_F(ListenerLifeTest, RemovedDuringADispatchIsSkipped) {
    Node* upper = addNode(scene, 1, "upper");
    // Registered before the remover but on the lower node, so the remover is asked first and the
    // victim would have been next. It would also have claimed the touch, so a missed removal would
    // show in the log.
    auto* victim = listenOn(addNode(scene, 0, "lower"), true, true);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [this, victim](Touch*, Event*) {
        heard.push_back("remover");
        dispatcher()->removeEventListener(victim);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, upper);
    tap();
    EXPECT_EQ(heard, std::vector<std::string>{"remover"});
}

TEST_F(ListenerLifeTest, ListenerAndNodeLiveUntilTheirCallbackReturns) {
    bool destroyed = false;
    WatchedNode* node = WatchedNode::create(&destroyed);
    node->setContentSize({960, 640});
    scene->addChild(node);
    // Without this the pool would still hold the node, and removing it from its parent inside the
    // callback would not put its life at stake.
    AutoreleasePool::drain();  // only the scene holds it now
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, node, listener](Touch*, Event*) {
        node->removeFromParent();  // the last reference outside the dispatch
        dispatcher()->removeEventListener(listener);
        EXPECT_TRUE(listener->onTouchBegan) << "the listener is still whole";
        ++node->touchesSeen;  // and so is its node
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    TouchInput::began(0, {5, 5});
    // No drain is needed for this: the reference taken by the dispatch was the last, and it is
    // released by the time began returns.
    EXPECT_TRUE(destroyed) << "gone once the dispatch let go";
    // The finger lifts after its claiming listener has been removed and the node destroyed; the
    // end must cope with having nobody to tell.
    TouchInput::ended(0, {5, 5});
}

TEST_F(ListenerLifeTest, ClaimSurvivesTheNodeMovingToAnotherParent) {
    Node* from = addNode(scene, 0, "from");
    Node* to = addNode(scene, 1, "to");
    Node* dragged = addNode(from, 0, "dragged");
    listenOn(dragged, true, true);
    TouchInput::began(0, {5, 5});
    RefPtr<Node> keep(dragged);
    // Passing false skips the cleanup, as the node is just changing parents. keep holds it in
    // between, when no parent does.
    dragged->removeFromParentAndCleanup(false);
    to->addChild(dragged);
    TouchInput::moved(0, {50, 5});
    TouchInput::ended(0, {50, 5});
    // Both later phases arrive although the node left the scene for a moment: the claim made at
    // began belongs to the listener, not to the place in the tree.
    EXPECT_EQ(heard, (std::vector<std::string>{"dragged:began", "dragged:moved", "dragged:ended"}));
}

TEST_F(ListenerLifeTest, TheSwitchStopsTouchesKeysAndTiltButNotCustomEvents) {
    listenOn(addNode(scene, 0, "node"), true, true);
    int keys = 0, tilts = 0, customs = 0;
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyReleased = [&keys](EventKeyboard::KeyCode, Event*) { ++keys; };
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard, scene);
    auto* tilt = EventListenerAcceleration::create([&tilts](Acceleration*, Event*) { ++tilts; });
    dispatcher()->addEventListenerWithSceneGraphPriority(tilt, scene);
    auto* custom = EventListenerCustom::create("ComponentTouchEnd", [&customs](EventCustom*) { ++customs; });
    dispatcher()->addEventListenerWithSceneGraphPriority(custom, scene);
    // Turned on so that a missing tilt below can be put down to the dispatcher's switch and not to
    // the accelerometer's.
    Device::setAccelerometerEnabled(true);

    dispatcher()->setEnabled(false);
    tap();
    DeviceInput::backKey();
    DeviceInput::acceleration(0.1, 0, -1);
    dispatcher()->dispatchCustomEvent("ComponentTouchEnd");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(tilts, 0);
    // The custom event got through while touches, keys and tilt were held back. It is not sent
    // again later, so the second half checks just the other kinds.
    EXPECT_EQ(customs, 1);

    dispatcher()->setEnabled(true);
    tap();
    DeviceInput::backKey();
    DeviceInput::acceleration(0.1, 0, -1);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(tilts, 1);
    Device::setAccelerometerEnabled(false);
}

TEST_F(ListenerLifeTest, ActiveListenersAreTheOnesATouchWouldReachNow) {
    const std::string touch = EventListenerTouchOneByOne::LISTENER_ID;
    // Counts are compared with this starting value, so touch listeners that are already active do
    // not upset the test.
    const int before = dispatcher()->countActiveListeners(touch);
    RefPtr<Node> node(Node::create());
    EventListenerTouchOneByOne* listener = listenOn(node.get(), true, true);
    EXPECT_EQ(dispatcher()->countActiveListeners(touch), before) << "its node is not in the scene yet";
    scene->addChild(node.get());
    EXPECT_EQ(dispatcher()->countActiveListeners(touch), before + 1);
    listener->setEnabled(false);
    EXPECT_EQ(dispatcher()->countActiveListeners(touch), before);
    listener->setEnabled(true);
    // The listener was enabled again first, so the drop comes from the node leaving the scene
    // alone.
    node->removeFromParent();
    EXPECT_EQ(dispatcher()->countActiveListeners(touch), before);
    EXPECT_EQ(dispatcher()->countActiveListeners("no such kind"), 0);
}

}  // namespace
