/*
 * Turns the player's answer into the handler's result: AllocMem either tries again or never gets
 * control back.
 */
#include "shell/out_of_memory_box.h"

#include "shell/process.h"

#include "w32/controls.h"
#include "w32/user.h"

#include <cstdlib>

const char* const kOutOfMemoryText = "There is not enough memory to play this game.";
const char* const kOutOfMemoryCaption = "Error";

int OutOfMemoryBox(std::size_t) {
    if (w32::MessageBoxA(hWndMain, kOutOfMemoryText, kOutOfMemoryCaption, w32::MB_RETRYCANCEL) ==
        w32::IDRETRY)
        return 1;
    std::exit(-1);
}
