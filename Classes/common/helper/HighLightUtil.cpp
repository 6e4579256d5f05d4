/*
 * Brightens or darkens a node by multiplying its colour in a fragment shader. The program is built
 * on first use and shared through the program cache, while the factor is set on the node's program
 * state.
 */
#include "common/helper/HighLightUtil.h"

#include "eng.h"

// Only the colour channels are scaled, so transparency is kept. A factor of 1 leaves the picture
// as it is and 0 turns it black.
const char* const HigthLightShader_frag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float highLight;
void main() {
    vec4 colour = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(colour.rgb * highLight, colour.a) * v_fragmentColor;
}
)";

namespace {
eng::GLProgram* highlightProgram() {
    eng::GLProgramCache* cache = eng::GLProgramCache::getInstance();
    if (eng::GLProgram* cached = cache->getGLProgram(HighLightUtil::PROGRAM_NAME)) return cached;
    eng::GLProgram* program =
        eng::GLProgram::createWithByteArrays(eng::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, HigthLightShader_frag);
    // A failed build is not cached, so the next call tries again.
    if (program) cache->addGLProgram(program, HighLightUtil::PROGRAM_NAME);
    return program;
}
}  // namespace

void HighLightUtil::setHiLight(eng::Node* node, float factor) {
    if (!node) return;
    eng::GLProgramState* state = node->getGLProgramState();
    // A state that already has the uniform is reused, so later calls only change the factor.
    // Otherwise the node's current shader state is replaced.
    if (!state || !state->hasUniform(UNIFORM_NAME)) {
        eng::GLProgram* program = highlightProgram();
        if (!program) return;
        state = eng::GLProgramState::create(program);
        if (!state) return;
        node->setGLProgramState(state);
    }
    state->setUniformFloat(UNIFORM_NAME, factor);
}
