/*
 * Compiles fragment texts into a GLProgram, wraps it in a GLProgramState that carries uniform
 * values, hangs the state on a sprite and compares the pixels the sprite leaves in a small
 * picture. Other cases draw nothing: they ask the program which uniforms its texts declare, the
 * state which values it recorded, and the shared cache what it holds under a name. A failed build
 * is expected to give null and one more line in LogCapture, so those cases note the line count
 * first and check its growth.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "core/Log.h"
#include "render/GLProgram.h"
#include "render/Image.h"
#include "render/Texture2D.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {

using ShaderPrograms = render_test::PoolTest;
using Rows = std::vector<std::string>;

// The uniform tint is declared but never read, so a GL linker may drop it as inactive. The tests
// still expect it among the program's uniforms and expect a state to record a value for it; using
// or removing it here would weaken those checks.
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

// Picks one of two pictures by an integer uniform.
const char* kPickOfTwo = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D second;
uniform int pick;
void main() {
    vec4 c = pick == 1 ? texture2D(second, v_texCoord) : texture2D(u_texture, v_texCoord);
    gl_FragColor = c * v_fragmentColor;
}
)";

// A text that fails to compile makes the inner call return null, so callers that go on to set
// uniforms assert the state first.
GLProgramState* stateOf(const char* fragment) {
    return GLProgramState::create(
        GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragment));
}

// One premultiplied pixel of a sprite of one opaque texel drawn alone.
Color4B drawnPixel(Sprite* sprite) {
    // The target is cleared to transparent black, so a sprite that draws nothing gives {0, 0, 0,
    // 0} and not a leftover colour. The visit has to fall between beginWithClear and end, and
    // newImage comes after end. The pixel is copied out before release, because the picture may be
    // gone afterwards.
    RenderTexture* target = RenderTexture::create(1, 1);
    target->beginWithClear(0, 0, 0, 0);
    target->visit(sprite);
    target->end();
    Image* image = target->newImage();
    Color4B pixel = image->getPixel(0, 0);
    image->release();
    return pixel;
}

// Four bytes are read starting at colour.r, so this relies on Color4B holding r, g, b and a side
// by side in that order. The bottom-left anchor makes the texel cover exactly the pixel at the
// sprite's position, (0, 0) unless a test moves it.
Sprite* texelSprite(const Color4B& colour) {
    Image* image = Image::createWithRawData(&colour.r, 1, 1);
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(image));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return sprite;
}

}  // namespace

// The texel is opaque, so premultiplied and straight colours agree and the factor can be read
// directly from the result: 200 * 0.5 is 100, while 200 * 1.5 is 300 and ends at 255. Alpha stays
// 255 because the shader scales rgb alone.
TEST_F(ShaderPrograms, HighlightFactorScalesTheColourAndKeepsTheAlpha) {
    const struct {
        float factor;
        Color4B expected;
    } cases[] = {
        {0.5f, {50, 30, 100, 255}},
        {1.0f, {100, 60, 200, 255}},
        {1.5f, {150, 90, 255, 255}},  // clamped, as GL writes colours
    };
    for (const auto& c : cases) {
        Sprite* sprite = texelSprite({100, 60, 200, 255});
        GLProgramState* state = stateOf(kHighlight);
        ASSERT_NE(state, nullptr);
        state->setUniformFloat("highLight", c.factor);
        sprite->setGLProgramState(state);
        EXPECT_EQ(drawnPixel(sprite), c.expected) << c.factor;
    }
}

TEST_F(ShaderPrograms, ATextThatDoesNotCompileLogsOnceAndTheSpriteDrawsAsBefore) {
    size_t before = LogCapture::lines().size();
    GLProgram* broken = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                        "void main() { gl_FragColor = ; }");
    EXPECT_EQ(broken, nullptr);
    // Asserted, not just expected, because the next line looks at the newest log entry, which is
    // this failure's only if the count grew by one.
    ASSERT_EQ(LogCapture::lines().size() - before, 1u);
    EXPECT_NE(LogCapture::lines().back().text.find("fragment shader"), std::string::npos);
    // Adding a null program has to be harmless and must leave the name unknown, since a caller may
    // pass on a failed build unchecked.
    GLProgramCache::getInstance()->addGLProgram(broken, "broken");
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("broken"), nullptr);

    // As a caller would go on: no state, so the default program draws.
    Sprite* sprite = texelSprite({100, 60, 200, 255});
    sprite->setGLProgramState(GLProgramState::create(broken));
    EXPECT_EQ(sprite->getGLProgramState(), nullptr);
    EXPECT_EQ(drawnPixel(sprite), (Color4B{100, 60, 200, 255}));
}

TEST_F(ShaderPrograms, IntegerAndTextureUniformsReachTheFragmentText) {
    Sprite* sprite = render_test::placed({"R"});
    GLProgramState* state = stateOf(kPickOfTwo);
    ASSERT_NE(state, nullptr);
    state->setUniformTexture("second", render_test::textureOf({"B"}));
    state->setUniformFloat("notInTheProgram", 3);  // ignored, as GL ignores it
    sprite->setGLProgramState(state);
    // Nothing has set pick yet, and GL starts uniforms at zero, so the shader takes u_texture, the
    // red one. Setting pick to 1 afterwards reaches the sprite through the state it already holds,
    // with no need to attach it again.
    EXPECT_EQ(render_test::render(sprite, 1, 1), (Rows{"R"}));
    state->setUniformInt("pick", 1);
    EXPECT_EQ(render_test::render(sprite, 1, 1), (Rows{"B"}));
}

TEST_F(ShaderPrograms, EachDrawKeepsTheValuesSetBeforeIt) {
    // One state, two draws into one picture with a new factor between them.
    GLProgramState* state = stateOf(kHighlight);
    Sprite* left = texelSprite({200, 200, 200, 255});
    Sprite* right = texelSprite({200, 200, 200, 255});
    right->setPosition(1, 0);
    left->setGLProgramState(state);
    right->setGLProgramState(state);
    RenderTexture* target = RenderTexture::create(2, 1);
    target->beginWithClear(0, 0, 0, 0);
    // Each factor is set just before its own visit and both visits come before end. If draws
    // looked up the shared state only when the target is finished, both pixels would show the last
    // factor, 200, instead of 100 on the left.
    state->setUniformFloat("highLight", 0.5f);
    target->visit(left);
    state->setUniformFloat("highLight", 1.0f);
    target->visit(right);
    target->end();
    Image* image = target->newImage();
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{100, 100, 100, 255}));
    EXPECT_EQ(image->getPixel(1, 0), (Color4B{200, 200, 200, 255}));
    image->release();
}

TEST_F(ShaderPrograms, ProgramKnowsTheUniformsItsTextsDeclare) {
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kHighlight);
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->hasUniform("highLight"));
    // The type is reported without its precision: the text says lowp vec4. This uniform is unused
    // in the shader, so the answer has to come from the declarations and not from GL's list of
    // active uniforms.
    EXPECT_EQ(program->getUniforms().at("tint"), "vec4");
    EXPECT_TRUE(program->hasUniform("u_PMatrix"));  // from the vertex text
    EXPECT_FALSE(program->hasUniform("v_texCoord"));
    EXPECT_EQ(program->getUniformLocation("nothing"), -1);
    EXPECT_GE(program->getUniformLocation("highLight"), 0);
    size_t before = LogCapture::lines().size();
    EXPECT_EQ(GLProgram::createWithByteArrays(nullptr, kHighlight), nullptr);
    EXPECT_EQ(LogCapture::lines().size() - before, 1u);
}

// Declarations as shader authors write them: at the very start, with precisions, tabs, line
// breaks and arrays, beside names that only contain the word.
TEST_F(ShaderPrograms, ProgramReadsEveryFormOfUniformDeclaration) {
    const char* vertex = R"(uniform highp mat4 u_PMatrix;
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";
    // The traps for the declaration reader: tabs and a line break between the words, an array
    // whose size must not end up in the name, and myuniformOffset and uniformity, which contain
    // the word without being a declaration keyword.
    const char* fragment = "varying vec4 v_fragmentColor;\n"
                           "varying vec2 v_texCoord;\n"
                           "uniform\tmediump\tfloat\tfade;\n"
                           "uniform\n    vec4 edges[2];\n"
                           "uniform highp vec2 myuniformOffset;\n"
                           "uniform sampler2D u_texture;\n"
                           "void main() {\n"
                           "    float uniformity = fade;\n"
                           "    gl_FragColor = texture2D(u_texture, v_texCoord + myuniformOffset) * edges[1] * uniformity;\n"
                           "}\n";
    GLProgram* program = GLProgram::createWithByteArrays(vertex, fragment);
    ASSERT_NE(program, nullptr);
    const std::map<std::string, std::string> expected{{"u_PMatrix", "mat4"},  {"fade", "float"},
                                                      {"edges", "vec4"},      {"myuniformOffset", "vec2"},
                                                      {"u_texture", "sampler2D"}};
    // The whole map is compared, so a falsely recognised name such as uniformity fails the test
    // just as a lost one does.
    EXPECT_EQ(program->getUniforms(), expected);
}

TEST_F(ShaderPrograms, StateRecordsValuesOfDeclaredUniforms) {
    GLProgramState* state =
        GLProgramState::create(GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_VERT, kHighlight));
    EXPECT_EQ(state->getUniformValue("downDistancef"), nullptr);  // how callers tell programs apart
    // A declared uniform has a non-null entry even before a value is set; null is kept for names
    // the program does not declare.
    ASSERT_NE(state->getUniformValue("highLight"), nullptr);
    state->setUniformFloat("highLight", 0.5f);
    state->setUniformVec4("tint", {1, 0, 0, 1});
    // std::get throws if the stored alternative is another type, so these lines check the recorded
    // type as well as the value.
    EXPECT_EQ(std::get<float>(*state->getUniformValue("highLight")), 0.5f);
    EXPECT_EQ(std::get<Vec4>(*state->getUniformValue("tint")), (Vec4{1, 0, 0, 1}));

    Texture2D* texture = Texture2D::createWithSize(1, 1);
    unsigned before = texture->getReferenceCount();
    state->setUniformTexture("u_texture", texture);
    // The state holds one reference to a texture it was given and drops it when null replaces the
    // texture, so the count goes up by one and then returns to its start.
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
    // Removal must also end lookups through GLProgramState, which found the program a moment ago.
    // It leaves the shared cache without this test's entry too.
    cache->removeGLProgram("highlightAction");
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("highlightAction"), nullptr);
}
