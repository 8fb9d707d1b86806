// What the start-up and the shutdown ask of the platform and of the other
// subsystems, one call per step. The game runs on SystemStartup(); a test
// puts a recording in its place to check the order of the steps (an interface
// rather than a hook per step: the steps are replaced together, never apart).
#pragma once

#include "w32/base.h"

class STARTUPSYSTEM {
  public:
    virtual ~STARTUPSYSTEM() = default;

    // Start-up.
    virtual w32::HWND CreateMainWindow(w32::HINSTANCE instance) = 0;
    virtual void StoreSharedWindow(w32::HWND window) = 0;
    virtual int StartDisplayMode() = 0;
    virtual void InstallOutOfMemoryHandler() = 0;
    virtual int AllocGameBuffers() = 0;
    virtual void LoadWaves(w32::HINSTANCE instance) = 0;
    virtual w32::UINT_PTR SetTimer(w32::HWND window, w32::UINT_PTR id, w32::UINT ms) = 0;
    virtual int MessageBox(w32::HWND owner, const char* text, const char* caption,
                           w32::UINT type) = 0;
    virtual void AimRecordsAtBuffers() = 0;
    virtual void TagTemplates() = 0;
    virtual w32::HBITMAP LoadBitmap(w32::HINSTANCE instance, const char* name) = 0;
    virtual void BindBitmapFonts(w32::HBITMAP font, w32::HBITMAP font18g, w32::HBITMAP font24,
                                 w32::HBITMAP font24g) = 0;
    virtual void InitDialogItemTables() = 0;
    virtual void ShowWindow(w32::HWND window, int cmdShow) = 0;
    virtual void UpdateWindow(w32::HWND window) = 0;

    // Shutdown.
    virtual void KillTimer(w32::HWND window, w32::UINT_PTR id) = 0;
    virtual void FreeWaves() = 0;
    virtual void DeleteBitmap(w32::HBITMAP bitmap) = 0;
    virtual void FreeGameBuffers() = 0;
    virtual void StopDisplayMode() = 0;
    virtual void CloseMusic() = 0;
    virtual void PostQuitMessage(int code) = 0;
};

// The real platform and subsystems.
STARTUPSYSTEM& SystemStartup();
