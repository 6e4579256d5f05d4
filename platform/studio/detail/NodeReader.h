#pragma once
// Builds the node tree of a scene file: each node's kind, its common properties, its children.
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace eng {
class Node;
}

namespace eng::studio {

struct ReadContext {
    std::vector<std::string> openFiles;  // the file being read last; a file nested in itself is refused
};

// The tree of a scene file, laid out for the root's own size; throws SceneFileError.
Node* readSceneTree(const std::string& file, ReadContext& context);
Node* readNodeTree(const rapidjson::Value& root, ReadContext& context);

}  // namespace eng::studio
