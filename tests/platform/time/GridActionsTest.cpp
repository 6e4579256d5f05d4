// The liquid ripple on a grid node: an interval action like any other, whose grid record shows
// its size, waves and amplitude, and which pauses, resumes and stops with the node's actions.
#include <cmath>

#include "ActionTestSupport.h"

using namespace eng;

namespace {
using GridActions = eng::testing::ActionTest;

// Runs a ripple on a NodeGrid and reads the grid record it writes. The expected wave phase is the
// fraction of the duration that has passed, times the number of waves, times a full turn of two
// pi. Time moves only through start() and frame(), so a phase shows exactly how much time the
// ripple has counted.
constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);

TEST_F(GridActions, ALiquidRippleWritesTheGridOverItsTime) {
    NodeGrid* grid = NodeGrid::create();
    scene->addChild(grid);
    Liquid* ripple = Liquid::create(4, {4, 4}, 8, 7);
    ASSERT_NE(ripple, nullptr);
    EXPECT_STREQ(ripple->kind(), "Liquid");
    EXPECT_FLOAT_EQ(ripple->getDuration(), 4);
    EXPECT_EQ(ripple->getGridSize(), Size(4, 4));
    EXPECT_EQ(ripple->getWaves(), 8u);
    EXPECT_FLOAT_EQ(ripple->getAmplitude(), 7);
    start(grid, ripple);
    // The time-zero step in start() already claims the grid, before any time has passed.
    EXPECT_TRUE(grid->getGrid().active);
    EXPECT_EQ(grid->getGrid().gridSize, Size(4, 4));
    frame(1);
    // One of four seconds is a quarter of the run: 0.25 * 8 waves is two full turns.
    EXPECT_NEAR(grid->getGrid().wavePhase, 0.25f * 8 * kTwoPi, 1e-3);
    EXPECT_FLOAT_EQ(grid->getGrid().amplitude, 7);
    frame(3);
    EXPECT_FALSE(grid->getGrid().active) << "a ripple that has run its time lets the grid go";
}

TEST_F(GridActions, ARippleForeverPausesResumesAndStopsByTag) {
    NodeGrid* grid = NodeGrid::create();
    scene->addChild(grid);
    Action* forever = RepeatForever::create(Liquid::create(4, {4, 4}, 8, 7));
    forever->setTag(2100);
    start(grid, forever);
    // One round of 4 s and 1 s of the next, so the phase equals that at 1 s of the first round. It
    // starts over each round.
    frame(5);  // into the second round
    const float phase = grid->getGrid().wavePhase;
    EXPECT_NEAR(phase, 0.25f * 8 * kTwoPi, 1e-3);
    grid->pause();
    frame(1);
    EXPECT_FLOAT_EQ(grid->getGrid().wavePhase, phase);
    grid->resume();
    frame(1);
    // The paused second is not counted: this is 2 s into the round, so 0.5. Counting it would give
    // 0.75.
    EXPECT_NEAR(grid->getGrid().wavePhase, 0.5f * 8 * kTwoPi, 1e-3);
    EXPECT_TRUE(grid->getGrid().active);
    // The tag sits on the outer repeat, and stopping that stops the ripple inside it. The last
    // phase stays in the record.
    grid->stopActionByTag(2100);
    EXPECT_EQ(grid->getActionByTag(2100), nullptr);
    const float stoppedAt = grid->getGrid().wavePhase;
    frame(1);
    EXPECT_FLOAT_EQ(grid->getGrid().wavePhase, stoppedAt);
}

TEST_F(GridActions, BadGridsAndPlainNodesAreRefusedWithALogLine) {
    // Lines logged earlier could otherwise satisfy the checks below.
    LogCapture::clear();
    EXPECT_EQ(Liquid::create(4, {0, 4}, 8, 7), nullptr);
    EXPECT_TRUE(LogCapture::contains("at least one cell"));
    Node* plain = addNode();
    // A grid size of zero is refused at creation, but the kind of node is known only when the
    // action runs, so this ripple is created and then refused with a log line.
    start(plain, Liquid::create(1, {2, 2}, 1, 1));
    frame(0.5f);
    EXPECT_TRUE(LogCapture::contains("runs on a grid node only"));
    EXPECT_FLOAT_EQ(plain->getPositionX(), 0);
}

}  // namespace
