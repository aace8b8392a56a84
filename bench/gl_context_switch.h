// gl_context_switch.h: puts back a GL context after another library (SFML)
// made its own current, for benchmarks that run two libraries in one process.
// Apart from the benchmarks that use it, since Xlib's names (Font, None)
// clash with the framework's and SFML's.
#pragma once

// Remembers the context current now (with its display and drawable).
void remember_current_context();
// Makes the remembered context current again.
void make_remembered_context_current();
