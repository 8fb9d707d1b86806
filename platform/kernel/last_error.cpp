/*
 * Keeps one error code per thread, so threads cannot overwrite each other's.
 */
#include "w32/kernel.h"

namespace w32 {
namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
} // namespace

DWORD GetLastError() {
    return lastError;
}
void SetLastError(DWORD code) {
    lastError = code;
}

} // namespace w32
