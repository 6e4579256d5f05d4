// One frame of a scene of 10,000 nodes, each running an eased sequence of moves and scales, against
// a bare loop doing the same arithmetic on 10,000 plain structs, timed side by side in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "eng.h"

using namespace eng;

namespace {

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60;
constexpr float kCycle = 3.0f;  // the sequence's length: move 1 s, scale 0.5 s, move back 1 s, scale back 0.5 s

// The easing bends the clock of the whole three seconds, not of each step. The moves cancel out
// and the last scale returns to 1, so repeating it does not drift.
Action* easedSequence() {
    return RepeatForever::create(
        EaseSineInOut::create(Sequence::create(MoveBy::create(1, {10, 0}), ScaleTo::create(0.5f, 1.2f),
                                               MoveBy::create(1, {-10, 0}), ScaleTo::create(0.5f, 1), nullptr)));
}

struct PlainMover {
    float elapsed = 0, x = 0, scale = 1;
};

// Eased time selects the stage, and each stage writes one field while the other keeps its last
// value. At 0.75 seconds the easing gives about 0.146, so now is about 0.44 and x about 4.4.
void plainFrame(std::vector<PlainMover>& movers, float dt) {
    for (PlainMover& m : movers) {
        m.elapsed += dt;
        // One subtraction is enough while dt is shorter than the cycle, and it carries the
        // overshoot into the next round.
        if (m.elapsed >= kCycle) m.elapsed -= kCycle;
        const float now = easing::sineInOut(m.elapsed / kCycle) * kCycle;
        if (now < 1)
            m.x = 10 * now;
        else if (now < 1.5f)
            m.scale = 1 + 0.2f * (now - 1) / 0.5f;
        else if (now < 2.5f)
            m.x = 10 - 10 * (now - 1.5f);
        else
            m.scale = 1.2f - 0.2f * (now - 2.5f) / 0.5f;
    }
}

double secondsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_EasedSequencesFrameAgainstPlainLoop(benchmark::State& state) {
    Director* director = Director::getInstance();
    // The library may call this function several times to settle on an iteration count, so each
    // call starts from a fresh director and builds its own nodes.
    director->reset();
    director->runWithScene(Scene::create());
    director->mainLoop(0);
    Scene* scene = director->getRunningScene();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(easedSequence());
    }
    director->mainLoop(0);  // starts every action's clock
    // The movers start at time 0, in step with the actions just started.
    std::vector<PlainMover> movers(kNodes);

    double engineSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        director->mainLoop(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        plainFrame(movers, kFrame);
        // These two keep the compiler from dropping writes that nothing reads.
        benchmark::DoNotOptimize(movers.data());
        benchmark::ClobberMemory();
        const auto t2 = std::chrono::steady_clock::now();
        engineSeconds += secondsBetween(t0, t1);
        plainSeconds += secondsBetween(t1, t2);
        // Only the engine's frame counts as the iteration's time; the plain loop shows up in the
        // counters alone.
        state.SetIterationTime(secondsBetween(t0, t1));
    }
    const double frames = static_cast<double>(state.iterations());
    // An average per frame, in microseconds.
    state.counters["plain_loop_us"] = plainSeconds / frames * 1e6;
    state.counters["ratio_to_plain_loop"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
    director->reset();
}
// Manual time makes the library report the value set in the loop instead of its own clock, which
// would include the plain loop.
BENCHMARK(BM_EasedSequencesFrameAgainstPlainLoop)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
