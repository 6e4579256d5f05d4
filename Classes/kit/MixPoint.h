#pragma once
// The kit's mixing sparkle.
#include "kit/DotRings.h"

class MixPoint : public DotRings {
public:
    static MixPoint* create();
    MixPoint() = default;
};
