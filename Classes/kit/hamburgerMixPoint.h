#pragma once
// The hamburger module's mixing sparkle, the same as the kit's.
#include "kit/DotRings.h"

class hamburgerMixPoint : public DotRings {
public:
    static hamburgerMixPoint* create();
    hamburgerMixPoint() = default;
};
