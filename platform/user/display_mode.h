// Whether the game asked for full screen (for tests; the backend shows it).
#pragma once

namespace w32::plat {
bool IsFullScreen();
} // namespace w32::plat
