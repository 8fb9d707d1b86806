/*
 * Turns a termination signal into an orderly end of the program. The signal handler only sets a
 * flag, and ServeEndRequest does the real work later, in ordinary code where windows can be
 * destroyed.
 */
#include "user/end_request.h"

#include "user/internal.h"
#include "user/message_queue.h"

#include <csignal>
#include <cstdlib>
#include <vector>

namespace w32::plat {
namespace {

volatile std::sig_atomic_t g_requested = 0;
// Destroying a window runs its procedure, which may run a message loop and come back here; this
// flag stops the nested call.
bool g_serving = false;

void OnSignal(int) {
    RequestEnd();
}

} // namespace

void EndOnSystemRequest() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &sa, nullptr);
}

void RequestEnd() {
    g_requested = 1;
}

void ServeEndRequest() {
    if (!g_requested || g_serving) return;
    g_requested = 0;
    g_serving = true;
    // Handles are collected first because destroying a window can change the list being walked.
    std::vector<HWND> mains;
    for (Window* w : TopLevelWindows())
        if (!w->owner && w->alive && !w->dying) mains.push_back(w->handle);
    for (HWND h : mains)
        DestroyWindow(h);
    if (!QuitPending()) PostQuitMessage(0);
    g_serving = false;
    if (ProcedureDepth() > 0) std::exit(QuitExitCode());
}

} // namespace w32::plat
