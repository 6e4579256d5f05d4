/*
 * Gathers triangles into one vertex array for as long as their DrawRun stays equal, then draws
 * them with a single glDrawArrays. The path is add, then flush, which binds the target, sets the
 * program's uniforms and points GL at the array. bound_ remembers which target GL is bound to, so
 * code that binds another frame buffer itself must call invalidate, or the next draw lands in the
 * wrong place. Programs, states and textures are held by pointer or name and used at flush, so
 * they must outlive the triangles waiting on them.
 */
#include "render/detail/DrawBatch.h"

#include <cstddef>
#include <variant>

#include "render/GLProgram.h"
#include "render/detail/RenderContext.h"
#include "render/Texture2D.h"
#include "render/detail/GLContext.h"

namespace eng::gl {
namespace {

// Target pixels to clip space.
void pixelsToClip(int width, int height, float out[16]) {
    // Column-major, as GL reads it: scale on the diagonal, offset in the last column. With a width
    // of 200, x = 50 gives 50 * 0.01 - 1 = -0.5, and x = 200 gives 1.
    for (int i = 0; i < 16; ++i) out[i] = 0;
    out[0] = 2.0f / width;
    out[5] = 2.0f / height;
    out[10] = 1;
    out[12] = -1;
    out[13] = -1;
    out[15] = 1;
}

// Visitor for one uniform value, picking the GL call by the value's type. nextUnit is a reference
// into useProgram, so each texture visited takes the following unit: two textures land on units 1
// and 2.
struct UniformSetter {
    GLint location;
    int& nextUnit;
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(const Vec2& value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Vec3& value) const { glUniform3f(location, value.x, value.y, value.z); }
    void operator()(const Vec4& value) const { glUniform4f(location, value.x, value.y, value.z, value.w); }
    void operator()(Texture2D* texture) const {
        const int unit = nextUnit++;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->getName() : 0);
        glUniform1i(location, unit);
    }
};

}  // namespace

DrawBatch& DrawBatch::get() {
    static DrawBatch* batch = new DrawBatch();
    return *batch;
}

void DrawBatch::add(const DrawRun& run, const Vertex* vertices, size_t count) {
    if (count == 0 || !run.target || !run.program) return;
    // The run's state is compared by address and its values are read at flush, so changing a value
    // while triangles wait also changes those triangles. Flush before such a change.
    if (!vertices_.empty() && !(run == run_)) flush();
    run_ = run;
    vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void DrawBatch::forget(RenderContext* target) {
    if (run_.target == target) flush();
    // Cleared after the flush, which may have just bound this target. A later target at the same
    // address would otherwise look bound already and skip its own binding.
    if (bound_ == target) bound_ = nullptr;
    if (run_.target == target) run_.target = nullptr;
}

GLuint DrawBatch::whiteTexture() {
    if (!white_ && ready()) {
        const unsigned char white[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // GL's default minifying filter expects mipmaps, and a texture without them would sample
        // as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

void DrawBatch::bindTarget(RenderContext* target) {
    if (bound_ == target) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target->getFrameBufferName());
    glViewport(0, 0, target->getWidth(), target->getHeight());
    target->applyStencilState();
    bound_ = target;
}

void DrawBatch::useProgram(const DrawRun& run) {
    const GLProgram* program = run.program;
    glUseProgram(program->getProgram());
    float matrix[16];
    pixelsToClip(run.target->getWidth(), run.target->getHeight(), matrix);
    // Set at every flush because uniforms belong to the program, which targets of different sizes
    // may share. A uniform the program lacks has location -1 and is skipped.
    for (const char* name : {GLProgram::UNIFORM_P_MATRIX, GLProgram::UNIFORM_MVP_MATRIX}) {
        const GLint location = program->getUniformLocation(name);
        if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, matrix);
    }
    const GLint sampler = program->getUniformLocation(GLProgram::UNIFORM_SAMPLER);
    if (sampler >= 0) glUniform1i(sampler, 0);
    const GLint threshold = program->getUniformLocation(GLProgram::UNIFORM_ALPHA_THRESHOLD);
    if (threshold >= 0) glUniform1f(threshold, run.alphaThreshold);
    if (run.state) {
        int nextUnit = 1;  // unit 0 holds the drawn picture
        for (const auto& [name, value] : run.state->getValues()) {
            const GLint location = program->getUniformLocation(name);
            if (location >= 0) std::visit(UniformSetter{location, nextUnit}, value);
        }
        glActiveTexture(GL_TEXTURE0);
    }
}

void DrawBatch::flush() {
    if (vertices_.empty()) return;
    // Without a target or context the triangles are dropped, so the array does not grow forever.
    if (!run_.target || !ready()) {
        vertices_.clear();
        return;
    }
    bindTarget(run_.target);
    useProgram(run_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, run_.texture);
    glEnable(GL_BLEND);
    glBlendFunc(run_.blend.src, run_.blend.dst);
    const GLsizei stride = sizeof(Vertex);
    const char* base = reinterpret_cast<const char*>(vertices_.data());
    // With no buffer bound, the attribute pointers are plain memory addresses. glDrawArrays reads
    // that memory before it returns, so the array can be cleared right after.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(GLProgram::ATTRIBUTE_POSITION);
    glVertexAttribPointer(GLProgram::ATTRIBUTE_POSITION, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
    glEnableVertexAttribArray(GLProgram::ATTRIBUTE_TEX_COORD);
    glVertexAttribPointer(GLProgram::ATTRIBUTE_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
    glEnableVertexAttribArray(GLProgram::ATTRIBUTE_COLOR);
    // Normalised, so a colour byte of 51 reaches the shader as 0.2.
    glVertexAttribPointer(GLProgram::ATTRIBUTE_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, r));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace eng::gl
