// A window class that records every message it gets, a virtual clock, and a
// loop that dispatches everything queued without waiting.
#pragma once

#include "kernel/clock.h"
#include "user/message_queue.h"
#include "w32/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace usertest {

struct Logged {
    w32::HWND hwnd;
    w32::UINT msg;
    w32::WPARAM wParam;
    w32::LPARAM lParam;
};

inline std::vector<Logged>& Log() {
    static std::vector<Logged> log;
    return log;
}

// Per-window handlers that replace the default one for a message.
using Handler = std::function<w32::LRESULT(w32::HWND, w32::WPARAM, w32::LPARAM)>;
inline std::map<std::pair<w32::HWND, w32::UINT>, Handler>& Handlers() {
    static std::map<std::pair<w32::HWND, w32::UINT>, Handler> handlers;
    return handlers;
}

inline w32::LRESULT RecordingProc(w32::HWND h, w32::UINT msg, w32::WPARAM wp, w32::LPARAM lp) {
    Log().push_back(Logged{h, msg, wp, lp});
    auto it = Handlers().find({h, msg});
    if (it != Handlers().end()) return it->second(h, wp, lp);
    return w32::DefWindowProcA(h, msg, wp, lp);
}

// "Rec" (no brush, no cursor) and "RecArrow" (arrow cursor) are registered once.
inline void RegisterRecordingClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    w32::WNDCLASSA wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "Rec";
    w32::RegisterClassA(&wc);
    wc.lpszClassName = "RecArrow";
    wc.hCursor = w32::LoadCursorA(nullptr, w32::IDC_ARROW);
    w32::RegisterClassA(&wc);
}

// Messages of one kind that reached `h` since the log was cleared.
inline int Count(w32::HWND h, w32::UINT msg) {
    int n = 0;
    for (const auto& l : Log())
        if (l.hwnd == h && l.msg == msg) ++n;
    return n;
}

// The sequence of the given messages, in order, as "hwnd-index:MSG" pairs is
// hard to read; tests compare message numbers of one window instead.
inline std::vector<w32::UINT> MessagesOf(w32::HWND h, std::vector<w32::UINT> only) {
    std::vector<w32::UINT> out;
    for (const auto& l : Log())
        if (l.hwnd == h)
            for (auto m : only)
                if (l.msg == m) out.push_back(m);
    return out;
}

// Dispatches every message available now (no waiting); returns them.
inline std::vector<w32::MSG> Drain() {
    std::vector<w32::MSG> got;
    w32::MSG m;
    while (w32::plat::TakeMessage(&m)) {
        got.push_back(m);
        if (m.message == w32::WM_QUIT) break;
        w32::TranslateMessage(&m);
        w32::DispatchMessageA(&m);
    }
    return got;
}

class UserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w32::plat::Clock::Get().UseVirtualTime(100000);
        RegisterRecordingClasses();
        // No button left held by an earlier test of the same program.
        w32::plat::QueueMouseButton(0, 0, w32::plat::MouseButton::Left, false);
        w32::plat::QueueMouseButton(0, 0, w32::plat::MouseButton::Right, false);
        Drain();
        Log().clear();
        Handlers().clear();
    }
    void TearDown() override {
        for (auto h : made_)
            w32::DestroyWindow(h);
        Drain();
        Handlers().clear();
        Log().clear();
        w32::plat::Clock::Get().UseRealTime();
    }
    w32::HWND Make(const char* cls, w32::DWORD style, int x, int y, int w, int h,
                   w32::HWND parent = nullptr, int id = 0, const char* text = "") {
        w32::HWND hwnd =
            w32::CreateWindowExA(0, cls, text, style, x, y, w, h, parent,
                                 reinterpret_cast<w32::HMENU>(std::intptr_t(id)), nullptr, nullptr);
        made_.push_back(hwnd);
        return hwnd;
    }
    w32::HWND MakeMain() { return Make("Rec", w32::WS_POPUP, 0, 0, 800, 600, nullptr, 0, "Main"); }
    std::vector<w32::HWND> made_;
};

} // namespace usertest
