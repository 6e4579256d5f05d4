#pragma once
// Opening a screen: the one place that knows how, for a registered class name or a layer the
// caller has made. Each caller names the entrance its own step asks for; whether a layer needs a
// physics scene comes from its registration line (common/Registration.h).
#include <string>

#include "eng.h"

struct SceneEntrance {
    enum Kind { Cut, Fade, PageTurn } kind = Cut;
    float duration = 0;
    eng::Color3B color = eng::Color3B::WHITE;  // what a fade passes through
    bool push = false;                         // push instead of replace
    bool debugPhysics = false;                 // any layer in a physics scene drawing its bodies (the developer menu)
};

// What scene a registered screen runs in: the second argument of its REGISTER_SCREEN line.
enum class ScreenNeeds { PlainScene, PhysicsScene };

// A new layer of the registered class alone in a new scene, entered through `entrance`. When the
// name is not registered, or its class makes no layer: false and one log line, `<caller>: no class
// is registered under "<className>", nothing opens` or `<caller>: "<className>" made no layer,
// nothing opens`.
bool openLayer(const char* caller, const std::string& className, const SceneEntrance& entrance = {});

// The layer alone in a new scene, entered through `entrance`; a registered screen gets the scene
// its registration asks for. A null layer (it failed to build): false and one log line
// `<caller>: no layer to open, nothing opens`, and the running scene stays.
bool openLayer(const char* caller, eng::Layer* layer, const SceneEntrance& entrance = {});

// Whether the layer of that class runs in a scene with a physics world.
bool needsPhysicsScene(const std::string& className);

// Made by REGISTER_SCREEN at load time: records what scene the screen needs.
struct ScreenSceneNeed {
    ScreenSceneNeed(const char* className, ScreenNeeds needs = ScreenNeeds::PlainScene);
};
