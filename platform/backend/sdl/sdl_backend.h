// The real screen: one full-screen SDL window on the desktop's own mode,
// showing the 800x600 screen scaled with its aspect kept (letterboxed), with
// mouse positions mapped back to 800x600. Only the game executable links it.
#pragma once

namespace w32::plat {

// Opens the window and makes it the backend. A missing display ends the
// program with a message that says so.
void InstallSdlBackend();

} // namespace w32::plat
