#pragma once
// What the shape and pattern painters share: a mask picture placed in the canvas, sampled under
// each stamp, and a target that is a picture or a solid colour.
#include "kit/scribble/Scribble.h"

class MaskedScribble : public Scribble {
public:
    ~MaskedScribble() override;

    void setTarget(const eng::Color4B& colour);
    void setTarget(eng::Sprite* target) override;
    eng::Sprite* getTarget() const override { return Scribble::getTarget(); }

protected:
    // The mask's uniforms: its texture, its size and the brush's corner inside it.
    struct MaskUniforms {
        const char* texture;
        const char* size;
        const char* corner;
    };
    explicit MaskedScribble(MaskUniforms names) : names_(names) {}
    void setMask(eng::Sprite* mask);  // placed in the canvas's pixels
    void setMaskTexture(eng::Sprite* mask);
    eng::Sprite* mask() const { return mask_; }
    void prepareStamp(eng::Vec2 inCanvas) override;

private:
    const MaskUniforms names_;
    eng::Sprite* mask_ = nullptr;  // retained
};

// A premultiplied colour as a shader's vector.
eng::Vec4 premultipliedVec4(const eng::Color4B& colour);
