// The scheduler: one entry per (target, key), timers that keep their remainder, repeat, delay, pause.
#include <string>
#include <vector>

#include "ActionTestSupport.h"

using namespace eng;

namespace {

// Drives a Scheduler by hand with fixed time steps and counts or logs the callbacks that fire.
// Most tests own a local scheduler and pass the addresses of two plain ints as targets, so only
// the identity of the address matters. The cases cover how entries are replaced, how elapsed time
// carries over, how repeat and delay combine, and what pausing or changing entries during a
// callback does. The last test goes through a scene node instead, where cleanup must drop the
// node's entries.
int g_targetA, g_targetB;  // any object may be a target; these stand for two components

void run(Scheduler& scheduler, int frames, float dt) {
    for (int i = 0; i < frames; ++i) scheduler.update(dt);
}

// The second call with the same target and key changes the interval but not the callback. Four
// steps of 0.25 seconds then fire it four times; with the old interval of 0.5 it would have been
// two.
TEST(Scheduler, SchedulingAPairAgainKeepsOneEntryWithTheNewInterval) {
    Scheduler scheduler;
    int first = 0, second = 0, otherKey = 0, otherTarget = 0;
    scheduler.schedule([&](float) { ++first; }, &g_targetA, 0.5f, false, "tick");
    scheduler.schedule([&](float) { ++second; }, &g_targetA, 0.25f, false, "tick");
    scheduler.schedule([&](float) { ++otherKey; }, &g_targetA, 0.25f, false, "tock");
    scheduler.schedule([&](float) { ++otherTarget; }, &g_targetB, 0.25f, false, "tick");
    run(scheduler, 4, 0.25f);
    EXPECT_EQ(first, 4) << "one entry, the first callback, the second interval";
    EXPECT_EQ(second, 0);
    EXPECT_EQ(otherKey, 4);
    EXPECT_EQ(otherTarget, 4);
}

// Time left over after a fire must count toward the next one. With 0.25 seconds and 30 frames a
// second, a period is 7.5 frames: a timer restarting from zero would fire every 8 frames, 3 times
// in a second instead of 4.
TEST(Scheduler, TimersKeepTheirRemainderAndDoNotDrift) {
    struct Case {
        float interval, dt;
        int frames, fires;
    };
    const Case cases[] = {
        {0.1f, 1.0f / 60, 60, 10},  {0.1f, 1.0f / 60, 3600, 600}, {1.0f, 1.0f / 60, 60, 1},
        {1.0f, 1.0f / 60, 600, 10}, {0.3f, 1.0f / 60, 60, 3},     {0.25f, 1.0f / 30, 30, 4},
        {0.05f, 1.0f / 60, 60, 20}, {0.1f, 0.25f, 4, 10},  // a long frame fires every period it covers
    };
    for (const Case& c : cases) {
        Scheduler scheduler;
        int fires = 0;
        scheduler.schedule([&](float) { ++fires; }, &g_targetA, c.interval, false, "t");
        run(scheduler, c.frames, c.dt);
        EXPECT_EQ(fires, c.fires) << c.interval << " s timer over " << c.frames << " frames of " << c.dt;
    }
}

// The repeat count comes on top of the first fire, so 2 means three fires. A delay replaces the
// first interval rather than adding to it: 0.75 seconds fires at frame 3, and the 0.5 interval
// then gives frames 5 and 7.
TEST(Scheduler, RepeatDelayAndOnce) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> firesAtFrame;  // frames of 0.25 s, counted from 1
    };
    const Case cases[] = {
        {"repeat 2: three fires in all", 0.5f, 2, 0, {2, 4, 6}},
        {"delay then every interval", 0.5f, Scheduler::REPEAT_FOREVER, 0.75f, {3, 5, 7}},
        {"once after a delay", 0, 0, 1.0f, {4}},
        {"every frame after a delay", 0, Scheduler::REPEAT_FOREVER, 0.5f, {2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        Scheduler scheduler;
        std::vector<int> fired;
        // Declared outside the loop because the callback captures it by reference and logs the
        // frame being run.
        int frame = 0;
        scheduler.schedule([&](float) { fired.push_back(frame); }, &g_targetA, c.interval, c.repeat, c.delay, false,
                           "t");
        for (frame = 1; frame <= 8; ++frame) scheduler.update(0.25f);
        EXPECT_EQ(fired, c.firesAtFrame) << c.name;
        // A limited entry leaves the scheduler after its last fire, while an endless one is still
        // there after eight frames.
        EXPECT_EQ(scheduler.isScheduled("t", &g_targetA), c.repeat == Scheduler::REPEAT_FOREVER) << c.name;
    }
}

// Target A has 0.25 seconds on its timer when it is paused. The four paused steps add nothing, and
// one more step after resuming makes 0.5. Target B runs through all of them and fires at 0.5 and
// 1.0 seconds.
TEST(Scheduler, APausedTargetWaitsAndGoesOnWhereItWas) {
    Scheduler scheduler;
    int a = 0, b = 0;
    scheduler.schedule([&](float) { ++a; }, &g_targetA, 0.5f, false, "t");
    scheduler.schedule([&](float) { ++b; }, &g_targetB, 0.5f, false, "t");
    scheduler.update(0.25f);
    scheduler.pauseTarget(&g_targetA);
    EXPECT_TRUE(scheduler.isTargetPaused(&g_targetA));
    run(scheduler, 4, 0.25f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    scheduler.resumeTarget(&g_targetA);
    scheduler.update(0.25f);
    EXPECT_EQ(a, 1) << "the quarter second before the pause still counts";
}

// The paused flag passed to schedule acts on the target. Unscheduling everything has to clear that
// state too, or the entry added afterwards would stay silent.
TEST(Scheduler, AnEntryScheduledPausedPausesItsTargetAndUnschedulingAllClearsIt) {
    Scheduler scheduler;
    int fires = 0;
    scheduler.schedule([&](float) { ++fires; }, &g_targetA, 0, true, "t");
    run(scheduler, 3, 0.25f);
    EXPECT_EQ(fires, 0);
    scheduler.unscheduleAllForTarget(&g_targetA);
    EXPECT_FALSE(scheduler.isTargetPaused(&g_targetA));
    scheduler.schedule([&](float) { ++fires; }, &g_targetA, 0, false, "t");
    scheduler.update(0.25f);
    EXPECT_EQ(fires, 1);
}

TEST(Scheduler, ACallbackMayUnscheduleItselfOrScheduleAnother) {
    Scheduler scheduler;
    std::vector<std::string> log;
    scheduler.schedule(
        [&](float) {
            log.push_back("self");
            // The callback goes on using its captures after removing its own entry, so the running
            // function has to stay alive until it returns.
            scheduler.unschedule("self", &g_targetA);
            scheduler.schedule([&](float) { log.push_back("new"); }, &g_targetA, 0, false, "new");
        },
        &g_targetA, 0, false, "self");
    run(scheduler, 3, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "new", "new"})) << "an entry added in a pass starts next frame";
}

using NodeSchedules = eng::testing::ActionTest;

// The second schedule call keeps the first callback, so a wrong replacement would show up as steps
// of 100. One second at a 0.5 interval gives 2, and the count must stand still once cleanup has
// run.
TEST_F(NodeSchedules, ANodeSchedulesByKeyAndStopsOnCleanup) {
    Node* node = addNode();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    node->schedule([&](float) { ticks += 100; }, 0.5f, "tick");
    EXPECT_TRUE(node->isScheduled("tick"));
    frames(4, 0.25f);
    EXPECT_EQ(ticks, 2);
    node->removeFromParentAndCleanup(true);
    frames(4, 0.25f);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
