#pragma once
// Collects triangles that share a target, texture, program and blend function, and hands each run
// to GL in one draw when the next triangle differs or someone needs the pixels. Drawing order stays
// the order of the calls.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/BlendFunc.h"
#include "render/GLConstants.h"

namespace eng {
class GLProgram;
class GLProgramState;
class RenderContext;
}  // namespace eng

namespace eng::gl {

// Position in the target's pixels (GL window coordinates), texture coordinate with v from the
// picture's top row, premultiplied colour.
struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

struct DrawRun {
    RenderContext* target = nullptr;
    GLuint texture = 0;
    const GLProgram* program = nullptr;     // linked; the standard program when none is given
    const GLProgramState* state = nullptr;  // uniform values, may be null
    float alphaThreshold = -1;              // the stencil program's threshold
    BlendFunc blend;
    bool operator==(const DrawRun&) const = default;
};

class DrawBatch {
public:
    static DrawBatch& get();  // made on first use, never freed

    void add(const DrawRun& run, const Vertex* vertices, size_t count);  // count: a multiple of 3
    void flush();
    // GL's binding or masks changed outside the batch: bind and set them again before the next draw.
    void invalidate() { bound_ = nullptr; }
    // A target going away: its pending triangles are drawn first.
    void forget(RenderContext* target);
    GLuint whiteTexture();  // 1 x 1 opaque white, for untextured shapes

private:
    DrawBatch() = default;
    void bindTarget(RenderContext* target);
    void useProgram(const DrawRun& run);

    DrawRun run_;
    std::vector<Vertex> vertices_;
    RenderContext* bound_ = nullptr;
    GLuint white_ = 0;
};

}  // namespace eng::gl
