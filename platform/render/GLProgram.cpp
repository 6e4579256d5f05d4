#include "render/GLProgram.h"

#include <regex>

#include "core/Log.h"
#include "render/Autoreleased.h"
#include "render/Texture2D.h"
#include "storage/FileUtils.h"

namespace eng {

const char* const GLProgram::SHADER_POSITION_TEXTURE_COLOR = "PositionTextureColor";
const char* const GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP = "PositionTextureColorNoMvp";

const char* const GLProgram::POSITION_TEXTURE_COLOR_VERT = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::POSITION_TEXTURE_COLOR_FRAG = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

namespace {

void collectUniforms(const std::string& source, std::map<std::string, std::string>& uniforms) {
    static const std::regex declaration(R"(\buniform\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+(\w+))");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), declaration); it != std::sregex_iterator(); ++it)
        uniforms[(*it)[2].str()] = (*it)[1].str();
}

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    return autoreleasedIf<GLProgram>([&](GLProgram& p) { return p.initWithByteArrays(vertexSource, fragmentSource); });
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    return autoreleasedIf<GLProgram>([&](GLProgram& p) { return p.initWithFilenames(vertexFile, fragmentFile); });
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) {
        log("GLProgram: a shader text is missing");
        return false;
    }
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    uniforms_.clear();
    collectUniforms(vertexSource_, uniforms_);
    collectUniforms(fragmentSource_, uniforms_);
    return true;
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(vertexFile) || !files->isFileExist(fragmentFile)) {
        log("GLProgram: cannot find shader \"%s\" or \"%s\"", vertexFile.c_str(), fragmentFile.c_str());
        return false;
    }
    return initWithByteArrays(files->getStringFromFile(vertexFile).c_str(),
                              files->getStringFromFile(fragmentFile).c_str());
}

GLint GLProgram::getUniformLocation(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? -1 : static_cast<GLint>(std::distance(uniforms_.begin(), it));
}

GLProgramState* GLProgramState::create(GLProgram* program) { return createWithInit<GLProgramState>(program); }

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) { return create(program); }

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
    return program ? create(program) : nullptr;
}

bool GLProgramState::init(GLProgram* program) {
    if (!program) return false;
    program->retain();
    program_ = program;
    return true;
}

GLProgramState::~GLProgramState() {
    for (auto& [name, value] : values_)
        if (auto* texture = std::get_if<Texture2D*>(&value); texture && *texture) (*texture)->release();
    if (program_) program_->release();
}

void GLProgramState::set(const std::string& name, const UniformValue& value) {
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (auto* texture = std::get_if<Texture2D*>(&it->second); texture && *texture) (*texture)->release();
        it->second = value;
    } else {
        values_.emplace(name, value);
    }
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    if (texture) texture->retain();
    set(name, texture);
}

const UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
    if (!hasUniform(name)) return nullptr;
    auto it = values_.find(name);
    return it == values_.end() ? &unset_ : &it->second;
}

GLProgramCache* GLProgramCache::getInstance() {
    static GLProgramCache* cache = new GLProgramCache();
    return cache;
}

GLProgramCache::GLProgramCache() {
    const char* standard[][2] = {
        {GLProgram::SHADER_POSITION_TEXTURE_COLOR, GLProgram::POSITION_TEXTURE_COLOR_VERT},
        {GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT},
    };
    for (auto& [name, vertex] : standard) {
        addGLProgram(GLProgram::createWithByteArrays(vertex, GLProgram::POSITION_TEXTURE_COLOR_FRAG), name);
    }
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (program) programs_.set(key, program);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const { return programs_.get(key); }

void GLProgramCache::removeGLProgram(const std::string& key) { programs_.erase(key); }

}  // namespace eng
