/*
 * Carries out each start-up and shutdown step on the real platform by passing it to the window
 * system or to the subsystem that owns it. The object holds no data of its own: state lives in the
 * subsystems and in OneInstance. InitInstanceWith and ShutdownGameWith decide the order of the
 * calls.
 */
#include "game/startup_system.h"

#include "battle/screen/battle_quest.h"
#include "data/game_buffers.h"
#include "data/game_records.h"
#include "music/song_list.h"
#include "game/direct_draw.h"
#include "game/one_instance.h"
#include "shell/memory.h"
#include "shell/out_of_memory_box.h"
#include "shell/waves.h"
#include "ui/bitmap_font.h"
#include "ui/dialog_table.h"

#include "w32.h"

using namespace w32;

namespace {

// Many methods share their name with the function they call. The :: or w32:: in front is needed,
// because the bare name would find the method itself.
class SYSTEMSTARTUP final : public STARTUPSYSTEM {
  public:
    HWND CreateMainWindow(HINSTANCE instance) override {
        // The class name must already be registered by RegisterWindowClasses. WS_POPUP without
        // WS_VISIBLE keeps the window hidden until ShowWindow, when the pictures are loaded.
        return CreateWindowExA(0, kMainClassName, kMainWindowTitle, WS_POPUP, 0, 0,
                               kMainWindowWidth, kMainWindowHeight, nullptr, nullptr, instance,
                               nullptr);
    }
    void StoreSharedWindow(HWND window) override {
        // Publishes the window under the mutex handle, where a second copy looks it up with
        // GetSharedMainWindow. Until this runs, that copy finds no window and simply ends.
        SetSharedMainWindow(OneInstance.hMutexOneInstance, window);
    }
    int StartDisplayMode() override { return StartDirectDraw(); }
    void InstallOutOfMemoryHandler() override { SetOutOfMemoryHandler(OutOfMemoryBox); }
    int AllocGameBuffers() override { return ::AllocGameBuffers(); }
    void LoadWaves(HINSTANCE instance) override { ::LoadWaves(instance); }
    UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT ms) override {
        // With no callback given, the ticks arrive as WM_TIMER messages at the window's procedure,
        // which is how they reach the current screen.
        return w32::SetTimer(window, id, ms, nullptr);
    }
    int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override {
        return MessageBoxA(owner, text, caption, type);
    }
    void AimRecordsAtBuffers() override {
        AimQuestRecordsAtBuffers();
        AimBattleQuestAtBuffers();
    }
    void TagTemplates() override { ::TagTemplates(); }
    HBITMAP LoadBitmap(HINSTANCE instance, const char* name) override {
        return LoadBitmapA(instance, name);
    }
    void BindBitmapFonts(HBITMAP font, HBITMAP font18g, HBITMAP font24, HBITMAP font24g) override {
        ::BindBitmapFonts(font, font18g, font24, font24g);
    }
    void InitDialogItemTables() override { ::InitDialogItemTables(); }
    void ShowWindow(HWND window, int cmdShow) override { w32::ShowWindow(window, cmdShow); }
    void UpdateWindow(HWND window) override { w32::UpdateWindow(window); }

    void KillTimer(HWND window, UINT_PTR id) override { w32::KillTimer(window, id); }
    void FreeWaves() override { ::FreeWaves(); }
    void DeleteBitmap(HBITMAP bitmap) override { DeleteObject(bitmap); }
    void FreeGameBuffers() override { ::FreeGameBuffers(); }
    void StopDisplayMode() override { StopDirectDraw(); }
    void CloseMusic() override { SongList().Close(); }
    // Makes GetMessageA return 0 in RunGame, and the code becomes the program's result.
    void PostQuitMessage(int code) override { w32::PostQuitMessage(code); }
};

} // namespace

STARTUPSYSTEM& SystemStartup() {
    // Built on the first call and shared by all later ones, so callers may keep the reference.
    static SYSTEMSTARTUP system;
    return system;
}
