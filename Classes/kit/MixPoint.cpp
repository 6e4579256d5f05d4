/*
 * Makes the node through eng::create, passing no arguments of its own.
 */
#include "kit/MixPoint.h"

MixPoint* MixPoint::create() { return eng::create<MixPoint>(); }
