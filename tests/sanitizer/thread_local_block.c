/* thread_local_block.c: a library loaded after start-up, whose small
 * thread-local block (given out on first use by __tls_get_addr, from the
 * heap) holds the only pointer to a heap allocation. */
#include <stdint.h>
#include <stdlib.h>

static __thread char block[40];
static __thread void* held;

uintptr_t use_thread_local_block(void);

/* Fills the block; its start in memory. */
uintptr_t use_thread_local_block(void) {
    block[0] = 1;
    held = malloc(64);
    uintptr_t a = (uintptr_t)block, b = (uintptr_t)&held;
    return a < b ? a : b;
}
