#pragma once
// The hamburger module's sprinkle node: fifteen sprinkles a tap, whose falls end with the move.
#include "kit/SprinkleDropper.h"

class hamburgerAddSprinkle : public SprinkleDropper {
public:
    static constexpr int PER_TAP = 15;

    static hamburgerAddSprinkle* create();
    hamburgerAddSprinkle() : SprinkleDropper(PER_TAP) {}
};
