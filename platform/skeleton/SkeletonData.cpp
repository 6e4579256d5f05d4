/*
 * Reads skeleton JSON into armatures, each with its slots and animations, and finds them by name.
 * createFromJson settles the frame rate and scale first, because readSlot multiplies positions by
 * the scale and readAnimation divides frame counts by the rate. Lookups return the first match as
 * a pointer into the data, or null.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>

#include "skeleton/detail/JsonFields.h"

namespace eng {
namespace {
using namespace skeleton_json;

SkeletonSlotData readSlot(const rapidjson::Value& json, float scale) {
    SkeletonSlotData slot;
    slot.name = stringField(json, "name");
    // Entries that are not strings become empty names, so the displays after them keep their
    // indexes.
    if (const rapidjson::Value* displays = arrayField(json, "displays"))
        for (const auto& display : displays->GetArray())
            slot.displays.push_back(display.IsString() ? display.GetString() : "");
    // Without the field the first display is chosen, or -1 when there are none; a given index is
    // stored unchecked.
    slot.displayIndex = intField(json, "displayIndex", slot.displays.empty() ? -1 : 0);
    slot.position = Vec2{numberField(json, "x", 0), numberField(json, "y", 0)} * scale;
    return slot;
}

SkeletonAnimationData readAnimation(const rapidjson::Value& json, float frameRate) {
    SkeletonAnimationData animation;
    animation.name = stringField(json, "name");
    animation.durationFrames = std::max(0.0f, numberField(json, "duration", 0));
    // A missing count means one play, while a negative one becomes 0 and so repeats without end.
    animation.playTimes = std::max(0, intField(json, "playTimes", 1));
    // 12 frames at 24 frames a second last 0.5 seconds. The rate must be above zero, which
    // createFromJson sees to.
    animation.duration = animation.durationFrames / frameRate;
    return animation;
}

}  // namespace

const SkeletonAnimationData* ArmatureData::getAnimation(const std::string& name) const {
    for (const SkeletonAnimationData& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

const ArmatureData* SkeletonData::getArmature(const std::string& name) const {
    for (const ArmatureData& armature : armatures_)
        if (armature.name == name) return &armature;
    return nullptr;
}

SkeletonData* SkeletonData::createFromJson(const std::string& text, float scale, std::string* error) {
    rapidjson::Document document;
    const rapidjson::Value* armatures = parseWithArray(text, "armature", document, error);
    if (!armatures) return nullptr;
    auto* data = new (std::nothrow) SkeletonData();
    if (!data) return nullptr;
    data->name_ = stringField(document, "name");
    float frameRate = numberField(document, "frameRate", 24);
    // A rate of zero or below would break the division in readAnimation, so it falls back to 24.
    data->frameRate_ = frameRate > 0 ? frameRate : 24;
    data->scale_ = scale;
    for (const auto& json : armatures->GetArray()) {
        if (!json.IsObject()) continue;
        ArmatureData armature;
        armature.name = stringField(json, "name");
        if (const rapidjson::Value* slots = arrayField(json, "slot"))
            for (const auto& slot : slots->GetArray())
                if (slot.IsObject()) armature.slots.push_back(readSlot(slot, scale));
        if (const rapidjson::Value* animations = arrayField(json, "animation"))
            for (const auto& animation : animations->GetArray())
                if (animation.IsObject()) armature.animations.push_back(readAnimation(animation, data->frameRate_));
        // Armatures are kept even when nameless or of a repeated name; getArmature finds just the
        // first of a name.
        data->armatures_.push_back(std::move(armature));
    }
    // Autoreleased: a caller that keeps the data must retain it, as the factory's map does.
    data->autorelease();
    return data;
}

}  // namespace eng
