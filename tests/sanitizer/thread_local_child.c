/* thread_local_child.c: takes COUNT heap chunks of the size of a library's
 * thread-local block, then loads the library and uses its block, which thus
 * lands COUNT chunks further on. Writes "block at 0x..." to standard error
 * and ends with status 0, then the leak check. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MOST 64

static void* taken[MOST];

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    int count = atoi(argv[2]);
    for (int i = 0; i < count && i < MOST; ++i) taken[i] = malloc(48);
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    void* symbol = dlsym(library, "use_thread_local_block");
    if (!symbol) return 2;
    uintptr_t (*use)(void);
    memcpy(&use, &symbol, sizeof use);  // POSIX's way from a symbol to a function
    fprintf(stderr, "block at 0x%lx\n", (unsigned long)use());
    return 0;
}
