#pragma once
// A painter that paints only where a pattern picture has one colour (each channel within a
// tolerance): the colour regions of a pattern keep the paint apart.
#include "kit/scribble/MaskedScribble.h"

class ScribblePattern : public MaskedScribble {
public:
    static ScribblePattern* create(eng::Sprite* brush);
    ScribblePattern() : MaskedScribble({"s_texture_pattern", "v_texSize_pattern", "v_texCoord_pattern"}) {}

    void setPattern(eng::Sprite* pattern);  // placed in the canvas's pixels
    void setPatternTexture(eng::Sprite* pattern);
    void setTolerance(int tolerance);  // of 255, at least 1
    void setPatternColor(const eng::Color4B& colour);
    const eng::Color4B& getPatternColor() const { return patternColour_; }
    void setBrushShader() override;
    eng::Sprite* getPattern() const { return mask(); }

private:
    eng::Color4B patternColour_{0, 0, 0, 0};
};
