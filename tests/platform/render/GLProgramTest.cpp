#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "core/Log.h"
#include "render/GLProgram.h"
#include "render/Texture2D.h"

using namespace eng;

namespace {

using ShaderPrograms = render_test::PoolTest;

const char* kHighlight = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float highLight;
uniform lowp vec4 tint;
uniform sampler2D u_texture;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(c.rgb * highLight, c.a) * v_fragmentColor;
}
)";

}  // namespace

TEST_F(ShaderPrograms, ProgramKnowsTheUniformsItsTextsDeclare) {
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHighlight);
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->hasUniform("highLight"));
    EXPECT_EQ(program->getUniforms().at("tint"), "vec4");
    EXPECT_TRUE(program->hasUniform("u_PMatrix"));  // from the vertex text
    EXPECT_FALSE(program->hasUniform("v_texCoord"));
    EXPECT_EQ(program->getUniformLocation("nothing"), -1);
    EXPECT_GE(program->getUniformLocation("highLight"), 0);
    size_t before = LogCapture::lines().size();
    EXPECT_EQ(GLProgram::createWithByteArrays(nullptr, kHighlight), nullptr);
    EXPECT_EQ(LogCapture::lines().size() - before, 1u);
}

TEST_F(ShaderPrograms, StateRecordsValuesOfDeclaredUniforms) {
    GLProgramState* state =
        GLProgramState::create(GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_VERT, kHighlight));
    EXPECT_EQ(state->getUniformValue("downDistancef"), nullptr);  // how callers tell programs apart
    ASSERT_NE(state->getUniformValue("highLight"), nullptr);
    state->setUniformFloat("highLight", 0.5f);
    state->setUniformVec4("tint", {1, 0, 0, 1});
    EXPECT_EQ(std::get<float>(*state->getUniformValue("highLight")), 0.5f);
    EXPECT_EQ(std::get<Vec4>(*state->getUniformValue("tint")), (Vec4{1, 0, 0, 1}));

    Texture2D* texture = Texture2D::createWithSize(1, 1);
    unsigned before = texture->getReferenceCount();
    state->setUniformTexture("u_texture", texture);
    EXPECT_EQ(texture->getReferenceCount(), before + 1);
    state->setUniformTexture("u_texture", nullptr);
    EXPECT_EQ(texture->getReferenceCount(), before);
}

TEST_F(ShaderPrograms, CacheHoldsStandardAndAddedProgramsByName) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* standard = cache->getGLProgram(GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->getVertexSource(), GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT);
    EXPECT_EQ(cache->getGLProgram("highlightAction"), nullptr);
    GLProgram* mine = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHighlight);
    cache->addGLProgram(mine, "highlightAction");
    EXPECT_EQ(cache->getGLProgram("highlightAction"), mine);
    EXPECT_NE(GLProgramState::getOrCreateWithGLProgramName("highlightAction"), nullptr);
    cache->removeGLProgram("highlightAction");
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("highlightAction"), nullptr);
}
