// Real table dialogs in tests: the headless backend's idle handler plays a
// list of steps (keys, checks, screenshots) one at a time, each once the
// dialog loops have handled what the previous step caused.
#pragma once

#include "backend/headless/headless_backend.h"
#include "gdi/picture.h"
#include "kernel/clock.h"
#include "user/input.h"
#include "user/message_queue.h"
#include "user/screen.h"

#include "shell/process.h"
#include "ui/bitmap_font.h"
#include "ui/dialog_table.h"
#include "ui/ui_fonts.h"

#include "w32.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace uitest {

// The four font sheets of the game's resources, bound once per process.
inline void BindGameFonts() {
    static bool bound = false;
    if (bound) return;
    bound = true;
    BindBitmapFonts(w32::LoadBitmapA(nullptr, "Font"), w32::LoadBitmapA(nullptr, "Font18g"),
                    w32::LoadBitmapA(nullptr, "Font24"), w32::LoadBitmapA(nullptr, "Font24g"));
}

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w32::plat::Clock::Get().UseVirtualTime(100000);
        auto backend = std::make_unique<w32::plat::HeadlessBackend>();
        backend->SetIdleHandler([this] { return RunNextStep(); });
        w32::plat::InstallBackend(std::move(backend));
        BindGameFonts();
        UiFonts.Create();
        InitDialogItemTables();
    }
    void TearDown() override {
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were not played";
        steps_.clear();
        if (main_) w32::DestroyWindow(main_);
        main_ = nullptr;
        hWndMain = nullptr;
        w32::plat::InstallBackend(std::make_unique<w32::plat::HeadlessBackend>());
        w32::MSG m;
        while (w32::plat::TakeMessage(&m))
            w32::DispatchMessageA(&m);
        w32::plat::Clock::Get().UseRealTime();
    }

    void Step(std::function<void()> s) { steps_.push_back(std::move(s)); }
    void Key(w32::UINT vk, unsigned char typed = 0) {
        Step([=] {
            w32::plat::QueueKey(vk, true, false, typed);
            w32::plat::QueueKey(vk, false, false, 0);
        });
    }
    // A left click in the middle of control `id` of the dialog that is up.
    void ClickControl(int id) {
        Step([id] {
            w32::RECT r{};
            w32::GetWindowRect(w32::GetDlgItem(Top(), id), &r);
            const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
            w32::plat::QueueMouseMove(x, y);
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, true);
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, false);
        });
    }
    // Writes the screen as BUILD/tests/ui/shots/NAME.png.
    void Shot(const std::string& name) {
        Step([name] {
            std::filesystem::create_directories("shots");
            w32::plat::WritePng("shots/" + name + ".png", w32::plat::ComposeScreen());
        });
    }
    // An 800x600 main window in the game's manner, made hWndMain, for dialogs
    // to be owned by and shown over; destroyed at the end of the test.
    w32::HWND MakeMainWindow() {
        w32::WNDCLASSA wc{};
        wc.lpfnWndProc = w32::DefWindowProcA;
        wc.hbrBackground = static_cast<w32::HBRUSH>(w32::GetStockObject(w32::DKGRAY_BRUSH));
        wc.lpszClassName = "UiTestMain";
        w32::RegisterClassA(&wc); // a second registration fails harmlessly
        main_ = w32::CreateWindowExA(0, "UiTestMain", "Orlemarch II", w32::WS_POPUP, 0, 0, 800, 600,
                                     nullptr, nullptr, nullptr, nullptr);
        w32::ShowWindow(main_, w32::SW_SHOWNORMAL);
        w32::UpdateWindow(main_);
        hWndMain = main_;
        return main_;
    }
    // The dialog that is up now.
    static w32::HWND Top() { return w32::GetActiveWindow(); }

  private:
    bool RunNextStep() {
        if (steps_.empty()) {
            ADD_FAILURE() << "a dialog still runs after the last step";
            w32::HWND top = Top();
            if (top) w32::EndDialog(top, -99);
            return true;
        }
        auto s = std::move(steps_.front());
        steps_.pop_front();
        s();
        return true;
    }
    std::deque<std::function<void()>> steps_;
    w32::HWND main_ = nullptr;
};

} // namespace uitest
