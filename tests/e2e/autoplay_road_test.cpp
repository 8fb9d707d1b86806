// The automatic player walks the front end's road in the real game, reading
// the buttons each screen shows: the start-up screen, the first quest on the
// main menu, the quest map, the first genie, a preset party and its members'
// Continue, to the genie's services. The services are another screen, not
// built yet: a stand-in takes the party and leads back to the main menu,
// where the player quits the game.
#include "private_runtime_dir.h"

#include "autoplay/road_player.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "frontend/frontend_dialogs.h"
#include "frontend/screen_chain.h"
#include "shell/game/one_instance.h"
#include "shell/game/win_main.h"
#include "shell/process.h"
#include "ui/dialog_table.h"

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

PARTY servedParty;
int servicesRuns = 0;

INT_PTR ServicesStandIn(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return 0;
    ++servicesRuns;
    servedParty = PlayerParty;
    EndDialog(dialog, 0); // Exit: back to the main menu
    return 1;
}

const DIALOGITEM kNoRows[] = {kEndControlRow, kTerminatorRow};

TEST(AutoplayRoad, APresetPartyIsTakenToTheGenieServicesAndTheGameQuit) {
    PrivateRuntimeDir runtime;
    std::filesystem::current_path(OM2_RUN_DIR);
    plat::Clock::Get().UseVirtualTime(1000);
    autoplay::ROADPLAYER player("The Emberfell Crown", "The Fighter's Circle");
    auto backend = std::make_unique<plat::HeadlessBackend>();
    bool seamTaken = false;
    int idles = 0;
    backend->SetIdleHandler([&] {
        if (!seamTaken) {
            seamTaken = true;
            if (!PartyScreens.genieServices) SetGenieServicesScreen(ServicesStandIn);
            if (!GetDialogItems(kGenieServicesDialog)) SetDialogItems(kGenieServicesDialog, kNoRows);
        }
        if (++idles > 500) {
            std::string clicks;
            for (const std::string& c : player.Clicks())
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

    const std::vector<std::string> road = {"OK",   "The Emberfell Crown", "OK",
                                           "Jinn", "Premade Party",       "The Fighter's Circle",
                                           "Continue", "Quit",            "Yes"};
    EXPECT_EQ(player.Clicks(), road);
    EXPECT_TRUE(player.PartyTaken());
    ASSERT_EQ(servicesRuns, 1);
    EXPECT_EQ(servedParty.GetCount(), 6);
    EXPECT_EQ(servedParty.member[1].creature.GetName(),
              PresetParties[1].member[1].creature.GetName());

    CloseHandle(OneInstance.hMutexOneInstance);
    OneInstance.hMutexOneInstance = nullptr;
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
    plat::Clock::Get().UseRealTime();
}

} // namespace
