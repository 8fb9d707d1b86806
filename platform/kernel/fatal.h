// The layer's way to fail loudly: a call the game makes that the layer does
// not support, or a state it cannot go on from, ends the program with a
// message naming it instead of pretending to work.
#pragma once

namespace w32::plat {

[[noreturn]] void Fatal(const char* what);

} // namespace w32::plat
