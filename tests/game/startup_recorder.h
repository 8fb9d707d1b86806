// A start-up system that only records what it is asked, one line per call,
// and can be told to fail the buffers or the timer.
#pragma once

#include "game/startup_system.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Tests pass this to the start-up and shutdown code as its STARTUPSYSTEM, then compare calls as a
// whole, so a missing, extra or misplaced call fails. Calls report success unless a flag or
// missingBitmaps says otherwise.
class STARTUPRECORDER : public STARTUPSYSTEM {
  public:
    std::vector<std::string> calls;
    bool failBuffers = false;
    bool failTimer = false;
    std::set<std::string> missingBitmaps; // LoadBitmap gives null for these

    // An invented non-null handle that stands for no real window. It is static so that a test can
    // hand the same value to the shutdown.
    static w32::HWND Window() { return reinterpret_cast<w32::HWND>(std::uintptr_t(0x4242)); }

    w32::HWND CreateMainWindow(w32::HINSTANCE) override {
        // The comma operator records the line first and then yields the result.
        return Add("CreateMainWindow"), Window();
    }
    void StoreSharedWindow(w32::HWND) override { Add("StoreSharedWindow"); }
    int StartDisplayMode() override { return Add("StartDisplayMode"), 1; }
    void InstallOutOfMemoryHandler() override { Add("InstallOutOfMemoryHandler"); }
    int AllocGameBuffers() override { return Add("AllocGameBuffers"), failBuffers ? 0 : 1; }
    void LoadWaves(w32::HINSTANCE) override { Add("LoadWaves"); }
    w32::UINT_PTR SetTimer(w32::HWND, w32::UINT_PTR id, w32::UINT ms) override {
        Add("SetTimer " + std::to_string(id) + " " + std::to_string(ms));
        // Zero means failure, as in the Windows call. The line is added either way, so a failed
        // attempt shows in calls too.
        return failTimer ? 0 : id;
    }
    int MessageBox(w32::HWND, const char* text, const char* caption, w32::UINT type) override {
        Add(std::string("MessageBox ") + text + " | " + caption + " | " + std::to_string(type));
        return 1;
    }
    void AimRecordsAtBuffers() override { Add("AimRecordsAtBuffers"); }
    void TagTemplates() override { Add("TagTemplates"); }
    w32::HBITMAP LoadBitmap(w32::HINSTANCE, const char* name) override {
        Add(std::string("LoadBitmap ") + name);
        // Checked after recording: a missing picture still leaves its LoadBitmap line.
        if (missingBitmaps.count(name)) return nullptr;
        // The map's size makes each handle new: 0x1000 for the first picture, 0x1001 for the
        // second. This holds because entries are not erased, even on delete.
        auto h = reinterpret_cast<w32::HBITMAP>(std::uintptr_t(0x1000 + names.size()));
        names[h] = name;
        return h;
    }
    void BindBitmapFonts(w32::HBITMAP a, w32::HBITMAP b, w32::HBITMAP c, w32::HBITMAP d) override {
        // Turns handles back into names, so the line shows which font went to which place. A null
        // handle comes out as an empty name, because operator[] adds an entry for it.
        Add("BindBitmapFonts " + names[a] + " " + names[b] + " " + names[c] + " " + names[d]);
    }
    void InitDialogItemTables() override { Add("InitDialogItemTables"); }
    void ShowWindow(w32::HWND, int cmdShow) override {
        Add("ShowWindow " + std::to_string(cmdShow));
    }
    void UpdateWindow(w32::HWND) override { Add("UpdateWindow"); }

    void KillTimer(w32::HWND, w32::UINT_PTR id) override { Add("KillTimer " + std::to_string(id)); }
    void FreeWaves() override { Add("FreeWaves"); }
    void DeleteBitmap(w32::HBITMAP h) override { Add("DeleteBitmap " + names[h]); }
    void FreeGameBuffers() override { Add("FreeGameBuffers"); }
    void StopDisplayMode() override { Add("StopDisplayMode"); }
    void CloseMusic() override { Add("CloseMusic"); }
    void PostQuitMessage(int code) override { Add("PostQuitMessage " + std::to_string(code)); }

  private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
    std::map<w32::HBITMAP, std::string> names;
};
