// The order of the start-up and the shutdown, against a recording of what
// they asked of the platform and the subsystems.
#include "startup_recorder.h"

#include "private_runtime_dir.h"

#include "game/init_instance.h"
#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/startup_bitmaps.h"

#include "w32/kernel.h"
#include "w32/user.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// The order is part of the expectation, since whole call lists are compared. Sheets are loaded and
// deleted in this order; the fonts load before the sheets but are deleted after them.
const char* const kSheets[] = {"Town",      "DotPattern",   "BackGrd",   "Armor",     "ArmorMsk",
                               "HelmsF",    "HelmsFMsk",    "HelmsM",    "HelmsMMsk", "Weapon",
                               "WeaponMsk", "Affects",      "AffectsMk", "Enemies",   "EnemiesMk",
                               "GoalItems", "OffScreenTile"};
const char* const kFonts[] = {"Font", "Font18g", "Font24", "Font24g"};

// Builds the expected shutdown list. A name in missing gets no DeleteBitmap line, as a picture
// that did not load has no handle to delete.
Calls Shutdown(const std::set<std::string>& missing = {}) {
    Calls c{"KillTimer 1", "FreeWaves"};
    for (const char* name : kSheets)
        if (!missing.count(name)) c.push_back(std::string("DeleteBitmap ") + name);
    for (const char* name : kFonts)
        if (!missing.count(name)) c.push_back(std::string("DeleteBitmap ") + name);
    for (const char* step :
         {"FreeGameBuffers", "StopDisplayMode", "CloseMusic", "PostQuitMessage 0"})
        c.push_back(step);
    return c;
}

std::set<std::string> AllPictures() {
    std::set<std::string> all(std::begin(kSheets), std::end(kSheets));
    all.insert(std::begin(kFonts), std::end(kFonts));
    return all;
}

// Takes the first list by value, so extending a shared constant such as kUntilBuffers leaves the
// constant as it was.
Calls Append(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Must stay above kUntilTimer, which copies it: constants in one source file are initialised from
// top to bottom.
const Calls kUntilBuffers{"CreateMainWindow", "StoreSharedWindow", "StartDisplayMode",
                          "InstallOutOfMemoryHandler", "AllocGameBuffers"};
const Calls kUntilTimer = Append(kUntilBuffers, {"LoadWaves", "SetTimer 1 100"});

class StartupOrderTest : public ::testing::Test {
  protected:
    // StartupBitmaps is global. Handles left in it by one test would add DeleteBitmap lines to the
    // next test's shutdown.
    void TearDown() override { StartupBitmaps = STARTUPBITMAPS{}; }
    STARTUPRECORDER recorder;
};

TEST_F(StartupOrderTest, StartsUpInItsFourteenSteps) {
    ASSERT_EQ(InitInstanceWith(recorder, nullptr, w32::SW_SHOWNORMAL), 1);
    Calls expected = Append(kUntilTimer, {"AimRecordsAtBuffers", "TagTemplates"});
    for (const char* name : kFonts)
        expected.push_back(std::string("LoadBitmap ") + name);
    expected.push_back("BindBitmapFonts Font Font18g Font24 Font24g");
    for (const char* name : kSheets)
        expected.push_back(std::string("LoadBitmap ") + name);
    expected = Append(expected, {"InitDialogItemTables", "ShowWindow 1", "UpdateWindow"});
    EXPECT_EQ(recorder.calls, expected);
}

TEST_F(StartupOrderTest, ShutdownDeletesOnlyThePicturesThatWereLoaded) {
    // Leaves out a sheet from the middle and the last name of each list. Of 21 pictures 18 are
    // loaded, so the shutdown has 18 DeleteBitmap lines among its 24.
    recorder.missingBitmaps = {"HelmsM", "Font24g", "OffScreenTile"};
    ASSERT_EQ(InitInstanceWith(recorder, nullptr, w32::SW_SHOWNORMAL), 1);
    // Drops the start-up lines, so the comparison below covers the shutdown alone.
    recorder.calls.clear();
    ShutdownGameWith(recorder, STARTUPRECORDER::Window());
    EXPECT_EQ(recorder.calls, Shutdown(recorder.missingBitmaps));
    EXPECT_EQ(StartupBitmaps.hTown, nullptr) << "handles are cleared once deleted";
}

TEST_F(StartupOrderTest, FailuresAfterTheModeSwitchGoThroughTheShutdown) {
    // With all names left out, the fixed steps remain. KillTimer and FreeWaves are among them even
    // when the buffers fail, before any wave is loaded or timer set.
    const Calls noPictures = Shutdown(AllPictures()); // nothing was loaded yet
    struct Case {
        bool failBuffers, failTimer;
        Calls expected;
    } cases[] = {
        {true, false, Append(kUntilBuffers, noPictures)},
        {false, true,
         Append(Append(kUntilTimer, {"MessageBox Could not start timer. | Start Up | 48"}),
                noPictures)},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the calls of one failure out of the next list.
        STARTUPRECORDER r;
        r.failBuffers = c.failBuffers;
        r.failTimer = c.failTimer;
        EXPECT_EQ(InitInstanceWith(r, nullptr, w32::SW_SHOWNORMAL), 0);
        EXPECT_EQ(r.calls, c.expected) << c.failBuffers << c.failTimer;
    }
}

TEST_F(StartupOrderTest, WinMainReturnsZeroAfterTheTimerFailure) {
    PrivateRuntimeDir dir;
    recorder.failTimer = true;
    EXPECT_EQ(RunGame(recorder, nullptr, w32::SW_SHOWNORMAL), 0);
    ASSERT_GE(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls.end()[-1], "PostQuitMessage 0");
    // The run leaves its mutex handle in the global OneInstance; closing and clearing it keeps
    // this test from holding the guard for the rest of the process.
    w32::CloseHandle(OneInstance.hMutexOneInstance);
    OneInstance.hMutexOneInstance = nullptr;
}

TEST_F(StartupOrderTest, CreateWindowFailureEndsAtOnce) {
    // Records the call through the base class, then reports failure. The list must end there:
    // before the display mode starts there is no shutdown to go through.
    struct NOWINDOW : STARTUPRECORDER {
        w32::HWND CreateMainWindow(w32::HINSTANCE i) override {
            STARTUPRECORDER::CreateMainWindow(i);
            return nullptr;
        }
    } r;
    EXPECT_EQ(InitInstanceWith(r, nullptr, w32::SW_SHOWNORMAL), 0);
    EXPECT_EQ(r.calls, Calls{"CreateMainWindow"});
}

} // namespace
