// The browser build's GL: WebGL 2 through emscripten's OpenGL ES 3.0
// headers, where the desktop loads its functions through libepoxy. The
// renderer keeps to what both offer; this header gives it the one libepoxy
// call it makes to tell them apart.
#pragma once

#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() { return false; }
