#pragma once
// Swaps the picture a node shows (a picture keyframe), whatever kind of picture node it is.
#include <string>

namespace eng {
class Node;
}

namespace eng::studio {

// False when the node shows no picture or the file cannot be loaded; the node is then unchanged.
bool setNodePicture(Node* node, const std::string& file);

}  // namespace eng::studio
