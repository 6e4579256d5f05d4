#pragma once
// What both fries steps do when they are created: no corner buttons of the base, their scene file
// at z 1, the button overlay above it, the scene's own prompt finger, and the nodes that come in
// later hidden.
#include <initializer_list>
#include <string>

class BaseStepLayer;

namespace french {

// False when the scene file cannot be loaded.
bool loadStepScene(BaseStepLayer* step, const std::string& sceneFile, std::initializer_list<const char*> hidden);

}  // namespace french
