#pragma once
// The editor armature's data, read from the stand-in's small JSON format:
//
//   {"name": "fish",
//    "bones": [{"name": "body", "parent": "", "x": 0, "y": 0, "rotation": 0, "scaleX": 1,
//               "scaleY": 1, "z": 0, "displays": ["body.png", "body_open.png"], "displayIndex": 0}],
//    "animations": [{"name": "swim", "duration": 1.0, "loop": true,
//                    "bones": {"body": [{"time": 0, "x": 0, "rotation": 0, "displayIndex": 0},
//                                       {"time": 0.5, "x": 10, "rotation": 15}]}}]}
//
// A bone's keyframes are offsets from its set-up pose (positions and rotations added, scales
// multiplied), in seconds; a keyframe's display index, when given, holds until the next one.
// Bones come parents first; a bone whose parent is unknown or comes later hangs on the armature.
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"

namespace eng {

struct EditorBonePose {
    Vec2 position;
    float rotation = 0;  // clockwise degrees
    Vec2 scale{1, 1};
};

struct EditorBoneData {
    std::string name, parent;
    EditorBonePose pose;
    int zOrder = 0;
    std::vector<std::string> displays;  // picture names
    int displayIndex = 0;               // -1 shows none
};

struct EditorBoneFrame {
    float time = 0;
    EditorBonePose offset;
    int displayIndex = -2;  // -2: keeps what shows
};

struct EditorBoneTrack {
    std::string bone;
    std::vector<EditorBoneFrame> frames;  // by time
};

struct EditorMovementData {
    std::string name;
    float duration = 0;  // seconds
    bool loop = false;
    std::vector<EditorBoneTrack> tracks;
    const EditorBoneTrack* track(const std::string& bone) const;
};

class EditorArmatureData : public Ref {
public:
    // Null, with the reason in *error, for text that is not such a file.
    static EditorArmatureData* createFromJson(const std::string& text, std::string* error = nullptr);
    // Through the search paths; null, with a log line, for a missing or malformed file.
    static EditorArmatureData* createFromFile(const std::string& file);

    const std::string& getName() const { return name_; }
    const std::vector<EditorBoneData>& getBones() const { return bones_; }
    const std::vector<EditorMovementData>& getMovements() const { return movements_; }
    const EditorMovementData* getMovement(const std::string& name) const;

private:
    EditorArmatureData() = default;
    std::string name_;
    std::vector<EditorBoneData> bones_;
    std::vector<EditorMovementData> movements_;
};

}  // namespace eng
