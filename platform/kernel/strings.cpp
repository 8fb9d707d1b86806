/*
 * Compares bytes with ASCII capitals lowered and returns the first difference: "B" against "a"
 * gives 98 - 97 = 1.
 */
#include "w32/kernel.h"

namespace w32 {

int _stricmp(const char* a, const char* b) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    for (;; ++a, ++b) {
        int ca = lower(static_cast<unsigned char>(*a));
        int cb = lower(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0) return ca - cb;
    }
}

} // namespace w32
