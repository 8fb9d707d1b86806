// The automatic player plays the real game through the input a person gives:
// the start-up screen, the first quest on the main menu, the quest map, the
// first genie, a preset party and its members' Continue, the genie's
// services' Play Quest, the quest's first battle on the battle screen, the
// notices of its end, the services' Exit and the main menu's Quit.
#include "private_runtime_dir.h"

#include "autoplay/game_player.h"

#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/process.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/window_inspect.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace w32;

namespace {

TEST(AutoplayRoad, APresetPartyWinsTheFirstBattleThroughTheRealScreens) {
    PrivateRuntimeDir runtime;
    std::filesystem::current_path(OM2_RUN_DIR);
    plat::Clock::Get().UseVirtualTime(1000);
    autoplay::GAMEPLAYER player(
        autoplay::ROADPLAYER("The Emberfell Crown", "The Fighter's Circle", 1), 60);
    auto backend = std::make_unique<plat::HeadlessBackend>();
    int idles = 0;
    backend->SetIdleHandler([&] {
        if (++idles > 20000) {
            std::string clicks;
            for (const std::string& c : player.Road().Clicks())
                clicks += " \"" + c + "\"";
            std::ostringstream tree;
            plat::DumpWindowTree(tree);
            throw std::runtime_error("the road did not end; clicked" + clicks + "\n" + tree.str());
        }
        return player.OnIdle();
    });
    plat::InstallBackend(std::move(backend));
    const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(code, 0);

    const std::vector<std::string> road = {
        "OK",       "The Emberfell Crown", "OK", "Jinn", "Premade Party", "The Fighter's Circle",
        "Continue", "Play Quest"};
    const std::vector<std::string>& clicks = player.Road().Clicks();
    ASSERT_GE(clicks.size(), road.size() + 4);
    EXPECT_EQ(std::vector<std::string>(clicks.begin(), clicks.begin() + long(road.size())), road);
    EXPECT_EQ(std::vector<std::string>(clicks.end() - 4, clicks.end()),
              (std::vector<std::string>{"Exit", "No", "Quit", "Yes"}));
    EXPECT_EQ(player.Road().BattlesStarted(), 1);
    ASSERT_EQ(player.Records().size(), 1u);
    const autoplay::BATTLERECORD& r = player.Records()[0];
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.quest, "The Emberfell Crown");
    EXPECT_EQ(r.battle, 1);
    EXPECT_GE(r.turns, 2);
    std::printf("%s", autoplay::ReportTable(player.Records()).c_str());

    CloseHandle(OneInstance.hMutexOneInstance);
    OneInstance.hMutexOneInstance = nullptr;
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
    plat::Clock::Get().UseRealTime();
}

} // namespace
