#pragma once
// Ingredients that come in waves: a wave is complete when all of its pours are done, and only
// then does the next wave come in.
#include <string>
#include <vector>

#include "common/helper/ActionHelper.h"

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
