/*
 * Compiles and links shader programs, holds the uniform values set for them and caches programs by
 * name. GLProgram takes two shader texts, notes the uniforms they declare and builds at once if GL
 * is ready; otherwise it stays unlinked and answers uniform lookups from the declarations.
 * GLProgramState retains a program together with the textures among its values. GLProgramCache
 * starts with the three standard programs and accepts more. Code that changes what queued
 * triangles depend on flushes the shared DrawBatch first.
 */
#include "render/GLProgram.h"

#include <vector>

#include "core/FreshLaunch.h"
#include "core/Log.h"
#include "render/Texture2D.h"
#include "render/detail/DrawBatch.h"
#include "render/detail/GLContext.h"
#include "render/detail/RetainedMap.h"
#include "render/detail/UniformDeclarations.h"
#include "storage/FileUtils.h"

namespace eng {

// These three names are the cache keys of the standard programs; removeAddedPrograms spares
// exactly these.
const char* const GLProgram::SHADER_POSITION_TEXTURE_COLOR = "PositionTextureColor";
const char* const GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP = "PositionTextureColorNoMvp";
const char* const GLProgram::SHADER_POSITION_TEXTURE_ALPHA_TEST = "PositionTextureColorAlphaTest";
// The uniform names must match the declarations in the shader texts below, since lookup goes by
// text.
const char* const GLProgram::UNIFORM_P_MATRIX = "u_PMatrix";
const char* const GLProgram::UNIFORM_MVP_MATRIX = "u_MVPMatrix";
const char* const GLProgram::UNIFORM_SAMPLER = "u_texture";
const char* const GLProgram::UNIFORM_ALPHA_THRESHOLD = "u_alphaThreshold";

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

// Differs from the text above only in its matrix: positions are multiplied by u_PMatrix alone, so
// they must arrive with node transforms already applied.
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

// States no float precision; build() adds one before compiling.
const char* const GLProgram::POSITION_TEXTURE_COLOR_FRAG = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The test uses the product of vertex and texel alpha, and equality is discarded too: with a
// threshold of 0.4, vertex alpha 0.5 times texel alpha 0.6 gives 0.3 and the fragment is dropped.
const char* const GLProgram::POSITION_TEXTURE_ALPHA_TEST_FRAG = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 colour = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (colour.a <= u_alphaThreshold) discard;
    gl_FragColor = colour;
}
)";

namespace {

// GLSL ES fragment texts must state a float precision; texts written for the engine leave it out.
std::string withDefaultPrecision(const std::string& source) {
    // Each pass moves the insertion point past one leading #version or #extension line. For
    // "#version 100\nvoid main..." it ends at 13, just after the newline; without directives it
    // stays 0 and the precision line opens the text.
    size_t at = 0;  // after the directives that must come first
    while (true) {
        size_t start = source.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos ||
            (source.compare(start, 8, "#version") != 0 && source.compare(start, 10, "#extension") != 0))
            break;
        size_t end = source.find('\n', start);
        at = end == std::string::npos ? source.size() : end + 1;
    }
    return source.substr(0, at) + "precision mediump float;\n" + source.substr(at);
}

// GL's info log on one line, so that one failure is one log line.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\0')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// Returns the shader, which the caller must delete, or 0 with the reason in error. On success
// error is left untouched.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL may report a log length of 0; at least one zero byte keeps info.data() a valid, empty C
    // string.
    std::vector<char> info(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, info.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + oneLine(info.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    return eng::create<GLProgram>(vertexSource, fragmentSource);
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    return eng::create<GLProgram>(vertexFile, fragmentFile);
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) {
        logError("GLProgram: a shader text is missing");
        return false;
    }
    // The texts are stored before anything reads them, and old declarations are cleared so that a
    // second init does not mix two programs' uniforms.
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    uniforms_.clear();
    gl::collectUniformDeclarations(vertexSource_, uniforms_);
    gl::collectUniformDeclarations(fragmentSource_, uniforms_);
    // Without a ready GL the program still counts as initialised, only unlinked: use() then does
    // nothing and getUniformLocation falls back on uniforms_.
    return !gl::ready() || build();
}

bool GLProgram::build() {
    std::string error;
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_, error);
    // The fragment text is compiled only if the vertex text succeeded, so error keeps the first
    // failure.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, withDefaultPrecision(fragmentSource_), error) : 0;
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        // Attribute locations take effect at the next link, so they must be bound before
        // glLinkProgram. Fixed numbers let one vertex layout serve different programs.
        glBindAttribLocation(program_, ATTRIBUTE_POSITION, "a_position");
        glBindAttribLocation(program_, ATTRIBUTE_TEX_COORD, "a_texCoord");
        glBindAttribLocation(program_, ATTRIBUTE_COLOR, "a_color");
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        linked_ = ok == GL_TRUE;
        if (!linked_) {
            GLint length = 0;
            glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
            std::vector<char> info(static_cast<size_t>(std::max(length, 1)), '\0');
            glGetProgramInfoLog(program_, length, nullptr, info.data());
            error = "link: " + oneLine(info.data());
        }
    }
    // GL only marks an attached shader for deletion and frees it when the program goes, so this is
    // right after a good link as well as a failed one.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!linked_) logError("GLProgram: %s", error.c_str());
    // After a failed link program_ is still non-zero; the destructor deletes it, while linked_
    // keeps use() from selecting it.
    return linked_;
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(vertexFile) || !files->isFileExist(fragmentFile)) {
        logError("GLProgram: cannot find shader \"%s\" or \"%s\"", vertexFile.c_str(), fragmentFile.c_str());
        return false;
    }
    // The temporary strings live until the call returns, so the pointers stay valid throughout the
    // init.
    return initWithByteArrays(files->getStringFromFile(vertexFile).c_str(),
                              files->getStringFromFile(fragmentFile).c_str());
}

GLProgram::~GLProgram() {
    // A program that was never built has no GL object, and its destruction makes no GL call.
    if (!program_) return;
    // Queued triangles may still need this program, so they are drawn before it is deleted.
    gl::DrawBatch::get().flush();
    glDeleteProgram(program_);
}

void GLProgram::use() const {
    if (!linked_) return;
    // The flush must come before glUseProgram, or triangles queued earlier would be drawn with
    // this program.
    gl::DrawBatch::get().flush();
    gl::DrawBatch::get().invalidate();
    glUseProgram(program_);
}

GLint GLProgram::getUniformLocation(const std::string& name) const {
    // Without a linked program the name's position in uniforms_ stands in for a location: the
    // first entry gives 0, an undeclared name -1, as GL would answer for an unknown one.
    if (!linked_) {
        auto it = uniforms_.find(name);
        return it == uniforms_.end() ? -1 : static_cast<GLint>(std::distance(uniforms_.begin(), it));
    }
    auto it = locations_.find(name);
    // GL is asked once per name; a -1 is remembered too, so unknown names cost no further queries.
    if (it == locations_.end()) it = locations_.emplace(name, glGetUniformLocation(program_, name.c_str())).first;
    return it->second;
}

GLProgramState* GLProgramState::create(GLProgram* program) { return eng::create<GLProgramState>(program); }

// Makes a new state on every call, so values set on one are not shared with another user of the
// same program.
GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) { return create(program); }

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
    return program ? create(program) : nullptr;
}

bool GLProgramState::init(GLProgram* program) {
    if (!program) return false;
    // This reference is given back in the destructor, so the program outlives the state even if
    // the cache drops it.
    program->retain();
    program_ = program;
    return true;
}

GLProgramState::~GLProgramState() {
    // Flushed before the releases below, while the textures and the program are still held.
    gl::DrawBatch::get().flush();
    for (auto& [name, value] : values_)
        if (auto* texture = std::get_if<Texture2D*>(&value); texture && *texture) (*texture)->release();
    if (program_) program_->release();
}

// Takes over one reference to a texture value: it retains nothing itself, but releases the texture
// it replaces, as the destructor does for those left. A texture must therefore come in already
// retained, as setUniformTexture does.
void GLProgramState::set(const std::string& name, const UniformValue& value) {
    // Triangles already queued keep the values they were drawn with.
    gl::DrawBatch::get().flush();
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (auto* texture = std::get_if<Texture2D*>(&it->second); texture && *texture) (*texture)->release();
        it->second = value;
    } else {
        values_.emplace(name, value);
    }
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    // Retaining before set() matters when the same texture is set again: set() releases the old
    // value first, which could otherwise free the texture being stored.
    if (texture) texture->retain();
    set(name, texture);
}

const UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
    // Null means the program has no such uniform; a known uniform that was never set yields unset_
    // instead, so callers can tell the two apart.
    if (!hasUniform(name)) return nullptr;
    auto it = values_.find(name);
    return it == values_.end() ? &unset_ : &it->second;
}

GLProgramCache* GLProgramCache::getInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static GLProgramCache* cache = new GLProgramCache();
    return cache;
}

GLProgramCache::GLProgramCache() : programs_(std::make_unique<RetainedMap<GLProgram>>()) {
    // The alpha test program shares the vertex text without a model-view matrix; only its fragment
    // text differs from the second entry.
    const char* standard[][3] = {
        {GLProgram::SHADER_POSITION_TEXTURE_COLOR, GLProgram::POSITION_TEXTURE_COLOR_VERT,
         GLProgram::POSITION_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
         GLProgram::POSITION_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_POSITION_TEXTURE_ALPHA_TEST, GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
         GLProgram::POSITION_TEXTURE_ALPHA_TEST_FRAG},
    };
    for (auto& [name, vertex, fragment] : standard)
        addGLProgram(GLProgram::createWithByteArrays(vertex, fragment), name);
}

// Defined here because unique_ptr needs the complete RetainedMap type to delete it.
GLProgramCache::~GLProgramCache() = default;

void GLProgramCache::removeAddedPrograms() {
    // Keys are collected first, since erasing while walking the map could invalidate the loop.
    // Only the key counts: a program the game stored under a standard name stays.
    std::vector<std::string> added;
    for (const auto& [key, program] : programs_->all())
        if (key != GLProgram::SHADER_POSITION_TEXTURE_COLOR && key != GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP &&
            key != GLProgram::SHADER_POSITION_TEXTURE_ALPHA_TEST)
            added.push_back(key);
    for (const std::string& key : added) programs_->erase(key);
}

namespace {
// The game caches its programs again when it finds them absent, as after a lost GL context.
const RelaunchReset resetPrograms("shader-program cache", [] { GLProgramCache::getInstance()->removeAddedPrograms(); });
}  // namespace

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    // A null program, such as one that failed to build, is ignored and leaves an existing entry
    // under the key in place.
    if (program) programs_->set(key, program);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const { return programs_->get(key); }

void GLProgramCache::removeGLProgram(const std::string& key) { programs_->erase(key); }

}  // namespace eng
