/*
 * Switches a grid node's distortion on for as long as an action runs. Starting marks the node's
 * GridState active and sets its size, Liquid's update writes phase and amplitude into that record,
 * and stopping marks it inactive. Each of these steps finds the node through grid(), which gives
 * null for other kinds of node, and then leaves the node alone.
 */
#include "time/GridActions.h"

#include <cmath>

#include "core/Log.h"
#include "scene/NodeGrid.h"

namespace eng {

bool GridAction::init(float duration, const Size& gridSize) {
    if (gridSize.width < 1 || gridSize.height < 1) {
        logError("GridAction: a grid needs at least one cell each way, not %g x %g", gridSize.width, gridSize.height);
        return false;
    }
    gridSize_ = gridSize;
    return initWithDuration(duration);
}

NodeGrid* GridAction::grid() const { return dynamic_cast<NodeGrid*>(target_); }

void GridAction::startWithTarget(Node* target) {
    // The base class is started first because grid() reads target_.
    ActionInterval::startWithTarget(target);
    NodeGrid* node = grid();
    if (!node) {
        logError("%s: runs on a grid node only; nothing is distorted", kind());
        return;
    }
    GridState& state = node->editGrid();
    state.active = true;
    state.gridSize = gridSize_;
}

void GridAction::stop() {
    // Done before the base class's stop, as grid() still needs target_ here.
    if (NodeGrid* node = grid()) node->editGrid().active = false;
    ActionInterval::stop();
}

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned waves, float amplitude) {
    return eng::create<Liquid>(duration, gridSize, waves, amplitude);
}

bool Liquid::init(float duration, const Size& gridSize, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return GridAction::init(duration, gridSize);
}

Liquid* Liquid::clone() const { return create(duration_, gridSize_, waves_, amplitude_); }

void Liquid::update(float t) {
    NodeGrid* node = grid();
    if (!node) return;
    GridState& state = node->editGrid();
    // The phase is in radians, one full turn per wave: with 4 waves, t = 0.25 gives 2 pi, and t =
    // 1 gives 8 pi.
    state.wavePhase = t * static_cast<float>(waves_) * 2.0f * static_cast<float>(M_PI);
    state.amplitude = amplitude_;
}

}  // namespace eng
