#pragma once
// A painter kept inside the opaque part of a shape picture; it reveals a target picture or paints
// a solid colour.
#include "kit/scribble/MaskedScribble.h"

class ScribbleShape : public MaskedScribble {
public:
    static ScribbleShape* create(eng::Sprite* brush);
    ScribbleShape() : MaskedScribble({"s_texture_shape", "v_texSize_shape", "v_texCoord_shape"}) {}

    void setShape(eng::Sprite* shape) { setMask(shape); }  // placed in the canvas's pixels
    void setShapeTexture(eng::Sprite* shape) { setMaskTexture(shape); }
    void setBrushShader() override;
    eng::Sprite* getShape() const { return mask(); }
};
