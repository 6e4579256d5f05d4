#pragma once
// The GL enumerants the game passes for blend factors and texture parameters; values as in GL.
using GLenum = unsigned int;
using GLint = int;
using GLuint = unsigned int;

inline constexpr GLenum GL_ZERO = 0;
inline constexpr GLenum GL_ONE = 1;
inline constexpr GLenum GL_SRC_COLOR = 0x0300;
inline constexpr GLenum GL_ONE_MINUS_SRC_COLOR = 0x0301;
inline constexpr GLenum GL_SRC_ALPHA = 0x0302;
inline constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr GLenum GL_DST_ALPHA = 0x0304;
inline constexpr GLenum GL_ONE_MINUS_DST_ALPHA = 0x0305;
inline constexpr GLenum GL_DST_COLOR = 0x0306;
inline constexpr GLenum GL_ONE_MINUS_DST_COLOR = 0x0307;

inline constexpr GLenum GL_NEAREST = 0x2600;
inline constexpr GLenum GL_LINEAR = 0x2601;
inline constexpr GLenum GL_REPEAT = 0x2901;
inline constexpr GLenum GL_CLAMP_TO_EDGE = 0x812F;

inline constexpr GLenum GL_DEPTH24_STENCIL8 = 0x88F0;

// The same names inside the engine's namespace, for callers that qualify them.
namespace eng {
using ::GL_CLAMP_TO_EDGE;
using ::GL_DEPTH24_STENCIL8;
using ::GL_DST_ALPHA;
using ::GL_DST_COLOR;
using ::GL_LINEAR;
using ::GL_NEAREST;
using ::GL_ONE;
using ::GL_ONE_MINUS_DST_ALPHA;
using ::GL_ONE_MINUS_DST_COLOR;
using ::GL_ONE_MINUS_SRC_ALPHA;
using ::GL_ONE_MINUS_SRC_COLOR;
using ::GL_REPEAT;
using ::GL_SRC_ALPHA;
using ::GL_SRC_COLOR;
using ::GL_ZERO;
using ::GLenum;
using ::GLint;
using ::GLuint;
}  // namespace eng
