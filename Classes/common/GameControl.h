#pragma once
// Scene-switching shortcuts on the director.
#include "eng.h"

class GameControl {
public:
    // With a running scene: back to the root, replaced by a new scene holding the layer (no
    // transition); without one, the new scene runs first.
    static void changeLayer(eng::Layer* layer);
    static void pushBackLayer(eng::Layer* layer);  // onto the running scene
    static void changeScene(eng::Scene* scene);    // back to the root, replaced by the scene
    static void pushBackScene(eng::Scene* scene);
    static void goToPreLayer(eng::Layer* layer);  // off the running scene, cleaned up
    static void goToPreScene();
};
