#pragma once
// What the harness keeps between calls: the fingers down and the scene changes it has watched.
#include <map>
#include <string>
#include <vector>

#include "core/Math.h"
#include "harness/Harness.h"

namespace eng::harness::detail {

struct State {
    std::map<int, Vec2> fingers;  // finger id to where it is, while it is down
    std::vector<SceneChange> changes;
    std::vector<std::string> refusedTouches;  // since setUp, or since the last take
    const Scene* lastRunning = nullptr;  // compared only, never followed
    const Scene* lastArrived = nullptr;  // the scene the last recorded change brought
};

State& state();
void watchSceneChange();  // after every frame

}  // namespace eng::harness::detail
