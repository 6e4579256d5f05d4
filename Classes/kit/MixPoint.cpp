/*
 * Builds the sparkle through the shared create-and-init helper, adding no setup of its own.
 */
#include "kit/MixPoint.h"

MixPoint* MixPoint::create() { return eng::createWithInit<MixPoint>(); }
