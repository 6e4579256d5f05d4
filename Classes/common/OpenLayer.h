#pragma once
// Opening a screen by its registered class name: the one place that knows how. Each caller names
// the entrance its own step asks for; the physics scene a layer needs is known here.
#include <string>

#include "eng.h"

struct SceneEntrance {
    enum Kind { Cut, Fade, PageTurn } kind = Cut;
    float duration = 0;
    eng::Color3B color = eng::Color3B::WHITE;  // what a fade passes through
    bool push = false;                         // push instead of replace
};

// A new layer of the registered class alone in a new scene (with a physics world for the layers
// that need one), entered through `entrance`. When the name is not registered: false and one log
// line `<caller>: "<className>" is not built, nothing opens`.
bool openLayer(const char* caller, const std::string& className, const SceneEntrance& entrance = {});

// Whether the layer runs in a scene with a physics world.
bool needsPhysicsScene(const std::string& className);
