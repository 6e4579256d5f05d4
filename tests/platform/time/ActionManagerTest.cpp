// Running, pausing, resuming and stopping one node's actions through the director.
#include <functional>
#include <string>

#include "ActionTestSupport.h"

using namespace eng;
using eng::testing::ProbeAction;

namespace {
using NodeActions = eng::testing::ActionTest;

TEST_F(NodeActions, PausingOneNodeFreezesOnlyItsActions) {
    Node* paused = addNode();
    Node* other = addNode();
    paused->runAction(MoveBy::create(1, {100, 0}));
    other->runAction(MoveBy::create(1, {100, 0}));
    // The first frame after an action is added only starts its clock. With a length of 0 it also
    // leaves later sums plain: 0.25 s of a 1 s move over 100 is 25.
    frame(0);
    frame(0.25f);
    paused->pause();
    frame(0.25f);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 25);
    EXPECT_FLOAT_EQ(other->getPositionX(), 50);
    paused->resume();
    frame(0.25f);
    // The 0.25 s spent paused is not made up: the node resumes at 25 and reaches 50, while the
    // other is at 75.
    EXPECT_FLOAT_EQ(paused->getPositionX(), 50) << "it goes on from where it was";
    EXPECT_FLOAT_EQ(other->getPositionX(), 75);
}

TEST_F(NodeActions, AnActionAddedToAPausedNodeStaysPaused) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    node->pause();
    node->runAction(ScaleTo::create(0.5f, 2));
    // A full second passes, enough to finish both actions if either were running.
    frames(4, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    node->resume();
    frame(0);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    // 0.25 s is half of the 0.5 s scaling from 1 to 2, hence 1.5; the move is a quarter through.
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
}

TEST_F(NodeActions, StopAllLeavesNoPauseStateBehind) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    node->pause();
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // There is no resume() here: stopping all actions has to drop the pause as well, or the new
    // move would stay at 0.
    start(node, MoveBy::create(1, {0, 100}));
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 25);
}

// Each case leaves a node with actions outside the running scene, then brings it in.
struct OffSceneCase {
    const char* name;
    std::function<void(Scene*, Node*)> leave, enter;
};

// Every case runs the same script: add an action and a scheduled tick, leave the node outside, let
// a second pass, bring it in, and expect both to start from zero.
TEST_F(NodeActions, ANodeOutsideTheRunningSceneKeepsItsActionsPausedUntilItEnters) {
    const OffSceneCase cases[] = {
        {"never added", [](Scene*, Node*) {}, [](Scene* s, Node* n) { s->addChild(n); }},
        {"under a parent outside the scene",
         [](Scene*, Node* n) {
             Node* holder = Node::create();
             holder->setName("holder");
             holder->addChild(n);
             // Nothing else holds the holder while frames run, so it is retained here and released
             // in the matching enter step, once the scene has it.
             holder->retain();
         },
         [](Scene* s, Node* n) {
             Node* holder = n->getParent();
             s->addChild(holder);
             holder->release();
         }},
        {"removed without cleanup",
         [](Scene* s, Node* n) {
             s->addChild(n);
             // Passing false keeps the actions and the schedule on the node; a cleanup would leave
             // nothing to go on when it returns.
             n->removeFromParentAndCleanup(false);
         },
         [](Scene* s, Node* n) { s->addChild(n); }},
        {"stopped and given a new action while outside",
         [](Scene*, Node* n) {
             // The replacement is added after the old actions are gone, so its paused state must
             // come from the node being off the scene and not from an earlier action.
             n->stopAllActions();
             n->runAction(MoveBy::create(1, {100, 0}));
         },
         [](Scene* s, Node* n) { s->addChild(n); }},
    };
    for (const OffSceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the node alive through the frames in which it has no parent.
        RefPtr<Node> node(Node::create());
        node->runAction(MoveBy::create(1, {100, 0}));
        int ticks = 0;
        node->schedule([&ticks](float) { ++ticks; }, "tick");
        c.leave(scene, node.get());
        frames(4, 0.25f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 0);
        EXPECT_EQ(ticks, 0);
        c.enter(scene, node.get());
        frame(0);
        frame(0.25f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 25);
        // The tick runs on the zero-length frame too, so two frames give two ticks, while the move
        // needs elapsed time.
        EXPECT_EQ(ticks, 2);
        scene->removeAllChildren();
    }
}

TEST_F(NodeActions, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* first = MoveBy::create(1, {1, 0});
    Action* second = MoveBy::create(1, {0, 1});
    Action* other = ScaleTo::create(1, 2);
    first->setTag(5);
    second->setTag(5);
    other->setTag(6);
    for (Action* a : {first, second, other}) node->runAction(a);
    EXPECT_EQ(node->getActionByTag(5), first);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(5), second) << "stopping by tag stops the first of that tag";
    // runAction returns the action it was given, so the tag can be set after it is added. Tag 5 is
    // now on two actions, and both must go, leaving only the scaling.
    node->runAction(MoveBy::create(1, {1, 1}))->setTag(5);
    node->stopAllActionsByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(6), other);
}

TEST_F(NodeActions, AFinishedActionIsStoppedOnceAndLeavesTheNode) {
    Node* node = addNode();
    // Held here so that its counters can still be read after the node has let go of it.
    RefPtr<ProbeAction> probe(ProbeAction::create(0.5f));
    start(node, probe.get());
    frame(0.25f);
    EXPECT_EQ(probe->stops, 0);
    frame(0.25f);
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(probe->getTarget(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeActions, RunningTheSameActionTwiceAddsItOnce) {
    Node* node = addNode();
    Action* move = MoveBy::create(1, {100, 0});
    node->runAction(move);
    node->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Null is refused quietly: nothing is added and null comes back.
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

}  // namespace
