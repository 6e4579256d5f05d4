// Removal and stopping from inside a running sequence: the rest of the step finishes as the engine
// does, nothing runs later, and nothing is touched after it is gone (the build runs under ASan).
#include <string>
#include <vector>

#include "ActionTestSupport.h"

using namespace eng;

namespace {

// Reports its own destruction through a flag the test owns, so a test can ask whether the node is
// gone without touching it. The flag must outlive the node.
class TrackedNode : public Node {
public:
    static TrackedNode* create(bool* destroyed) {
        auto* node = eng::create<TrackedNode>();
        node->destroyed_ = destroyed;
        return node;
    }
    ~TrackedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

class SequenceSafety : public eng::testing::ActionTest {
protected:
    // The text is copied into the callback, but the log is reached through the fixture.
    CallFunc* note(const std::string& text) {
        return CallFunc::create([this, text] { log.push_back(text); });
    }
    // Nothing but the scene is given the node to keep, so the returned pointer must not be used
    // once a removal has let it go.
    TrackedNode* addTracked(bool* destroyed) {
        TrackedNode* node = TrackedNode::create(destroyed);
        scene->addChild(node);
        return node;
    }
    std::vector<std::string> log;
};
using Log = std::vector<std::string>;

// The 0.5 second frame ends the move and runs both calls in one step. The second call still uses
// the raw node pointer, which works because the node lives on until the frame is over.
TEST_F(SequenceSafety, ACallThatRemovesItsOwnNodeLetsTheRestOfTheStepRun) {
    bool destroyed = false;
    TrackedNode* node = addTracked(&destroyed);
    start(node, Sequence::create(MoveTo::create(0.5f, {10, 0}),
                                 CallFunc::create([node] { node->removeFromParentAndCleanup(true); }),
                                 CallFunc::create([this, node, &destroyed] {
                                     log.push_back(node->getParent() ? "still in" : "out");
                                     log.push_back(destroyed ? "gone" : "alive");
                                 }),
                                 MoveBy::create(0.5f, {5, 0}), note("never"), nullptr));
    frame(0.5f);
    EXPECT_EQ(log, (Log{"out", "alive"}));
    EXPECT_TRUE(destroyed) << "the parent held the last reference; the frame's end lets it go";
    // A full second of frames, twice what the last move needs, so "never" would show up if
    // anything of the sequence were still running.
    frames(60, 1.0f / 60);
    EXPECT_EQ(log, (Log{"out", "alive"}));
}

// The move ends inside the fourth 0.25 second frame, at 0.8 of 1.0 seconds, and the removal and
// the callback follow in that same frame.
TEST_F(SequenceSafety, TheExitRemovesTheNodeBeforeItsCallbackRuns) {
    Node* node = addNode({100, 100});
    bool outWhenCalled = false;
    start(node, Sequence::create(EaseExponentialIn::create(MoveTo::create(0.8f, {1010, 100})), RemoveSelf::create(),
                                 CallFunc::create([&] { outWhenCalled = node->getParent() == nullptr; }), nullptr));
    frames(4, 0.25f);
    EXPECT_TRUE(outWhenCalled);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SequenceSafety, RemovingWithoutCleanupPausesTheRestUntilTheNodeIsBack) {
    // The reference keeps the node alive while it is out of the scene and has no parent to hold
    // it.
    RefPtr<Node> node(addNode());
    start(node.get(), Sequence::create(RemoveSelf::create(false), note("same step"), DelayTime::create(0.25f),
                                       note("after the delay"), nullptr));
    // Steps without length run in the zero-length frame that start() takes, so the removal and the
    // first note are already done here.
    EXPECT_EQ(log, Log{"same step"});
    frames(4, 0.25f);
    EXPECT_EQ(log, Log{"same step"}) << "a node out of the scene keeps its actions paused";
    scene->addChild(node.get());
    // One frame of exactly the delay's length is enough: the second spent outside the scene did
    // not count, and coming back needs no new starting frame.
    frame(0.25f);
    EXPECT_EQ(log, (Log{"same step", "after the delay"}));
}

TEST_F(SequenceSafety, StoppingAllActionsFromInsideASequenceIsSafe) {
    Node* node = addNode();
    start(node, Sequence::create(CallFunc::create([node] { node->stopAllActions(); }), note("same step"),
                                 DelayTime::create(0.25f), note("later"), nullptr));
    // Added after the sequence was stopped, so the count of one below is this move alone.
    node->runAction(MoveBy::create(1, {100, 0}));
    EXPECT_EQ(log, Log{"same step"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Starts the move's clock before the second sequence is added, so the two are timed from known
    // frames.
    frame(0);
    start(node,
          Sequence::create(DelayTime::create(0.25f), CallFunc::create([node] { node->stopAllActions(); }), nullptr));
    frames(4, 0.25f);
    EXPECT_EQ(log, Log{"same step"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The move covers 100 points in a second and had 0.25 seconds before the call, which gives 25;
    // running on through all four frames would have given 100.
    EXPECT_FLOAT_EQ(node->getPositionX(), 25) << "the move stopped with the second sequence's call";
}

TEST_F(SequenceSafety, ACallMayStopEverythingAndStartAFreshAction) {
    Node* node = addNode();
    // The order inside the call matters: stopping comes first, so the new move is not swept away
    // with the old sequence.
    start(node, Sequence::create(CallFunc::create([node] {
                                     node->stopAllActions();
                                     node->runAction(MoveBy::create(0.5f, {10, 0}));
                                 }),
                                 note("same step"), nullptr));
    // The fresh move needs its own starting frame; the two quarter seconds after it then make up
    // its full 0.5.
    frame(0);
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(log, Log{"same step"});
}

TEST_F(SequenceSafety, ACallThatRemovesAnotherBusyNodeEndsThatNodesActions) {
    for (bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "the removed node's actions were added first" : "added last");
        // Declared inside the loop so that each round's victim starts with a clear flag.
        bool destroyed = false;
        Node* remover = earlier ? nullptr : addNode();
        TrackedNode* victim = addTracked(&destroyed);
        if (earlier) remover = addNode();
        // Due at 0.5 seconds, while the remover acts at 0.25, so the victim goes one frame before
        // it could write to the log. The move beside it gives the victim a second running action
        // to end.
        victim->runAction(Sequence::create(DelayTime::create(0.5f), note("victim"), nullptr));
        victim->runAction(MoveBy::create(1, {100, 0}));
        remover->runAction(Sequence::create(DelayTime::create(0.25f),
                                            CallFunc::create([victim] { victim->removeFromParentAndCleanup(true); }),
                                            nullptr));
        frame(0);
        frames(4, 0.25f);
        EXPECT_TRUE(destroyed);
        EXPECT_TRUE(log.empty());
        // Takes out the remover, so the second round starts with an empty scene.
        scene->removeAllChildren();
    }
}

TEST_F(SequenceSafety, ADelayedCallIsLostWhenItsNodeIsRemovedWithCleanup) {
    Node* node = addNode();
    start(node, Sequence::create(DelayTime::create(1), note("late"), nullptr));
    frame(0.5f);
    // Half of the one second delay has passed here; the two seconds of frames that follow would be
    // ample for the call if it were still waiting.
    node->removeFromParentAndCleanup(true);
    frames(4, 0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceSafety, CallFuncNIsGivenTheNodeThatRunsIt) {
    Node* node = addNode();
    Node* given = nullptr;
    // A lone instant action needs no further frame: the one start() takes already runs it.
    start(node, CallFuncN::create([&given](Node* n) { given = n; }));
    EXPECT_EQ(given, node);
}

}  // namespace
