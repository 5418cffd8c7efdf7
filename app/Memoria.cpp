#include "app/Memoria.h"

#include <cstdlib> // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void RestituisciImmaginiGrandi() {
#if defined(__GLIBC__)
    // A fixed threshold, glibc's own starting value: every block from 128 KiB up is mapped
    // on its own and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
