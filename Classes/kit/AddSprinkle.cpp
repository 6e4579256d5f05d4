/*
 * Builds the node through the engine's create template and returns its result.
 */
#include "kit/AddSprinkle.h"

AddSprinkle* AddSprinkle::create() { return eng::create<AddSprinkle>(); }
