/*
 * Builds a tree of bones from armature data and drives its animation player each frame while the
 * node is entered. bones_ keeps the data's order, which the player relies on to pair bones with
 * saved poses; boneDic_ finds them by name.
 */
#include "skeleton/EditorArmature.h"

#include "core/Log.h"

namespace eng {

EditorArmature* EditorArmature::create(EditorArmatureData* data) {
    if (!data) {
        logError("EditorArmature: no armature data");
        return nullptr;
    }
    return eng::create<EditorArmature>(data);
}

EditorArmature* EditorArmature::createFromFile(const std::string& file) {
    // A null result from loading falls into create's own check, which logs it.
    return create(EditorArmatureData::createFromFile(file));
}

bool EditorArmature::init(EditorArmatureData* data) {
    data_ = data;
    setName(data->getName());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (const EditorBoneData& boneData : data->getBones()) {
        EditorBone* bone = EditorBone::create(boneData);
        if (!bone) return false;
        bone->armature_ = this;
        // Only bones already built are found, so a parent must precede its children in the data. A
        // bone whose parent is empty, unknown or listed later hangs directly on the armature.
        auto parent = boneDic_.find(boneData.parent);
        Node* holder = parent != boneDic_.end() ? static_cast<Node*>(parent->second) : this;
        holder->addChild(bone);
        bones_.push_back(bone);
        // With a repeated name the later bone takes this entry, while bones_ holds both.
        boneDic_[boneData.name] = bone;
    }
    return true;
}

EditorBone* EditorArmature::getBone(const std::string& name) const {
    auto it = boneDic_.find(name);
    return it != boneDic_.end() ? it->second : nullptr;
}

void EditorArmature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void EditorArmature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void EditorArmature::update(float dt) {
    RefPtr<EditorArmature> self(this);  // a movement callback may remove the armature
    animation_.update(dt);
}

}  // namespace eng
