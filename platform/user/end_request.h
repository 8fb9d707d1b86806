// The system's request to end the program: SIGTERM (kill, a service manager),
// SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal or the desktop
// session going away). The program ends as its own Quit ends it, from any
// screen and without a question: its main windows are destroyed, and their
// WM_DESTROY runs the program's shutdown.
#pragma once

namespace w32::plat {

// Installs the handlers of the three signals. Should the program not end,
// the same signal again ends it the hard way.
void EndOnSystemRequest();
// What the handlers do: notes the request (safe in a signal handler).
void RequestEnd();
// The message loop's part, before it takes a message: once a request is
// noted, destroys every top-level window that no other owns (their popups go
// first) and posts the quit message unless the program did. A loop that runs
// inside a window procedure (a dialog's: the code around it cannot go on
// without its windows) ends the process there, with the quit message's code.
void ServeEndRequest();

} // namespace w32::plat
