#pragma once
// A bone of an editor armature: a node placed by its pose, with its displays as children, one of
// which shows at a time. A display is a sprite of a picture, or any node a game hangs on the bone.
#include <string>
#include <vector>

#include "scene/Node.h"
#include "skeleton/EditorArmatureData.h"

namespace eng {

class EditorArmature;
class Sprite;

struct EditorBoneDisplay {
    std::string pictureName;  // "" for a node a game added
    RefPtr<Node> node;        // a child of the bone
};

class EditorBone : public Node {
public:
    static EditorBone* create(const EditorBoneData& data);
    using Node::init;
    bool init(const EditorBoneData& data);

    const EditorBoneData& getData() const { return data_; }
    EditorArmature* getArmature() const { return armature_; }
    EditorBone* getParentBone() const { return dynamic_cast<EditorBone*>(parent_); }

    // The pose over the set-up pose; the node's position, rotation and scale follow it.
    void setPose(const EditorBonePose& pose);
    const EditorBonePose& getPose() const { return pose_; }
    // The bone's transform in its armature's space (through its parent bones).
    AffineTransform getNodeToArmatureTransform() const;

    const std::vector<EditorBoneDisplay>& getDisplays() const { return displays_; }
    Node* getDisplay(int index) const;          // null outside the list
    Sprite* getDisplaySprite(int index) const;  // null outside the list or for a node that is no sprite
    Node* getCurrentDisplay() const { return getDisplay(displayIndex_); }
    int getCurrentDisplayIndex() const { return displayIndex_; }
    // -1 shows none; an index outside the list changes nothing.
    void changeDisplayWithIndex(int index);
    // Puts the node in the list at the index (replacing what is there), or appends it.
    void addDisplay(Node* display, int index = -1);

    EditorBone() = default;

private:
    friend class EditorArmature;
    static Sprite* pictureSprite(const std::string& pictureName);

    EditorBoneData data_;
    EditorBonePose pose_;
    std::vector<EditorBoneDisplay> displays_;
    int displayIndex_ = -1;
    EditorArmature* armature_ = nullptr;  // the owner of the bone tree
};

}  // namespace eng
