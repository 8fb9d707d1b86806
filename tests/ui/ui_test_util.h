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
        w32::plat::InstallBackend(std::make_unique<w32::plat::HeadlessBackend>());
        w32::MSG m;
        while (w32::plat::TakeMessage(&m)) w32::DispatchMessageA(&m);
        w32::plat::Clock::Get().UseRealTime();
    }

    void Step(std::function<void()> s) { steps_.push_back(std::move(s)); }
    void Key(w32::UINT vk, unsigned char typed = 0) {
        Step([=] {
            w32::plat::QueueKey(vk, true, false, typed);
            w32::plat::QueueKey(vk, false, false, 0);
        });
    }
    // Writes the screen as BUILD/tests/ui/shots/NAME.png.
    void Shot(const std::string& name) {
        Step([name] {
            std::filesystem::create_directories("shots");
            w32::plat::WritePng("shots/" + name + ".png", w32::plat::ComposeScreen());
        });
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
};

// The pixel of the composed screen at (x, y), 0x00RRGGBB.
inline std::uint32_t ScreenPixel(int x, int y) {
    return w32::plat::ComposeScreen().Row(y)[x];
}

} // namespace uitest
