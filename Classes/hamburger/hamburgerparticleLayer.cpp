#include "hamburger/hamburgerparticleLayer.h"

#include "common/Registration.h"

// Only in the developer scene list: the steps add it to their own layer, never open it by name.
REGISTER_LISTED_SCREEN(hamburgerparticleLayer);

bool hamburgerparticleLayer::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    studioLayer->playNodeSound("particle");
    return true;
}
