#pragma once
// The GL names the game passes for blend factors and texture parameters: OpenGL ES 2's own header.
#include <GLES2/gl2.h>

#ifndef GL_DEPTH24_STENCIL8
#define GL_DEPTH24_STENCIL8 0x88F0  // ES 3's name for the packed depth-stencil format of OES_packed_depth_stencil
#endif

namespace eng {
using ::GLenum;
using ::GLint;
using ::GLuint;
}  // namespace eng
