// Sequences, spawns, repeats and wrappers run through the director's frames.
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

using namespace eng;
using eng::testing::ProbeAction;

namespace {

// Puts composed actions on nodes and moves time forward by hand with frame(), so what happens
// inside a single step can be checked exactly. start() comes first and already gives the action
// its step at time zero, which is why some expectations hold before any frame() call. Order is
// read from the log that note() callbacks fill, and progress from the node's position and scale.
// Where neither shows enough, a ProbeAction records the times it was updated with and how often it
// was stopped.
class CompositeActions : public eng::testing::ActionTest {
protected:
    // The text is captured by value because the callback runs in a later step, when the argument
    // may be gone. The captured fixture pointer means the action must not run after the test that
    // made it.
    CallFunc* note(const std::string& text) {
        return CallFunc::create([this, text] { log.push_back(text); });
    }
    // Filled in the order the callbacks run, so one comparison checks both the order and the
    // number of calls.
    std::vector<std::string> log;
};
using Log = std::vector<std::string>;

TEST_F(CompositeActions, ASequenceRunsItsStepsOneAfterAnother) {
    Node* node = addNode();
    start(node, Sequence::create(MoveBy::create(1, {100, 0}), note("between"), MoveBy::create(1, {0, 100}), nullptr));
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{50, 0}));
    EXPECT_TRUE(log.empty());
    // The two halves add up to exactly 1 s, the end of the first move. The callback has no length
    // of its own, so it runs here and does not wait for the next frame.
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    EXPECT_EQ(log, Log{"between"}) << "a call at a step's end runs in the frame that reaches it";
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 50}));
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log, Log{"between"});
}

TEST_F(CompositeActions, ASequenceStoppedPartWayStartsAgainFromItsFirstStep) {
    Sequence* sequence =
        Sequence::create(MoveBy::create(1, {100, 0}), note("between"), MoveBy::create(1, {0, 100}), nullptr);
    // The sequence is used again after stopAction() has taken it off the first node and after
    // frames have drained the pool, so the test holds its own reference. The release() at the end
    // balances it.
    sequence->retain();
    Node* first = addNode();
    start(first, sequence);
    frames(3, 0.5f);  // half way through the last step
    EXPECT_EQ(first->getPosition(), (Vec2{100, 50}));
    first->stopAction(sequence);

    Node* second = addNode({10, 10});
    start(second, sequence);
    frame(0.5f);
    EXPECT_EQ(second->getPosition(), (Vec2{60, 10})) << "the first step again, on the new node";
    // With the earlier half second this makes 2 s, the full length: {10, 10} plus both moves gives
    // {110, 110}.
    frames(3, 0.5f);
    EXPECT_EQ(second->getPosition(), (Vec2{110, 110}));
    // Parentheses pick the constructor that takes a count, so this is two entries of "between",
    // one from each run.
    EXPECT_EQ(log, Log(2, "between"));
    EXPECT_EQ(first->getPosition(), (Vec2{100, 50})) << "the old node is left where the stop found it";
    sequence->release();
}

// A single step is still wrapped: the result is a Sequence with one entry and that step's
// duration, not a null and not the bare step.
TEST_F(CompositeActions, ASequenceOfOneStepIsThatStep) {
    Node* node = addNode();
    Sequence* sequence = Sequence::create(MoveTo::create(0.5f, {8, 8}));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->getActions().size(), 1u);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
    start(node, sequence);
    frame(0.25f);
    EXPECT_EQ(node->getPosition(), (Vec2{4, 4}));
    frame(0.25f);
    EXPECT_EQ(node->getPosition(), (Vec2{8, 8}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActions, StepsOfZeroDurationRunWhenTheTimeReachesThem) {
    Node* node = addNode();
    start(node, Sequence::create(note("a"), DelayTime::create(0), note("b"), ScaleTo::create(0, 2),
                                 MoveBy::create(0.5f, {10, 0}), note("c"), ScaleTo::create(0, 3), nullptr));
    // No frame() has run yet. The time-zero step passes through the four leading steps of no
    // length, the scale to 2 included, and halts at the move, the first step that takes time.
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(log, (Log{"a", "b"}));
    // Reaching 0.5 s ends the move and also runs the two steps of zero duration behind it, so the
    // callback, the scale to 3 and the end of the sequence fall in one frame.
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActions, StepsPassedInOneFrameEachGetTheirLastUpdateAndStop) {
    Node* node = addNode();
    // The probes are read after the sequence has finished and frames have drained the pool, so the
    // test keeps them alive itself.
    RefPtr<ProbeAction> first(ProbeAction::create(1)), second(ProbeAction::create(1)), third(ProbeAction::create(1));
    start(node, Sequence::create(first.get(), second.get(), third.get(), nullptr));
    frame(0.5f);
    frame(1.75f);  // 2.25 s: through the second step, into the third
    // The 0 comes from start(), the 0.5 from the first frame, and the 1 from the long frame, which
    // completes this step before moving on.
    EXPECT_EQ(first->times, (std::vector<float>{0, 0.5f, 1}));
    // The second step runs from 1 s to 2 s and the time jumps from 0.5 s to 2.25 s, so it gets one
    // update, at its end, with nothing before it.
    EXPECT_EQ(second->times, (std::vector<float>{1}));
    EXPECT_EQ(third->times, (std::vector<float>{0.25f}));
    EXPECT_EQ(first->stops + second->stops, 2);
    EXPECT_EQ(third->stops, 0);
    frame(1);
    EXPECT_EQ(third->stops, 1) << "the last step stops with the sequence";
}

TEST_F(CompositeActions, ABigFrameFinishesEveryMoveExactly) {
    // One frame of 1 s covers three moves of 0.1 s. Each must be taken to its full end: x is 10 +
    // 0 + 5 and y is 0 + 10 + 5.
    Node* node = addNode();
    start(node, Sequence::create(MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {0, 10}),
                                 MoveBy::create(0.1f, {5, 5}), nullptr));
    frame(1);
    EXPECT_EQ(node->getPosition(), (Vec2{15, 15}));
}

TEST_F(CompositeActions, ActionsOfZeroDurationFinishOnTheirFirstStep) {
    struct Case {
        const char* name;
        std::function<Action*()> make;  // made when run: a frame drains what was made before it
    };
    const Case cases[] = {
        {"DelayTime(0)", [] { return DelayTime::create(0); }},
        {"ScaleTo(0)", [] { return ScaleTo::create(0, 2); }},
        {"Sequence of instants",
         [] {
             return Sequence::create(DelayTime::create(0), Place::create({1, 2}), nullptr);
         }},
        {"Spawn of instants", [] { return Spawn::create(ScaleTo::create(0, 2), Hide::create(), nullptr); }},
        {"Repeat of an instant", [] { return Repeat::create(ToggleVisibility::create(), 2); }},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        // start() alone must finish the action. A composition counts as instant when its parts
        // are, as in the sequence, spawn and repeat cases.
        start(node, c.make());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    }
    Node* node = addNode();
    start(node, ScaleTo::create(0, 2, 3));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
}

TEST_F(CompositeActions, ASpawnRunsItsStepsTogetherForTheLongestOne) {
    Node* node = addNode();
    RefPtr<ProbeAction> shortStep(ProbeAction::create(0.5f));
    Spawn* spawn =
        Spawn::create(MoveBy::create(1, {100, 0}), shortStep.get(), ScaleTo::create(0.5f, 2), note("now"), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    EXPECT_EQ(spawn->getActions().size(), 4u);
    start(node, spawn);
    EXPECT_EQ(log, Log{"now"});
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    // At 0.75 s the move stands at 75, while the two steps of 0.5 s are past their end. They are
    // held at their final value, so the scale is 2 and not 2.5.
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_EQ(shortStep->times, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(shortStep->stops, 1);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The short step was stopped when its own time ran out, and the end of the spawn must not stop
    // it a second time.
    EXPECT_EQ(shortStep->stops, 1);
    EXPECT_EQ(log, Log{"now"});
}

TEST_F(CompositeActions, ARepeatRestartsItsStepFromWhereTheLastRoundEnded) {
    Node* node = addNode();
    Repeat* repeat = Repeat::create(MoveBy::create(0.5f, {10, 0}), 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 1.5f);
    EXPECT_EQ(repeat->getTimes(), 3u);
    start(node, repeat);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    // 0.75 s is one and a half rounds of 0.5 s: 10 from the finished round and 5 from the new one,
    // which starts at x 10 and not at 0.
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    frame(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActions, ARepeatPassedInOneFrameRunsEveryRound) {
    Node* node = addNode();
    start(node, Repeat::create(Sequence::create(MoveBy::create(0.25f, {1, 0}), note("round"), nullptr), 4));
    // Four rounds of 0.25 s take 1 s, so this frame passes the whole repeat. Rounds skipped over
    // still move the node and run their callback.
    frame(5);
    EXPECT_EQ(log, Log(4, "round"));
    EXPECT_FLOAT_EQ(node->getPositionX(), 4);
}

TEST_F(CompositeActions, RepeatForeverNeverEndsAndCarriesTheTimePastEachRound) {
    Node* node = addNode();
    RepeatForever* forever = RepeatForever::create(Sequence::create(DelayTime::create(0.3125f), note("tick"), nullptr));
    start(node, forever);
    // Both lengths are exact in binary, so the eighth round ends right on the twentieth frame. If
    // the time past a round's end were dropped, a round would take three whole frames and only six
    // ticks would fit.
    frames(20, 0.125f);  // 2.5 s: eight rounds of 0.3125 s, none lost to frame boundaries
    EXPECT_EQ(log.size(), 8u);
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(CompositeActions, SpeedScalesTheTimeOfItsInnerAction) {
    Node* node = addNode();
    Speed* speed = Speed::create(MoveBy::create(1, {100, 0}), 2);
    start(node, speed);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    // The new speed counts only from here on. The half already run stays, so the next 0.25 s adds
    // 25 to reach 75.
    speed->setSpeed(1);
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75);
    frame(0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActions, ATargetedActionMovesItsOwnTarget) {
    Node* runner = addNode();
    Node* moved = addNode();
    // The runner owns the running action, but the move is applied to the node given here.
    start(runner, TargetedAction::create(moved, MoveBy::create(0.5f, {10, 0})));
    frame(0.5f);
    EXPECT_FLOAT_EQ(moved->getPositionX(), 10);
    EXPECT_FLOAT_EQ(runner->getPositionX(), 0);
}

TEST_F(CompositeActions, TwoMovesRunningOnOneNodeAddUp) {
    Node* node = addNode({10, 10});
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    // runAction() is called directly so that both moves are waiting before any step. The zero
    // frame lets them begin before time counts.
    frame(0);
    frame(0.25f);
    // Each move adds its own share: x is 10 + 100 * 0.25 and y is 10 + 50 * 0.5. If a move wrote
    // its start plus its delta, the later one would wipe out the other.
    EXPECT_EQ(node->getPosition(), (Vec2{35, 35}));
    frame(0.75f);
    EXPECT_EQ(node->getPosition(), (Vec2{110, 60}));
}

}  // namespace
