// Drawing tests of the battle object: the headless backend on a virtual
// clock, the game's picture sheets bound, a local battle object, and helpers
// that read pixels back from device contexts and write screenshots.
#pragma once

#include "backend/headless/headless_backend.h"
#include "gdi/picture.h"
#include "kernel/clock.h"
#include "user/message_queue.h"
#include "user/screen.h"

#include "battle/screen/battle.h"
#include "data/game_flags.h"
#include "shell/startup_bitmaps.h"
#include "support/quest_battle.h"

#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace battletest {

using questbattle::BindGameSheets;

inline w32::HBITMAP TileSheet() {
    BindGameSheets();
    return StartupBitmaps.hBackGrd;
}

// A memory context holding a fresh bitmap of its own, filled with one colour.
class CANVAS {
  public:
    CANVAS(int width, int height, w32::COLORREF fill = w32::RGB(255, 255, 255)) {
        w32::HDC screen = w32::GetDC(nullptr);
        bitmap_ = w32::CreateCompatibleBitmap(screen, width, height);
        w32::ReleaseDC(nullptr, screen);
        dc_ = w32::CreateCompatibleDC(nullptr);
        old_ = w32::SelectObject(dc_, bitmap_);
        w32::HBRUSH brush = w32::CreateSolidBrush(fill);
        w32::RECT r{0, 0, width, height};
        w32::FillRect(dc_, &r, brush);
        w32::DeleteObject(brush);
    }
    ~CANVAS() {
        w32::SelectObject(dc_, old_);
        w32::DeleteDC(dc_);
        w32::DeleteObject(bitmap_);
    }
    CANVAS(const CANVAS&) = delete;
    CANVAS& operator=(const CANVAS&) = delete;
    w32::HDC DC() const { return dc_; }
    w32::COLORREF At(int x, int y) const { return w32::GetPixel(dc_, x, y); }

  private:
    w32::HBITMAP bitmap_ = nullptr;
    w32::HDC dc_ = nullptr;
    w32::HGDIOBJ old_ = nullptr;
};

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w32::plat::Clock::Get().UseVirtualTime(100000);
        w32::plat::InstallBackend(std::make_unique<w32::plat::HeadlessBackend>());
        BindGameSheets();
        GameFlags.Clear();
        battle = std::make_unique<BATTLE>();
    }
    void TearDown() override {
        battle.reset();
        GameFlags.Clear();
        w32::MSG m;
        while (w32::plat::TakeMessage(&m))
            w32::DispatchMessageA(&m);
        w32::plat::Clock::Get().UseRealTime();
    }
    // Handles what is queued, so that windows paint.
    static void Pump() {
        w32::MSG m;
        while (w32::plat::TakeMessage(&m))
            w32::DispatchMessageA(&m);
    }
    // Writes the composed screen as BUILD/tests/shots/NAME.png.
    static void Shot(const std::string& name) {
        Pump();
        std::filesystem::create_directories("shots");
        ASSERT_TRUE(w32::plat::WritePng("shots/" + name + ".png", w32::plat::ComposeScreen()));
    }

    std::unique_ptr<BATTLE> battle;
};

} // namespace battletest
