#pragma once
// The GL entry points. On the desktop epoxy resolves them at run time for a GL 3.3 core or a
// GL ES 3.0 context; in the browser WebGL 2 is GL ES 3.0 and its header declares them directly.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>

// Desktop extensions the renderer may ask for; WebGL 2 has none of them, so their paths never
// run there and only need to compile.
inline bool epoxy_has_gl_extension(const char*) {
    return false;
}
#ifndef GL_FRAGMENT_SHADER_INVOCATIONS_ARB
#define GL_FRAGMENT_SHADER_INVOCATIONS_ARB 0x82F4
#endif
inline void glGetQueryObjectui64v(GLuint, GLenum, GLuint64* value) {
    *value = 0;
}
#else
#include <epoxy/gl.h>
#endif
