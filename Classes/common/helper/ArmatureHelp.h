#pragma once
// Random idle animations on the engine's two bone-animation node kinds, and bone pictures swapped
// from a folder on an editor armature.
#include <string>
#include <vector>

#include "eng.h"

class ArmatureHelp {
public:
    ArmatureHelp() = delete;

    static constexpr int RAND_ACTION_TAG = 10101010;

    // Every period a random name of the list: played once with the default blend on an editor
    // armature, queued unlooped on track 0 of a skeleton node. A second call replaces the first's
    // loop. An empty list or a period of no length does nothing (logged).
    static void randAnimation(eng::EditorArmature* armature, const std::vector<std::string>& names, float period);
    static void randAnimation(eng::SkeletonTrackNode* skeleton, const std::vector<std::string>& names, float period);

    // "<folder>/<name>.png" from the sprite-frame cache, else from a texture already in the
    // texture cache, else the same for the part of the name after its first "/"; null when none.
    static eng::SpriteFrame* getSpriteFrame(const std::string& name, const std::string& folder);
    // Every bone picture from the folder, by its name up to the first "."; a picture the folder
    // does not have leaves that display blank.
    static void changeSpriteFrame(eng::EditorArmature* armature, const std::string& folder);
};
