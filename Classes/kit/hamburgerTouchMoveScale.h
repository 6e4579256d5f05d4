#pragma once
// The hamburger module's pinch: the kit's, under its own registry name.
#include "kit/TouchMoveScale.h"

class hamburgerTouchMoveScale : public TouchMoveScale {
    DYN_DECLARE_CLASS(hamburgerTouchMoveScale)
};
