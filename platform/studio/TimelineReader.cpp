/*
 * Builds a Timeline from the root object of a parsed scene file. readTimeline sets the frame rate,
 * then adds the animations, then the tracks; it gathers the tree's node names before the first
 * track so that each track's target can be checked. A track creates its keyframes with its own
 * property, and that property decides which JSON shape a keyframe's value must have. The first
 * mistake found throws, so a caller gets either a fully read timeline or none.
 */
#include "studio/detail/TimelineReader.h"

#include <optional>
#include <set>

#include "studio/Timeline.h"
#include "studio/detail/PropertyReader.h"

namespace eng::studio {

namespace {

// Matches against nameOf, so the spelling of a property is kept in one place. A property left out
// of this list is reported as unknown even if readValue can handle it.
std::optional<TrackProperty> propertyNamed(const std::string& name) {
    for (TrackProperty property : {TrackProperty::Position, TrackProperty::Scale, TrackProperty::Rotation,
                                   TrackProperty::Skew, TrackProperty::Opacity, TrackProperty::Visible,
                                   TrackProperty::File, TrackProperty::Color, TrackProperty::Event})
        if (name == nameOf(property)) return property;
    return std::nullopt;
}

// Every node name of the file's own tree, so a track naming no node is caught as a typo.
void collectNames(const rapidjson::Value& node, std::set<std::string>& names) {
    // Only this file's own "children" lists are followed, so names that exist solely inside
    // another scene file are not collected.
    if (!node.IsObject()) return;
    if (node.HasMember("name") && node["name"].IsString()) names.insert(node["name"].GetString());
    if (node.HasMember("children") && node["children"].IsArray())
        for (const rapidjson::Value& child : node["children"].GetArray()) collectNames(child, names);
}

// The keyframe's property, fixed when it was created, picks both the check and the setter. There
// is no default case: a new property needs its own case, or its value would be dropped without an
// error.
void readValue(const rapidjson::Value& value, Keyframe& keyframe, const std::string& what) {
    switch (keyframe.getProperty()) {
        case TrackProperty::Position:
        case TrackProperty::Skew:
            keyframe.setPair(toVec2(value, what));
            break;
        case TrackProperty::Scale:
            // A single number scales both axes: 1.5 is stored as the pair (1.5, 1.5), while [2, 1]
            // sets them separately.
            if (value.IsNumber())
                keyframe.setPair({toNumber(value, what), toNumber(value, what)});
            else
                keyframe.setPair(toVec2(value, what));
            break;
        case TrackProperty::Rotation:
            keyframe.setNumber(toNumber(value, what));
            break;
        case TrackProperty::Opacity:
            // IsInt also turns away fractions and numbers written like 128.0, which rapidjson
            // keeps as doubles.
            if (!value.IsInt() || value.GetInt() < 0 || value.GetInt() > 255)
                throw SceneFileError(what + " must be a whole number 0..255");
            keyframe.setNumber(static_cast<float>(value.GetInt()));
            break;
        case TrackProperty::Visible:
            if (!value.IsBool()) throw SceneFileError(what + " must be true or false");
            keyframe.setFlag(value.GetBool());
            break;
        case TrackProperty::File:
        case TrackProperty::Event:
            // The type is checked first because GetString asserts on a value that is not a string.
            if (!value.IsString()) throw SceneFileError(what + " must be a string");
            keyframe.setText(value.GetString());
            break;
        case TrackProperty::Color:
            keyframe.setColor(toColor(value, what));
            break;
    }
}

Track* readTrack(const rapidjson::Value& value, const std::set<std::string>& names) {
    PropertyReader properties(value, "a timeline track");
    std::string nodeName, propertyName;
    if (!properties.read("node", nodeName)) properties.fail("\"node\" is required");
    if (!names.count(nodeName)) properties.fail("no node named \"" + nodeName + "\" in the file");
    if (!properties.read("property", propertyName)) properties.fail("\"property\" is required");
    std::optional<TrackProperty> property = propertyNamed(propertyName);
    if (!property) properties.fail("unknown property \"" + propertyName + "\"");
    std::string where = "track " + propertyName + " of \"" + nodeName + "\"";
    Track* track = Track::create(nodeName, *property);
    const rapidjson::Value* frames = properties.array("frames");
    // A missing list and an empty one are refused alike, so a track read from a file has a first
    // and a last keyframe.
    if (!frames || frames->Empty()) properties.fail("\"frames\" must list at least one keyframe");
    for (const rapidjson::Value& frame : frames->GetArray()) {
        PropertyReader keyframeProperties(frame, "a keyframe of the " + where);
        int index = -1;
        if (!keyframeProperties.read("frame", index) || index < 0)
            keyframeProperties.fail("\"frame\" must be a whole number from 0");
        Keyframe* keyframe = Keyframe::create(*property, index);
        // Taken straight from the JSON because its type depends on the track's property; skip()
        // then marks the key as known, or finish() would refuse it.
        const rapidjson::Value* valueOfFrame = frame.HasMember("value") ? &frame["value"] : nullptr;
        if (!valueOfFrame) keyframeProperties.fail("\"value\" is required");
        keyframeProperties.skip("value");
        readValue(*valueOfFrame, *keyframe, "the value at frame " + std::to_string(index) + " of the " + where);
        std::string easeName;
        // Without "ease" the keyframe keeps the ease it was created with.
        if (keyframeProperties.read("ease", easeName)) {
            std::optional<KeyframeEase> ease = keyframeEaseNamed(easeName);
            if (!ease) keyframeProperties.fail("unknown ease \"" + easeName + "\"");
            keyframe->setEase(*ease);
        }
        keyframeProperties.finish();
        // Keyframes may be listed in any order, since addKeyframe sorts them in; it returns false
        // only for a frame index the track already holds.
        if (!track->addKeyframe(keyframe)) keyframeProperties.fail("frame " + std::to_string(index) + " appears twice");
    }
    properties.finish();
    return track;
}

AnimationInfo readAnimation(const rapidjson::Value& value) {
    PropertyReader properties(value, "an animation");
    AnimationInfo info;
    if (!properties.read("name", info.name) || info.name.empty()) properties.fail("\"name\" is required");
    if (!properties.read("start", info.startIndex) || !properties.read("end", info.endIndex))
        properties.fail("animation \"" + info.name + "\" needs \"start\" and \"end\" frames");
    // Both ends may be equal: 10..10 is accepted, 10..9 is refused.
    if (info.startIndex < 0 || info.endIndex < info.startIndex)
        properties.fail("animation \"" + info.name + "\" must run forward from frame 0 or later");
    properties.finish();
    return info;
}

}  // namespace

Timeline* readTimeline(const rapidjson::Value& root) {
    Timeline* timeline = Timeline::create();
    if (root.HasMember("fps")) {
        float fps = toNumber(root["fps"], "\"fps\"");
        // Checked here because setFrameRate ignores such a value silently, and the file's mistake
        // would go unnoticed.
        if (fps <= 0) throw SceneFileError("\"fps\" must be positive");
        timeline->setFrameRate(fps);
    }
    if (root.HasMember("animations")) {
        if (!root["animations"].IsArray()) throw SceneFileError("\"animations\" must be a list");
        for (const rapidjson::Value& value : root["animations"].GetArray()) {
            AnimationInfo info = readAnimation(value);
            // addAnimationInfo replaces an animation of the same name, so without this check a
            // duplicate would quietly drop the earlier one.
            if (timeline->IsAnimationInfoExists(info.name))
                throw SceneFileError("animation \"" + info.name + "\" appears twice");
            timeline->addAnimationInfo(info);
        }
    }
    if (root.HasMember("timeline")) {
        if (!root["timeline"].IsArray()) throw SceneFileError("\"timeline\" must be a list of tracks");
        std::set<std::string> names;
        // Collected once for all tracks; the root's own name counts too, so a track may animate
        // the root.
        collectNames(root, names);
        for (const rapidjson::Value& value : root["timeline"].GetArray()) timeline->addTrack(readTrack(value, names));
    }
    return timeline;
}

}  // namespace eng::studio
