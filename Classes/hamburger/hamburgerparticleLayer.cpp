#include "hamburger/hamburgerparticleLayer.h"

#include "common/MainScene.h"

// Only in the developer scene list: the steps add it to their own layer, never open it by name.
static const RegistHelp particleLayerListed("hamburgerparticleLayer",
                                            [] { return static_cast<eng::Layer*>(hamburgerparticleLayer::create()); });

bool hamburgerparticleLayer::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    studioLayer->playNodeSound("particle");
    return true;
}
