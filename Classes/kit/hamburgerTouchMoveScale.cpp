/*
 * Puts the pinch class into the registry under its own name.
 */
#include "kit/hamburgerTouchMoveScale.h"

#include "common/Registration.h"

REGISTER_CLASS(hamburgerTouchMoveScale);
