/* sanitizer_defaults.c: linked into every program of a sanitizer build, so
 * that however a program is started its leak check holds.
 *
 * The runtime's __tls_get_addr hook records the bounds of each thread's
 * dynamic thread-local blocks (those of libraries loaded later, such as the
 * LLVM that Mesa's driver brings) for the leak check to scan. Lacking a
 * better way, it guesses them: a block that begins 16 bytes past a page
 * boundary is taken for an old glibc's, whose size and start sit in the 16
 * bytes before it. On this glibc the block is an ordinary heap chunk, and
 * the 16 bytes before a chunk at a page's start are the allocator's own
 * header; the leak check's tracer then scans a made-up range and dies of
 * signal 11. Where the block lands depends on every allocation before it
 * (the length of a path given on the command line moves it).
 *
 * Without the hook nothing is lost: the blocks are heap chunks that the
 * thread's table of blocks points to, so the leak check reaches them and
 * what they point to like any other reachable memory. Options given in
 * ASAN_OPTIONS still come after these. */

const char* __asan_default_options(void);

const char* __asan_default_options(void) { return "intercept_tls_get_addr=0"; }
