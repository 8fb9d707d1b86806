// The program's own instance handle, what the entry point passes to WinMain
// and resources are looked up with.
#pragma once

#include "w32/base.h"

namespace w32::plat {

HINSTANCE ProcessInstance();

} // namespace w32::plat
