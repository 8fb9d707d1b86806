// The one place where the game's libraries are joined. The lower libraries
// (ui/, data/, sheets/, battle/, frontend/) call upward only through hooks;
// InstallGameSeams sets every hook whose owner is built, once, when the
// program starts and before the main window exists.
#pragma once

#include <span>

void InstallGameSeams();

// The hooks that stay empty because what fills them is not built yet. Each
// says so once in the log when it is asked for (shell/missing_hook.h).
std::span<const char* const> PendingSeams();
