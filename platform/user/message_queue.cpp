// Posting, sending, getting, translating and dispatching messages.
#include "user/message_queue.h"

#include "backend/backend.h"
#include "kernel/clock.h"
#include "kernel/fatal.h"
#include "kernel/named_mutex.h"
#include "user/end_request.h"
#include "user/internal.h"
#include "w32/kernel.h"

#include <deque>

namespace w32::plat {
namespace {

// `raw` tells which member counts: `in` for backend input still to be routed, `msg` for a finished
// message.
struct QueueItem {
    bool raw;
    MSG msg;
    RawInput in;
};

struct QueueState {
    std::deque<QueueItem> items;
    bool quitPending = false;
    int exitCode = 0;
};

QueueState& Q() {
    static auto* q = new QueueState();
    return *q;
}

// Time and mouse position are those of the moment the message is taken, not of when it was queued.
void Stamp(MSG* msg) {
    msg->time = GetTickCount();
    msg->pt = LastMousePosition();
}

} // namespace

std::uint64_t MessageTime() {
    return Clock::Get().Now();
}

void QueueRawInput(const RawInput& in) {
    auto& items = Q().items;
    // Only the newest item is replaced, so a move, a press and another move stay three items in
    // that order.
    if (in.kind == RawInput::Kind::MouseMove && !items.empty() && items.back().raw &&
        items.back().in.kind == RawInput::Kind::MouseMove) {
        items.back().in = in; // mouse moves coalesce
        return;
    }
    items.push_back(QueueItem{true, MSG{}, in});
}

bool QuitPending() {
    return Q().quitPending;
}

int QuitExitCode() {
    return Q().exitCode;
}

bool TakeMessage(MSG* msg) {
    auto& q = Q();
    while (!q.items.empty()) {
        // The item is copied and removed before routing, because routing can run window procedures
        // that queue more items.
        QueueItem item = q.items.front();
        q.items.pop_front();
        if (item.raw) {
            if (!RouteInput(item.in, msg)) continue;
        } else {
            // A message whose window died after posting is dropped; one posted without a window is
            // kept.
            if (item.msg.hwnd && !FindWindowOf(item.msg.hwnd)) continue;
            *msg = item.msg;
        }
        Stamp(msg);
        return true;
    }
    // Quit comes only once the queue is empty, then painting, then timers. Clearing the flag
    // delivers WM_QUIT once per request, while the exit code stays readable through QuitExitCode.
    if (q.quitPending) {
        q.quitPending = false;
        *msg = MSG{nullptr, WM_QUIT, WPARAM(q.exitCode), 0, 0, {}};
        Stamp(msg);
        return true;
    }
    // Taking this message does not clear the update region. The window is found again on each call
    // until BeginPaint or ValidateRect clears it, and timers wait meanwhile.
    if (Window* w = NextWindowToPaint()) {
        *msg = MSG{w->handle, WM_PAINT, 0, 0, 0, {}};
        Stamp(msg);
        return true;
    }
    if (TakeDueTimer(msg)) {
        Stamp(msg);
        return true;
    }
    return false;
}

void WaitForMessage() {
    ServeInstanceRequests();
    PresentIfDirty();
    Backend& backend = CurrentBackend();
    backend.PumpEvents();
    // Pumping may have queued input, and waiting now would delay it until another event or the
    // next timer.
    if (!Q().items.empty()) return;
    backend.WaitForEvents(NextTimerDue());
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !FindWindowOf(hwnd)) return FALSE;
    Q().items.push_back(QueueItem{false, MSG{hwnd, msg, wParam, lParam, 0, {}}, {}});
    return TRUE;
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Send(FindWindowOf(hwnd), msg, wParam, lParam);
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    if (hwnd || first || last)
        Fatal("GetMessageA with a window or message filter is not supported");
    if (!msg) return FALSE;
    // The end request is served before every attempt, including the first, and again after each
    // wait.
    for (ServeEndRequest(); !TakeMessage(msg); ServeEndRequest())
        WaitForMessage();
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    auto typed = static_cast<unsigned char>((msg->lParam >> 16) & 0xFF);
    if (!typed) return FALSE;
    UINT charMsg = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // The character goes to the front so that it follows its own key message, ahead of keys
    // already waiting in the queue.
    Q().items.push_front(QueueItem{false, MSG{msg->hwnd, charMsg, typed, msg->lParam, 0, {}}, {}});
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    return Send(FindWindowOf(msg->hwnd), msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
    // A second call before WM_QUIT is taken only replaces the exit code; it does not queue a
    // second quit.
    Q().quitPending = true;
    Q().exitCode = exitCode;
}

} // namespace w32
