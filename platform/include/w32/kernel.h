// Files, memory, time and process services of the platform interface.
#pragma once

#include "w32/base.h"

namespace w32 {

// Case-insensitive comparison of two C strings (ASCII letters only), with the
// sign of the first difference as its result.
int _stricmp(const char* a, const char* b);

} // namespace w32
