#pragma once
// What the hamburger steps share: ingredients that come in waves (a wave is complete when all of
// its pours are done, and only then does the next wave come in), places on other nodes and the
// finger's pulse.
#include <string>
#include <vector>

#include "common/helper/ActionHelper.h"
#include "eng.h"

namespace hamburger {

using Waves = std::vector<std::vector<std::string>>;

// The wave that the pour after `poursBefore` finished pours completes, or -1 when it completes none.
inline int waveCompletedBy(const Waves& waves, int poursBefore) {
    int upTo = 0;
    for (size_t wave = 0; wave < waves.size(); ++wave) {
        upTo += static_cast<int>(waves[wave].size());
        if (poursBefore == upTo - 1) return static_cast<int>(wave);
    }
    return -1;
}

// Ingredient i of a wave comes from the right when i is even, from the left when odd.
inline ActionHelper::ShowDirection sideOf(size_t index) {
    return index % 2 == 0 ? ActionHelper::kShowFromRight : ActionHelper::kShowFromLeft;
}

// The first wave comes in from 0.5 s on, 0.55 s apart: show(name, delay, side).
template <class Show>
void bringFirstWave(const Waves& waves, Show show) {
    if (waves.empty()) return;
    for (size_t i = 0; i < waves.front().size(); ++i)
        show(waves.front()[i], 0.5f + 0.55f * static_cast<float>(i), sideOf(i));
}

// When the pour after `poursBefore` finished ones completes a wave, the next wave comes in,
// 0.55 s apart from 0.55 s on.
template <class Show>
void bringNextWave(const Waves& waves, int poursBefore, Show show) {
    const int wave = waveCompletedBy(waves, poursBefore);
    if (wave < 0 || static_cast<size_t>(wave) + 1 >= waves.size()) return;
    const std::vector<std::string>& next = waves[static_cast<size_t>(wave) + 1];
    for (size_t i = 0; i < next.size(); ++i) show(next[i], static_cast<float>(i + 1) * 0.55f, sideOf(i));
}

// The show of a step whose ingredients come in by its own showThing(name, delay, side).
template <class Step>
auto showThingOf(Step* step) {
    return [step](const std::string& name, float delay, ActionHelper::ShowDirection side) {
        step->showThing(name, delay, side);
    };
}

// Where `node` must stand (its parent's space) to sit on the middle of `other`.
inline eng::Vec2 onCentreOf(const eng::Node* node, const eng::Node* other) {
    const eng::Size size = other->getContentSize();
    const eng::Vec2 world = other->convertToWorldSpace({size.width / 2, size.height / 2});
    return node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

// The endless pulse of a prompt finger resting on something to tap.
inline eng::Action* fingerPulse() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.05f), eng::ScaleTo::create(0.5f, 0.95f)));
}

}  // namespace hamburger
