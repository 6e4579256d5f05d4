#pragma once
// A scene file read from the search paths and parsed; errors are thrown as SceneFileError.
#include <string>

#include <rapidjson/document.h>

namespace eng::studio {

void loadSceneDocument(const std::string& file, rapidjson::Document& document);

}  // namespace eng::studio
