/*
 * Adds a retained mask and a solid-colour target to the stamp painter, both passed to the shader
 * as uniforms.
 */
#include "kit/scribble/MaskedScribble.h"

// Half-transparent red (255, 0, 0, 128) becomes about (0.5, 0, 0, 0.5).
eng::Vec4 premultipliedVec4(const eng::Color4B& c) {
    const float a = c.a / 255.0f;
    return {c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a};
}

MaskedScribble::~MaskedScribble() {
    if (mask_) mask_->release();
}

void MaskedScribble::setMask(eng::Sprite* mask) {
    // Retaining first keeps the sprite alive when the same mask is set again.
    if (mask) mask->retain();
    if (mask_) mask_->release();
    mask_ = mask;
    setMaskTexture(mask);
}

void MaskedScribble::setMaskTexture(eng::Sprite* mask) {
    eng::GLProgramState* s = state();
    if (!s || !mask || !mask->getTexture()) return;
    s->setUniformTexture(names_.texture, mask->getTexture());
    const eng::Size size = mask->getTexture()->getContentSize();
    s->setUniformVec2(names_.size, {size.width, size.height});
}

void MaskedScribble::setTarget(const eng::Color4B& colour) {
    if (eng::GLProgramState* s = state()) {
        s->setUniformVec4("v_color_target", premultipliedVec4(colour));
        s->setUniformInt("v_taret_type_color", 1);
    }
}

void MaskedScribble::setTarget(eng::Sprite* target) {
    Scribble::setTarget(target);
    // Set even when the base call returns early for an unchanged texture, so the same picture can
    // come back after a solid colour.
    if (eng::GLProgramState* s = state()) s->setUniformInt("v_taret_type_color", 0);
}

void MaskedScribble::prepareStamp(eng::Vec2 inCanvas) {
    // The corner moves with the stamp, so it is worked out anew for each one.
    if (eng::GLProgramState* s = state(); s && mask_) s->setUniformVec2(names_.corner, cornerIn(mask_, inCanvas));
}
