#pragma once
// A drag that swaps its node's look while carried: the resting picture (with its drawn shadow)
// gives way to the child "moving", or leaves the child "noshade" showing alone.
#include "common/component/TouchMoveComponent.h"

class MoveHideShade : public TouchMoveComponent {
    DYN_DECLARE_CLASS(MoveHideShade)
public:
    static inline const std::string NO_SHADE = "noshade";
    static inline const std::string MOVING = "moving";

    bool init() override;
};
