/* keep_libraries_loaded.c: preloaded into the program in sanitizer runs, so
 * that no shared library is unloaded before the leak check at exit: Mesa
 * unloads its driver then, and the driver's allocations would be reported
 * from a module that no suppression can name. */

int dlclose(void* handle) {
    (void)handle;
    return 0;
}
