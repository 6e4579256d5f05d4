#pragma once
// The node kinds a scene file may name in "type", each reading its own properties.
#include <string>

namespace eng {
class Node;
}

namespace eng::studio {

class PropertyReader;
struct ReadContext;

// Throws SceneFileError for an unknown kind or a bad property of the kind.
Node* createNodeOfKind(const std::string& type, PropertyReader& properties, ReadContext& context);

}  // namespace eng::studio
