// The real game from its start-up screen through the main menu, the
// information dialogs and the quest map to the genie choice, as a player
// walks it; the screens are checked by what they show and what they set.
#include "private_runtime_dir.h"
#include "own_temp_path.h"

#include "data/game_flags.h"
#include "frontend/genie_choice_dlg.h"
#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/process.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "gdi/picture.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace w32;

namespace {

constexpr const char* kTour = R"(
wait-control 1 ticks=50
ticks 3
shot startup
key ESCAPE
wait-control 112 ticks=50
ticks 3
shot main_menu
# main menu: Info
click-control 104
wait-control 110 ticks=50
# information: Music Option
click-control 107
wait-control 108 ticks=50
ticks 2
shot music
key ESCAPE
ticks 2
key ESCAPE
ticks 2
# main menu: the second quest's button
click-control 113
wait-text "&Cancel" ticks=50
ticks 3
shot quest_map
# quest map: Cancel
click-control 2
wait-control 112 ticks=50
# main menu: the fourth quest's button
click-control 115
wait-text "&Cancel" ticks=50
# quest map: OK
click-control 1
wait-control 2102 ticks=50
ticks 3
shot genie_choice
# genie choice: Jinni
click-control 113
ticks 5
end
)";

std::uint32_t PicturePixel(const char* name, int x, int y) {
    HBITMAP bitmap = LoadBitmapA(hInst, name);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// Puts the single-copy guard, the backend and the real clock back when the
// test ends, also when an assertion ends it early.
struct TOURCLEANUP {
    ~TOURCLEANUP() {
        CloseHandle(OneInstance.hMutexOneInstance);
        OneInstance.hMutexOneInstance = nullptr;
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        plat::Clock::Get().UseRealTime();
    }
};

TEST(FrontEndTour, FromTheStartupScreenToTheGenieChoice) {
    PrivateRuntimeDir runtime;
    TOURCLEANUP cleanup;
    const std::string shots = OwnTempPath("om2_e2e_tour").string();
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    std::filesystem::current_path(OM2_RUN_DIR);
    plat::Clock::Get().UseVirtualTime(1000);

    std::vector<plat::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(plat::ParseScript(kTour, steps, error)) << error;
    std::ostringstream log;
    plat::ScriptOptions options;
    options.shotsDir = shots;
    options.log = &log;
    plat::ScriptRunner runner(steps, options);
    auto backend = std::make_unique<plat::HeadlessBackend>();
    backend->SetIdleHandler([&] { return runner.OnIdle(); });
    plat::InstallBackend(std::move(backend));

    const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(runner.CheckEnd(code), "") << log.str();
    EXPECT_EQ(code, 0);
    // The last quest chosen was the fourth, the genie the second.
    EXPECT_EQ(GameFlags.Get(flags::QuestNumber), 3);
    EXPECT_EQ(nChosenGenie, kGenieJinni);
    const std::string windows = log.str();
    EXPECT_NE(windows.find("\"The Sorrowdeep Vaults\""), std::string::npos) << windows;
    EXPECT_NE(windows.find("\"Jinn\", \"Jinni\""), std::string::npos) << windows;
    const std::string startupLine = "window #32770 \"\": \"&OK\"\n";
    const auto first = windows.find(startupLine);
    EXPECT_NE(first, std::string::npos) << windows;
    EXPECT_EQ(windows.find(startupLine, first + 1), std::string::npos)
        << "the start-up screen runs on the first paint only";

    // The start-up screen: 340 x 312 pixels in the middle, the intro picture
    // 10 pixels below its top.
    std::ifstream file(shots + "/startup.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    plat::Surface startup(1, 1, 0);
    ASSERT_TRUE(plat::ReadPng(png.data(), png.size(), startup, &error)) << error;
    ASSERT_EQ(startup.width, 800);
    const int left = (800 - 342) / 2 + 1, top = (600 - 314) / 2 + 1;
    for (int d : {5, 100, 190})
        EXPECT_EQ(startup.Row(top + 10 + d)[left + 11 + d], PicturePixel("IntroScr", d, d)) << d;
}

} // namespace
