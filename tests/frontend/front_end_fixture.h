// The front end's screens on the headless backend: the game's records and
// buffers as the start-up leaves them, the data files of the run directory
// loaded, the front end's dialog rows given, and the commands the screens
// post to the main window collected.
#pragma once

#include "ui/ui_test_util.h"

#include "frontend/frontend_dialogs.h"

#include "battle/screen/battle_quest.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/startup_load.h"
#include "ui/text_pane.h"

#include <vector>

namespace fetest {

class FrontEndTest : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        static bool loaded = false;
        if (!loaded) {
            loaded = true;
            ASSERT_EQ(AllocGameBuffers(), 1);
            TagTemplates();
            AimQuestRecordsAtBuffers();
            AimBattleQuestAtBuffers();
            SetGameDirectory(OM2_RUN_DIR);
            ASSERT_EQ(LoadStartupData(nullptr), 1);
        }
        RegisterFrontEndDialogs();
        RegisterTextPanes(nullptr);
        RegisterStatsHelpRows();
        GameFlags.Clear();
        nPlayScreen = kFrontEndScreen;
        MakeMainWindow();
    }

    // The WM_COMMAND ids posted to the main window so far, taken off the queue.
    static std::vector<int> PostedCommands() {
        std::vector<int> ids;
        w32::MSG m;
        while (w32::plat::TakeMessage(&m)) {
            if (m.hwnd == hWndMain && m.message == w32::WM_COMMAND)
                ids.push_back(w32::LOWORD(m.wParam));
            else
                w32::DispatchMessageA(&m);
        }
        return ids;
    }

    // The screen pixel (0x00RRGGBB) at a point of a bordered dialog's client area.
    static std::uint32_t ClientPixel(w32::HWND dialog, int x, int y) {
        w32::RECT r;
        w32::GetWindowRect(dialog, &r);
        return w32::plat::ComposeScreen().Row(r.top + 1 + y)[r.left + 1 + x];
    }
};

// A picture resource's pixel, 0x00RRGGBB.
inline std::uint32_t PicturePixel(const char* name, int x, int y) {
    w32::HBITMAP bitmap = w32::LoadBitmapA(nullptr, name);
    w32::HDC dc = w32::CreateCompatibleDC(nullptr);
    w32::HGDIOBJ old = w32::SelectObject(dc, bitmap);
    const w32::COLORREF c = w32::GetPixel(dc, x, y);
    w32::SelectObject(dc, old);
    w32::DeleteDC(dc);
    w32::DeleteObject(bitmap);
    return (std::uint32_t(w32::GetRValue(c)) << 16) | (std::uint32_t(w32::GetGValue(c)) << 8) |
           w32::GetBValue(c);
}

} // namespace fetest
