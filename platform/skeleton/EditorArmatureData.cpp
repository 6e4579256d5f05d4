/*
 * Reads armature JSON into bones and movements and looks movements and tracks up by name.
 * createFromFile fetches the text and hands it to createFromJson, which reads the bones first
 * through readBone and then the animations through readMovement; both take their transforms from
 * readPose. Bones, movements, tracks and keyframes of the wrong JSON type are skipped and numbers
 * are clamped as they are read, so one bad entry does not lose the rest.
 */
#include "skeleton/EditorArmatureData.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "skeleton/detail/JsonFields.h"
#include "storage/FileUtils.h"

namespace eng {
namespace {
using namespace skeleton_json;

// Non-finite numbers would poison every transform they reach.
float finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// The fallback covers absent fields, while a number that is not finite becomes 0, or 1 for a
// scale. Scales multiply down the bone tree, so a 0 there would flatten the bone and everything
// under it.
EditorBonePose readPose(const rapidjson::Value& json, const EditorBonePose& fallback) {
    EditorBonePose pose;
    pose.position = {finite(numberField(json, "x", fallback.position.x), 0),
                     finite(numberField(json, "y", fallback.position.y), 0)};
    pose.rotation = finite(numberField(json, "rotation", fallback.rotation), 0);
    pose.scale = {finite(numberField(json, "scaleX", fallback.scale.x), 1),
                  finite(numberField(json, "scaleY", fallback.scale.y), 1)};
    return pose;
}

EditorBoneData readBone(const rapidjson::Value& json) {
    EditorBoneData bone;
    bone.name = stringField(json, "name");
    bone.parent = stringField(json, "parent");
    bone.pose = readPose(json, {});
    bone.zOrder = intField(json, "z", 0);
    // An entry that is not a string still takes a place, as an empty name, so the pictures after
    // it keep the indexes that displayIndex and the keyframes count by.
    if (const rapidjson::Value* displays = arrayField(json, "displays"))
        for (const auto& display : displays->GetArray())
            bone.displays.push_back(display.IsString() ? display.GetString() : "");
    // Without an index a bone shows its first picture, or none if it has no pictures. Values below
    // -1 become -1; one past the end is kept here, and EditorBone::changeDisplayWithIndex ignores
    // it.
    bone.displayIndex = std::max(-1, intField(json, "displayIndex", bone.displays.empty() ? -1 : 0));
    return bone;
}

EditorMovementData readMovement(const rapidjson::Value& json) {
    EditorMovementData movement;
    movement.name = stringField(json, "name");
    movement.duration = std::max(0.0f, finite(numberField(json, "duration", 0), 0));
    auto loop = json.FindMember("loop");
    // Only a JSON true loops; a number or a string counts as false.
    movement.loop = loop != json.MemberEnd() && loop->value.IsBool() && loop->value.GetBool();
    auto bones = json.FindMember("bones");
    if (bones == json.MemberEnd() || !bones->value.IsObject()) return movement;
    for (const auto& member : bones->value.GetObject()) {
        if (!member.value.IsArray()) continue;
        EditorBoneTrack track;
        track.bone = member.name.GetString();
        for (const auto& frameJson : member.value.GetArray()) {
            if (!frameJson.IsObject()) continue;
            EditorBoneFrame frame;
            frame.time = std::max(0.0f, finite(numberField(frameJson, "time", 0), 0));
            frame.offset = readPose(frameJson, {});
            // The floor is -2, not the -1 of a bone, because a keyframe can also leave the display
            // alone: -7 becomes -2, while -1 stays and shows none.
            frame.displayIndex = std::max(-2, intField(frameJson, "displayIndex", -2));
            track.frames.push_back(frame);
        }
        // Frames may stand in any order in the file. The sort is stable, so frames with equal
        // times, including negative ones raised to 0, keep their file order.
        std::stable_sort(track.frames.begin(), track.frames.end(),
                         [](const EditorBoneFrame& a, const EditorBoneFrame& b) { return a.time < b.time; });
        // A stored track has at least one frame; a bone whose frames were all skipped gets no
        // track.
        if (!track.frames.empty()) movement.tracks.push_back(std::move(track));
    }
    return movement;
}

}  // namespace

const EditorBoneTrack* EditorMovementData::track(const std::string& bone) const {
    for (const EditorBoneTrack& t : tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

// The first movement of a name wins if the file repeats it. The pointer leads into movements_, so
// it lasts no longer than this data.
const EditorMovementData* EditorArmatureData::getMovement(const std::string& name) const {
    for (const EditorMovementData& movement : movements_)
        if (movement.name == name) return &movement;
    return nullptr;
}

EditorArmatureData* EditorArmatureData::createFromJson(const std::string& text, std::string* error) {
    rapidjson::Document document;
    const rapidjson::Value* bones = parseWithArray(text, "bones", document, error);
    if (!bones) return nullptr;
    auto* data = new (std::nothrow) EditorArmatureData();
    if (!data) return nullptr;
    data->name_ = stringField(document, "name");
    for (const auto& json : bones->GetArray()) {
        if (!json.IsObject()) continue;
        EditorBoneData bone = readBone(json);
        // One bone a name: the name finds it.
        const bool taken = std::any_of(data->bones_.begin(), data->bones_.end(),
                                       [&](const EditorBoneData& b) { return b.name == bone.name; });
        // Nameless bones are dropped, and of two bones with one name the first stays.
        if (!bone.name.empty() && !taken) data->bones_.push_back(std::move(bone));
    }
    if (const rapidjson::Value* movements = arrayField(document, "animations"))
        for (const auto& json : movements->GetArray())
            if (json.IsObject()) data->movements_.push_back(readMovement(json));
    // The caller gets an autoreleased object and must retain it to keep it beyond the current
    // pool.
    data->autorelease();
    return data;
}

EditorArmatureData* EditorArmatureData::createFromFile(const std::string& file) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        logError("EditorArmatureData: no armature file \"%s\"", file.c_str());
        return nullptr;
    }
    std::string error;
    EditorArmatureData* data = createFromJson(text, &error);
    if (!data) logError("EditorArmatureData: \"%s\" is no armature file: %s", file.c_str(), error.c_str());
    return data;
}

}  // namespace eng
