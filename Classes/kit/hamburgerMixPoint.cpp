/*
 * Makes the sparkle through the engine's create-with-init helper, with no arguments.
 */
#include "kit/hamburgerMixPoint.h"

hamburgerMixPoint* hamburgerMixPoint::create() { return eng::createWithInit<hamburgerMixPoint>(); }
