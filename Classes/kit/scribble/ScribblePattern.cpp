/*
 * Feeds the pattern shader its mask picture, tolerance and region colour. Uniforms belong to the
 * program state, so setBrushShader sends the tolerance and any existing mask again after
 * installing the program.
 */
#include "kit/scribble/ScribblePattern.h"

#include <algorithm>

#include "kit/scribble/ScribbleShaders.h"

ScribblePattern* ScribblePattern::create(eng::Sprite* brush) { return eng::create<ScribblePattern>(brush); }

void ScribblePattern::setBrushShader() {
    if (!installProgram(scribble_shaders::ScribblePatternShader_frag)) return;
    setTolerance(1);
    if (mask()) setPatternTexture(mask());
}

void ScribblePattern::setPattern(eng::Sprite* pattern) {
    if (pattern && pattern->getTexture()) pattern->getTexture()->setAliasTexParameters();  // regions stay exact
    setMask(pattern);
}

void ScribblePattern::setPatternTexture(eng::Sprite* pattern) {
    if (pattern && pattern->getTexture()) pattern->getTexture()->setAliasTexParameters();
    setMaskTexture(pattern);
}

void ScribblePattern::setTolerance(int tolerance) {
    // Channels are compared in the range 0 to 1, so 10 is sent as about 0.039, while 0 or less
    // counts as 1.
    if (eng::GLProgramState* s = state()) s->setUniformFloat("f_tolerance", std::max(1, tolerance) / 255.0f);
}

void ScribblePattern::setPatternColor(const eng::Color4B& colour) {
    patternColour_ = colour;
    if (eng::GLProgramState* s = state())
        s->setUniformVec4("v_pattern_color", {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f});
}
