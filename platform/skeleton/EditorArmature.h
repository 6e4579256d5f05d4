#pragma once
// The engine's own bone-animation node, as the editor writes it: a tree of bones, each with its
// displays, and an animation player that poses them every frame while the node runs.
#include <map>
#include <string>
#include <vector>

#include "scene/Node.h"
#include "skeleton/EditorArmatureAnimation.h"
#include "skeleton/EditorBone.h"

namespace eng {

class EditorArmature : public Node {
public:
    // Null, with a log line, for missing data or a file that is no armature file.
    static EditorArmature* create(EditorArmatureData* data);
    static EditorArmature* createFromFile(const std::string& file);
    using Node::init;
    bool init(EditorArmatureData* data);

    EditorArmatureData* getArmatureData() const { return data_.get(); }
    EditorArmatureAnimation* getAnimation() { return &animation_; }

    EditorBone* getBone(const std::string& name) const;                  // null for an unknown name
    const std::vector<EditorBone*>& getBones() const { return bones_; }  // in the file's order
    const std::map<std::string, EditorBone*>& getBoneDic() const { return boneDic_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    EditorArmature() : animation_(this) {}

private:
    RefPtr<EditorArmatureData> data_;
    EditorArmatureAnimation animation_;
    std::vector<EditorBone*> bones_;  // children or deeper descendants of the armature
    std::map<std::string, EditorBone*> boneDic_;
};

}  // namespace eng
