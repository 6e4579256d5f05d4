#pragma once
// Moves a node once around an ellipse, starting on its rightmost point, and changes the node's
// z-order halfway (in front for one half, behind for the other).
#include "eng.h"

struct OvalConfig {
    eng::Vec2 centre;  // parent space
    float a = 0;       // semi-axis along x
    float b = 0;       // semi-axis along y
    bool anticlockwise = true;
    int firstZOrder = 0;
    int secondZOrder = 0;
};

class MoveOvalBy : public eng::ActionInterval {
public:
    static MoveOvalBy* create(float duration, const OvalConfig& config);
    bool init(float duration, const OvalConfig& config);

    const OvalConfig& getConfig() const { return config_; }
    const char* kind() const override { return "MoveOvalBy"; }
    MoveOvalBy* clone() const override;
    MoveOvalBy* reverse() const override;  // the same oval the other way round
    void update(float t) override;

private:
    OvalConfig config_;
};
