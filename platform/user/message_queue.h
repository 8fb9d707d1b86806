// The queue of the window thread, for the layer's own loops.
#pragma once

#include "user/input.h"

namespace w32::plat {

void QueueRawInput(const RawInput& in);
// Takes the next message as GetMessageA would, without waiting; false when
// there is none. A WM_QUIT is returned like any other message.
bool TakeMessage(MSG* msg);
// Presents, pumps the backend and waits until there may be a message.
void WaitForMessage();
bool QuitPending();
// The code PostQuitMessage gave (0 before any).
int QuitExitCode();

} // namespace w32::plat
