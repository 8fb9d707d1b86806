// Running real modal dialogs in tests: the headless backend's idle handler
// plays a list of steps (mouse and key input, checks, calls) one at a time,
// each once the dialog loops have dispatched everything the previous one
// caused.
#pragma once

#include "controls_template_writer.h"
#include "user_test_util.h"

#include "backend/headless/headless_backend.h"
#include "user/input.h"
#include "user/screen.h"
#include "w32/controls.h"
#include "w32/kernel.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace controls_test {

using DialogHandler = std::function<w32::INT_PTR(w32::HWND, w32::UINT, w32::WPARAM, w32::LPARAM)>;

// Dialog procedures of the tests: each dialog gets the handler that was
// pending when it was created.
inline DialogHandler& PendingHandler() {
    static DialogHandler h;
    return h;
}
inline std::map<w32::HWND, DialogHandler>& BoundHandlers() {
    static std::map<w32::HWND, DialogHandler> m;
    return m;
}
inline w32::INT_PTR TestDialogProc(w32::HWND h, w32::UINT msg, w32::WPARAM wp, w32::LPARAM lp) {
    auto it = BoundHandlers().find(h);
    if (it == BoundHandlers().end()) it = BoundHandlers().emplace(h, PendingHandler()).first;
    DialogHandler handler = it->second;
    return handler ? handler(h, msg, wp, lp) : 0;
}

// A handler that ends the dialog with the id of any command, and records
// every WM_COMMAND it gets.
struct CommandLog {
    std::vector<w32::WPARAM> commands;
    std::vector<w32::LPARAM> sources;
};

class DialogTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        auto backend = std::make_unique<w32::plat::HeadlessBackend>();
        backend->SetIdleHandler([this] { return RunNextStep(); });
        w32::plat::InstallBackend(std::move(backend));
        BoundHandlers().clear();
    }
    void TearDown() override {
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were not played";
        steps_.clear();
        w32::plat::InstallBackend(std::make_unique<w32::plat::HeadlessBackend>());
        BoundHandlers().clear();
        UserTest::TearDown();
    }

    // Runs a dialog from the template with `handler` as its procedure.
    w32::INT_PTR Run(TemplateWriter& t, w32::HWND owner, DialogHandler handler,
                     w32::LPARAM param = 0) {
        PendingHandler() = std::move(handler);
        return w32::DialogBoxIndirectParamA(nullptr, t.Template(), owner, TestDialogProc, param);
    }

    void Step(std::function<void()> s) { steps_.push_back(std::move(s)); }
    // Lets `ms` of virtual time pass with the loops running (timers firing).
    void Wait(unsigned ms) {
        Step([this, ms] { waitUntil_ = w32::GetTickCount() + ms; });
    }
    void Click(int x, int y) {
        Step([x, y] {
            w32::plat::QueueMouseMove(x, y);
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, true);
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, false);
        });
    }
    // Clicks the middle of control `id` of the topmost dialog.
    void ClickControl(int id) {
        Step([id] {
            w32::RECT r = ControlRect(id);
            int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
            w32::plat::QueueMouseMove(x, y);
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, true);
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, false);
        });
    }
    void Key(w32::UINT vk, unsigned char typed = 0, bool alt = false) {
        Step([=] {
            w32::plat::QueueKey(vk, true, alt, typed);
            w32::plat::QueueKey(vk, false, alt, 0);
        });
    }
    void Type(const std::string& text) {
        for (char c : text) {
            unsigned char u = static_cast<unsigned char>(c);
            w32::UINT vk = (c >= 'a' && c <= 'z') ? w32::UINT(c - 32) : w32::UINT(u);
            Key(vk, u);
        }
    }

    // The dialog that is up now (the active window).
    static w32::HWND Top() { return w32::GetActiveWindow(); }
    static w32::RECT ControlRect(int id) {
        w32::RECT r{};
        w32::GetWindowRect(w32::GetDlgItem(Top(), id), &r);
        return r;
    }

  private:
    bool RunNextStep() {
        if (waitUntil_ && w32::GetTickCount() < waitUntil_) return false;
        waitUntil_ = 0;
        if (steps_.empty()) {
            ADD_FAILURE() << "the dialog still runs after the last step; closing everything";
            for (w32::HWND h : made_)
                w32::DestroyWindow(h);
            w32::PostQuitMessage(0);
            return true;
        }
        auto s = std::move(steps_.front());
        steps_.pop_front();
        s();
        return true;
    }
    std::deque<std::function<void()>> steps_;
    w32::DWORD waitUntil_ = 0;
};

} // namespace controls_test
