#pragma once
// The GL entry points. On the desktop epoxy resolves them at run time for a GL 3.3 core or a
// GL ES 3.0 context; in the browser WebGL 2 is GL ES 3.0 and its header declares them directly.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
