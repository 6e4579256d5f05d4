#pragma once
// A finger-painting canvas worn on a bone of an editor armature: it follows the bone as the
// armature plays, and a finger's points are taken into the canvas through the bone's transform
// (its translation and scale), or, in the offset mode, only shifted by an offset.
#include "eng.h"
#include "kit/scribble/ScribbleTouchNode.h"

class ScribbleArmatureNode : public ScribbleTouchNode {
public:
    static ScribbleArmatureNode* create(eng::Size size);
    ScribbleArmatureNode() = default;  // public for the create pattern

    // Hangs the canvas on the bone as its shown display; null takes it off.
    void setBone(eng::EditorBone* bone);
    eng::EditorBone* getBone() const { return bone_; }
    // Where the canvas sits on its bone.
    void setSkinData(const eng::EditorBonePose& skin);
    const eng::EditorBonePose& getSkinData() const { return skin_; }
    // One more transform between the bone and the canvas, in the canvas's own drawing pass.
    void setAdditionalTransform(const eng::AffineTransform& transform) { additional_ = transform; }
    // The canvas's transform in the armature's space, from the bone's as it stands now.
    void updateArmatureTransform();
    const eng::AffineTransform& getArmatureTransform() const { return armatureTransform_; }
    // Points only shifted by the offset (armature space to canvas), not scaled by the bone.
    void setOffsetMode(bool on, eng::Vec2 offset = {});

    void paint(eng::Vec2 point) override;
    void paint(eng::Vec2 from, eng::Vec2 to) override;
    void paint(const std::vector<eng::Vec2>& points) override;
    // A world point in the canvas's pixels, by the rule above.
    eng::Vec2 canvasPixelFor(eng::Vec2 world);

    void visit(eng::RenderContext& context, const eng::AffineTransform& parentTransform) override;

private:
    using ScribbleNode::paint;
    eng::EditorArmature* armature() const { return bone_ ? bone_->getArmature() : nullptr; }

    eng::EditorBone* bone_ = nullptr;  // the parent while worn
    eng::EditorBonePose skin_;
    eng::AffineTransform additional_ = eng::AffineTransform::IDENTITY;
    eng::AffineTransform armatureTransform_ = eng::AffineTransform::IDENTITY;
    bool offsetMode_ = false;
    eng::Vec2 offset_;
};
