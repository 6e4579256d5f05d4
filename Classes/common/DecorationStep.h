#pragma once
// What the drink and fries decoration steps share: how their scene file comes up, the category
// names their buttons are tested against, and the question that starts the station again.
#include <functional>
#include <initializer_list>
#include <string>

class BaseStepLayer;
namespace eng {
class Node;
}

namespace decorationStep {

constexpr float entranceDelay = 0.2f;  // counted from when the step starts running
inline const std::string resetQuestion = "Are you sure you want to reset?";

// The scene file with its finger as the prompt finger in front, the named nodes hidden, and
// the entrance after `entranceDelay`. False when the scene file cannot be loaded.
bool loadScene(BaseStepLayer* step, const std::string& sceneFile, std::initializer_list<const char*> hidden,
               std::function<void()> entrance);

// Whether the widget name is one of "candy", "coating", "fruit", "nut", "sprinkle".
bool isCategory(const std::string& name);

// The reset question over the step's scene; yes plays the reset sound and resets.
void askReset(eng::Node* step, std::function<void()> reset);

}  // namespace decorationStep
