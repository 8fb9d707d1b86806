/*
 * Supplies one constant, non-null instance handle, the same on each call.
 */
#include "kernel/process.h"

namespace w32::plat {

HINSTANCE ProcessInstance() {
    return reinterpret_cast<HINSTANCE>(std::uintptr_t(0x00400000));
}

} // namespace w32::plat
