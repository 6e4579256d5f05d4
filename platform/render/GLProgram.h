#pragma once
// Shader programs: GLSL ES 1.00 vertex and fragment texts compiled and linked by GL; a program state
// holds the uniform values one node draws with; the cache holds programs by name.
//
// The stand-in's standard programs take, per vertex, a_position (the target's pixels), a_texCoord
// (v from the picture's top row) and a_color (premultiplied tint); their uniforms are u_PMatrix
// (pixels to clip space), u_MVPMatrix (the same: vertices arrive already transformed) and
// u_texture (the drawn picture, unit 0). A fragment text gets a default float precision when it
// states none. Texture uniforms of a state take units 1, 2, ... in name order.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "core/Math.h"
#include "core/Ref.h"
#include "render/GLConstants.h"

namespace eng {

class Texture2D;
template <class T>
class RetainedMap;

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

class GLProgram : public Ref {
public:
    // Cache names of the standard programs and the texts they are built from.
    static const char* const SHADER_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_POSITION_TEXTURE_ALPHA_TEST;  // clipping stencils with a threshold
    static const char* const POSITION_TEXTURE_COLOR_VERT;
    static const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT;
    static const char* const POSITION_TEXTURE_COLOR_FRAG;
    static const char* const POSITION_TEXTURE_ALPHA_TEST_FRAG;

    enum Attribute : GLuint { ATTRIBUTE_POSITION = 0, ATTRIBUTE_TEX_COORD = 1, ATTRIBUTE_COLOR = 2 };
    static const char* const UNIFORM_P_MATRIX;
    static const char* const UNIFORM_MVP_MATRIX;
    static const char* const UNIFORM_SAMPLER;
    static const char* const UNIFORM_ALPHA_THRESHOLD;

    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    // False for a missing text, or one that GL cannot compile or link (one log line with GL's log).
    // Without a GL context the texts are kept and the program never draws.
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    bool init(const char* vertexSource, const char* fragmentSource) {
        return initWithByteArrays(vertexSource, fragmentSource);
    }
    bool init(const std::string& vertexFile, const std::string& fragmentFile) {
        return initWithFilenames(vertexFile, fragmentFile);
    }
    ~GLProgram() override;

    bool link() { return linked_; }  // linked when made
    bool isLinked() const { return linked_; }
    void updateUniforms() {}
    void use() const;
    GLuint getProgram() const { return program_; }

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    // Declared uniforms by name ("uniform <type> <name>" in either text), with their GLSL type: GL
    // itself drops the ones the shaders never read.
    const std::map<std::string, std::string>& getUniforms() const { return uniforms_; }
    bool hasUniform(const std::string& name) const { return uniforms_.count(name) > 0; }
    // GL's location; -1 for a uniform GL does not have (or, without GL, one not declared).
    GLint getUniformLocation(const std::string& name) const;

private:
    bool build();

    std::string vertexSource_, fragmentSource_;
    std::map<std::string, std::string> uniforms_;
    GLuint program_ = 0;
    bool linked_ = false;
    mutable std::map<std::string, GLint> locations_;
};

using UniformValue = std::variant<float, int, Vec2, Vec3, Vec4, Texture2D*>;

class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);           // a new state each call
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);  // null when not cached
    bool init(GLProgram* program);
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return program_; }
    void setUniformFloat(const std::string& name, float value) { set(name, value); }
    void setUniformInt(const std::string& name, int value) { set(name, value); }
    void setUniformVec2(const std::string& name, const Vec2& value) { set(name, value); }
    void setUniformVec3(const std::string& name, const Vec3& value) { set(name, value); }
    void setUniformVec4(const std::string& name, const Vec4& value) { set(name, value); }
    void setUniformTexture(const std::string& name, Texture2D* texture);  // retained while set

    // The uniform when the program declares it (its value once set), else null.
    const UniformValue* getUniformValue(const std::string& name) const;
    bool hasUniform(const std::string& name) const { return program_ && program_->hasUniform(name); }
    const std::map<std::string, UniformValue>& getValues() const { return values_; }

private:
    void set(const std::string& name, const UniformValue& value);
    GLProgram* program_ = nullptr;  // retained
    std::map<std::string, UniformValue> values_;
    UniformValue unset_ = 0.0f;
};

class GLProgramCache {
public:
    static GLProgramCache* getInstance();                           // made on first use with the standard programs
    void addGLProgram(GLProgram* program, const std::string& key);  // retained; replaces; null is ignored
    GLProgram* getGLProgram(const std::string& key) const;          // null when absent
    void removeGLProgram(const std::string& key);
    void reloadDefaultGLPrograms() {}  // the context is never lost here
    void removeAddedPrograms();        // all but the standard programs

private:
    GLProgramCache();
    ~GLProgramCache();
    std::unique_ptr<RetainedMap<GLProgram>> programs_;
};

}  // namespace eng
