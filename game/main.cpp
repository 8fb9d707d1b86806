// The game executable: the real screen, the system's requests to end the
// program, then the game's own entry point.
#include "backend/sdl/sdl_backend.h"
#include "kernel/process.h"
#include "game/win_main.h"
#include "user/end_request.h"

#include <string>

int main(int argc, char** argv) {
    std::string cmdLine;
    for (int i = 1; i < argc; ++i)
        cmdLine += (i > 1 ? " " : "") + std::string(argv[i]);
    w32::plat::InstallSdlBackend();
    w32::plat::EndOnSystemRequest();
    return WinMain(w32::plat::ProcessInstance(), nullptr, cmdLine.data(), w32::SW_SHOWNORMAL);
}
