#pragma once
// A node whose children a grid effect distorts as one picture. The distortion is not drawn here:
// the grid is a record (on or off, its size, the effect's current wave phase and amplitude) that
// grid actions write and tests read; the children draw as a plain node's would.
#include "scene/Node.h"

namespace eng {

struct GridState {
    bool active = false;
    Size gridSize;        // cells across and up
    float wavePhase = 0;  // radians the waves have travelled
    float amplitude = 0;  // points at the crest
};

class NodeGrid : public Node {
public:
    ENG_CREATE_FUNC(NodeGrid)
    const GridState& getGrid() const { return grid_; }
    GridState& editGrid() { return grid_; }  // for grid actions

protected:
    NodeGrid() = default;

private:
    GridState grid_;
};

}  // namespace eng
