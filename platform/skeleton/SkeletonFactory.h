#pragma once
// The skeletal runtime's shared factory: skeleton data and texture atlases loaded by name, and
// armature displays built from them. Making it (on first use) schedules its clock on the
// director's scheduler every frame under "skeletalClock"; each later use schedules it again if
// a director reset dropped it.
#include <map>
#include <string>

#include "core/Ref.h"
#include "skeleton/SkeletonClock.h"

namespace eng {

class ArmatureDisplay;
class SkeletonData;
class TextureAtlasData;

class SkeletonFactory {
public:
    static SkeletonFactory* getInstance();

    // Reads a "_ske.json" file through the search paths under the name ("" takes the file's own
    // name). A name already loaded keeps its data and the file is not read. Null, with a log line,
    // for a missing or malformed file.
    SkeletonData* loadSkeletonData(const std::string& file, const std::string& name = "", float scale = 1.0f);
    // The same for a "_tex.json" texture atlas; its picture is read when a slot first shows it.
    TextureAtlasData* loadTextureAtlasData(const std::string& file, const std::string& name = "", float scale = 1.0f);

    SkeletonData* getSkeletonData(const std::string& name) const;          // null when not loaded
    TextureAtlasData* getTextureAtlasData(const std::string& name) const;  // null when not loaded
    bool isLoaded(const std::string& name) const;  // both skeleton data and atlas under the name
    void removeSkeletonData(const std::string& name);
    void removeTextureAtlasData(const std::string& name);
    void clear();  // forgets every name; displays already built keep what they use

    // An armature display of the armature: from the named data ("" searches every loaded data) with
    // the atlas of atlasName (else of the data's name). skinName is accepted for the callers' sake:
    // an armature here has one skin. Null, with a log line, for an unknown armature.
    ArmatureDisplay* buildArmatureDisplay(const std::string& armatureName, const std::string& dataName = "",
                                          const std::string& skinName = "", const std::string& atlasName = "");

    SkeletonClock* getClock() { return &clock_; }

private:
    SkeletonFactory() = default;
    void scheduleClock();

    std::map<std::string, RefPtr<SkeletonData>> skeletons_;
    std::map<std::string, RefPtr<TextureAtlasData>> atlases_;
    SkeletonClock clock_;
};

}  // namespace eng
