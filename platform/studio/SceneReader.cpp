/*
 * Loads a scene file's node tree and its timeline as two independent reads. A SceneFileError
 * thrown anywhere below stops here and becomes a log line and a null result; other exceptions pass
 * through.
 */
#include "studio/SceneReader.h"

#include "core/Log.h"
#include "scene/Node.h"
#include "studio/Timeline.h"
#include "studio/detail/NodeReader.h"
#include "studio/detail/PropertyReader.h"
#include "studio/detail/SceneDocument.h"
#include "studio/detail/TimelineReader.h"

namespace eng::studio {

Node* SceneReader::createNode(const std::string& file) {
    try {
        // Local to the call, so each load starts with a fresh context.
        ReadContext context;
        return readSceneTree(file, context);
    } catch (const SceneFileError& error) {
        logError("SceneReader: cannot load \"%s\": %s", file.c_str(), error.what());
        return nullptr;
    }
}

Timeline* SceneReader::createTimeline(const std::string& file) {
    try {
        rapidjson::Document document;
        // Fills the document that readTimeline() then reads.
        loadSceneDocument(file, document);
        return readTimeline(document);
    } catch (const SceneFileError& error) {
        logError("SceneReader: cannot load the timeline of \"%s\": %s", file.c_str(), error.what());
        return nullptr;
    }
}

}  // namespace eng::studio
