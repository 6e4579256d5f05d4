#pragma once
// Skeleton data read from a "_ske.json" file: armatures with their slots and animations.
//
// Format: {"name", "frameRate" (default 24), "armature": [{"name",
//   "slot": [{"name", "displays": [picture names], "displayIndex" (default 0, -1 none), "x", "y"}],
//   "animation": [{"name", "duration" (frames), "playTimes" (default 1, 0 endless)}]}]}
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"

namespace eng {

struct SkeletonSlotData {
    std::string name;
    std::vector<std::string> displays;  // picture names of the texture atlas
    int displayIndex = 0;
    Vec2 position;  // in the armature's space, times the data's scale
};

struct SkeletonAnimationData {
    std::string name;
    float durationFrames = 0;
    int playTimes = 1;   // 0: endless
    float duration = 0;  // seconds at the data's frame rate
};

struct ArmatureData {
    std::string name;
    std::vector<SkeletonSlotData> slots;
    std::vector<SkeletonAnimationData> animations;

    const SkeletonAnimationData* getAnimation(const std::string& name) const;
};

class SkeletonData : public Ref {
public:
    // Null, with the reason in *error, when the text is not a skeleton file.
    static SkeletonData* createFromJson(const std::string& text, float scale, std::string* error = nullptr);

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    float getFrameRate() const { return frameRate_; }
    float getScale() const { return scale_; }
    const std::vector<ArmatureData>& getArmatures() const { return armatures_; }
    const ArmatureData* getArmature(const std::string& name) const;

    SkeletonData() = default;

private:
    std::string name_;
    float frameRate_ = 24;
    float scale_ = 1;
    std::vector<ArmatureData> armatures_;
};

}  // namespace eng
