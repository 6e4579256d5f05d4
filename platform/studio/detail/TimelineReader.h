#pragma once
// Reads the timeline keys of a scene file's root: "fps", "animations" and "timeline" tracks.
#include <rapidjson/document.h>

namespace eng::studio {

class Timeline;

// An empty timeline when the file animates nothing; throws SceneFileError.
Timeline* readTimeline(const rapidjson::Value& root);

}  // namespace eng::studio
