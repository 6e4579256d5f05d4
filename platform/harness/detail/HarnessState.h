#pragma once
// What the harness keeps between calls: the finger and the scene changes it has watched.
#include "core/Math.h"
#include "harness/Harness.h"

namespace eng::harness::detail {

struct State {
    Vec2 finger;
    bool fingerDown = false;
    std::vector<SceneChange> changes;
    const Scene* lastRunning = nullptr;  // compared only, never followed
    const Scene* lastArrived = nullptr;  // the scene the last recorded change brought
};

State& state();
void watchSceneChange();  // after every frame

}  // namespace eng::harness::detail
