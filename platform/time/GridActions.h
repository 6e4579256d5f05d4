#pragma once
// Grid effects: interval actions that run on a NodeGrid and write its grid record. Liquid is the
// ripple of a liquid surface: its waves travel across the grid over the action's time.
#include "core/Math.h"
#include "time/Action.h"

namespace eng {

class NodeGrid;

class GridAction : public ActionInterval {
public:
    const Size& getGridSize() const { return gridSize_; }
    // The grid goes on for a NodeGrid target; any other node is left alone, with a log line.
    void startWithTarget(Node* target) override;
    void stop() override;  // the grid goes off

protected:
    bool init(float duration, const Size& gridSize);
    NodeGrid* grid() const;
    Size gridSize_;
};

class Liquid : public GridAction {
public:
    static Liquid* create(float duration, const Size& gridSize, unsigned waves, float amplitude);
    bool init(float duration, const Size& gridSize, unsigned waves, float amplitude);
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }
    const char* kind() const override { return "Liquid"; }
    void update(float t) override;
    Liquid* clone() const override;

private:
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

}  // namespace eng
