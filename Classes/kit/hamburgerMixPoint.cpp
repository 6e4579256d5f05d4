/*
 * Creates the sparkle node, whose behaviour is inherited from DotRings.
 */
#include "kit/hamburgerMixPoint.h"

hamburgerMixPoint* hamburgerMixPoint::create() { return eng::create<hamburgerMixPoint>(); }
