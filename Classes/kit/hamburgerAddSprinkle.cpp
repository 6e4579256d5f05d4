/*
 * Creates the sprinkle node, whose dropping behaviour is inherited from SprinkleDropper.
 */
#include "kit/hamburgerAddSprinkle.h"

hamburgerAddSprinkle* hamburgerAddSprinkle::create() { return eng::create<hamburgerAddSprinkle>(); }
