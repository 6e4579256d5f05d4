#pragma once
// Shader programs: no GPU runs here, so a program keeps its sources and the uniforms they declare,
// and a program state records the values set on it. Nothing a screen shows depends on one yet;
// where one does, its effect is done on the CPU by the node kind that needs it.
#include <map>
#include <string>
#include <variant>

#include "core/Math.h"
#include "core/Ref.h"
#include "render/GLConstants.h"
#include "render/RetainedMap.h"

namespace eng {

class Texture2D;

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

class GLProgram : public Ref {
public:
    // Cache names of the standard programs and the text of their vertex shaders.
    static const char* const SHADER_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const POSITION_TEXTURE_COLOR_VERT;
    static const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT;
    static const char* const POSITION_TEXTURE_COLOR_FRAG;

    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);  // false for a missing text
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    bool link() { return true; }
    void updateUniforms() {}
    void use() {}

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    // Declared uniforms by name ("uniform <type> <name>" in either text), with their GLSL type.
    const std::map<std::string, std::string>& getUniforms() const { return uniforms_; }
    bool hasUniform(const std::string& name) const { return uniforms_.count(name) > 0; }
    GLint getUniformLocation(const std::string& name) const;  // -1 when not declared

private:
    std::string vertexSource_, fragmentSource_;
    std::map<std::string, std::string> uniforms_;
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
    void addGLProgram(GLProgram* program, const std::string& key);  // retained; replaces
    GLProgram* getGLProgram(const std::string& key) const;          // null when absent
    void removeGLProgram(const std::string& key);
    void reloadDefaultGLPrograms() {}  // nothing is lost without a GL context

private:
    GLProgramCache();
    RetainedMap<GLProgram> programs_;
};

}  // namespace eng
