#pragma once
// The picture files a scene tree names, so that they can be decoded together before its nodes
// ask for them one at a time.
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace eng::studio {

// Every picture file the tree's nodes name, as written (a file named twice comes twice).
std::vector<std::string> picturesNamedIn(const rapidjson::Value& root);

}  // namespace eng::studio
