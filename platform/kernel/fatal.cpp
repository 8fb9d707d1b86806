/*
 * Prints the reason to stderr and aborts, flushing first because abort may not.
 */
#include "kernel/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace w32::plat {

void Fatal(const char* what) {
    std::fprintf(stderr, "orlemarch2 platform layer: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

} // namespace w32::plat
