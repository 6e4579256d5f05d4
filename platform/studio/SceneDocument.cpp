/*
 * Finds a scene file along the search paths, parses it into the caller's document and checks that
 * the top level is an object. Each fault is thrown as a SceneFileError without the file's name,
 * which callers add.
 */
#include "studio/detail/SceneDocument.h"

#include <rapidjson/error/en.h>

#include "storage/FileUtils.h"
#include "studio/detail/PropertyReader.h"

namespace eng::studio {

void loadSceneDocument(const std::string& file, rapidjson::Document& document) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = file.empty() ? "" : files->fullPathForFilename(file);
    if (fullPath.empty()) throw SceneFileError("no such file along the search paths");
    std::string text = files->getStringFromFile(fullPath);
    // Parse copies the strings into the document, so it stays valid after text is gone.
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError())
        throw SceneFileError("not JSON at byte " + std::to_string(document.GetErrorOffset()) + ": " +
                             rapidjson::GetParseError_En(document.GetParseError()));
    if (!document.IsObject()) throw SceneFileError("the top level must be an object (the root node)");
}

}  // namespace eng::studio
