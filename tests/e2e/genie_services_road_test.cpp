// The road from the start-up screen to the first battle's start, through the
// genie's services, as a player walks it with clicks and keys: a sword
// bought and sold back; a mace bought, equipped and seen on the figure; two
// items bought for member 1, one given to member 3 and one discarded; the
// statistics browsed; the advice; a save; the main menu, the saved game
// continued, and Play Quest through the quest map to the battle's post.
// The party is the first preset party, chosen through party creation.
#include "private_runtime_dir.h"
#include "own_temp_path.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "frontend/front_end_wnd_proc.h"
#include "frontend/screen_chain.h"
#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/process.h"
#include "ui/dialog_table.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace w32;

namespace {

// Drives the real WinMain with a generated script and judges the result twice: the script's
// expect-text lines check a screen while it is up, and the assertions check the log and the game's
// globals once WinMain has returned. Road writes the script around the path of the saved game. The
// test's idle handler feeds that script to the game step by step, and watches for the same file to
// know when to overwrite the party in memory. The virtual clock, the parsed script and the backend
// must all be in place before WinMain is entered.
constexpr std::uint16_t kMace = 14;
constexpr std::uint16_t kDagger = 7;
constexpr std::uint16_t kClub = 6;

// How many of an item the hero's pack holds.
int Carried(const HERO& hero, std::uint16_t id) {
    // Positions below kFirstPackPosition are left out, so an item that sits only there does not
    // count. Each match adds 1, so two of the same item give 2.
    int n = 0;
    for (int p = kFirstPackPosition; p < kInventorySize; ++p)
        n += hero.GetInventoryItem(p) == id;
    return n;
}

// A key pressed n times, as script lines.
std::string Keys(const char* name, int n) {
    // Every key line ends with its own newline, so the text that follows the call in Road starts
    // on a fresh script line. With n = 0 the result is empty and adds no line.
    std::string keys;
    for (int i = 0; i < n; ++i)
        keys += std::string("key ") + name + "\n";
    return keys;
}

// The save path is pasted behind "type " in two places, so it must not contain a line break.
// Control ids repeat from screen to screen: 112 is a quest button, then a genie, then a party.
// That is why a click that changes the screen is followed by a wait for something the next screen
// shows, such as 2102 for the genie choice; a wait for 112 could be met by the screen being left.
std::string Road(const std::string& save) {
    // The purchases depend on the order of the shop's list: from a freshly opened list nine DOWN
    // reach the broadsword, eight the mace and one the dagger, and from the dagger one UP reaches
    // the club. A change to that order makes the script buy something else. In the Open dialog,
    // END and forty BACK clear up to 40 characters already in the name field before the path is
    // typed, so a longer default name would need more.
    return R"(
wait-control 1 ticks=50
key ESCAPE
wait-control 112 ticks=50
# main menu: the first quest's button, The Emberfell Crown
click-control 112
wait-text "&Cancel" ticks=50
# quest map: OK
click-control 1
wait-control 2102 ticks=50
# genie choice: Jinn
click-control 112
wait-control 101 ticks=50
# party type: Premade Party
click-control 1
wait-control 116 ticks=50
# preset parties: the first party's button
click-control 112
wait-control 118 ticks=50
# Continue with the party
click-control 118
wait-control 246 ticks=50
ticks 3
shot services
expect-text 214 600
# A broadsword for member 0, bought and sold back; a mace bought.
# services: Weapons (the weapon shop)
click-control 202
wait-control 215 ticks=50
ticks 2
shot who_shops
# who shops: Sir Aldwin (member 0)
click-control 210
wait-control 216 ticks=50
ticks 2
shot shop
# shop: Buy
click-control 216
wait-control 238 ticks=50
# the shop's item list
click-control 202
)" + Keys("DOWN", 9) +
           R"(key RETURN
ticks 2
shot buy
# the item: Buy
click-control 1
wait-text "Do you want to purchase this" ticks=50
ticks 2
shot buy_question
# Yes
click-control 6
ticks 2
expect-text 2002 460
# shop: Exit
click-control 238
wait-control 215 ticks=50
# who shops: Sir Aldwin
click-control 210
wait-control 216 ticks=50
# shop: Sell
click-control 217
wait-control 238 ticks=50
ticks 2
shot sell
expect-text 2004 70
# the item: Sell
click-control 1
wait-text "Do you want to sell this" ticks=50
# Yes
click-control 6
ticks 2
expect-text 2002 530
# shop: Exit
click-control 238
wait-control 215 ticks=50
# who shops: Sir Aldwin
click-control 210
wait-control 216 ticks=50
# shop: Buy
click-control 216
wait-control 238 ticks=50
# the shop's item list
click-control 202
)" + Keys("DOWN", 8) +
           R"(key RETURN
# the item: Buy
click-control 1
wait-text "Do you want to purchase this" ticks=50
# Yes
click-control 6
ticks 2
# shop: Exit
click-control 238
# A dagger and a club for member 1.
wait-control 215 ticks=50
# who shops: Elowen Green (member 1)
click-control 211
wait-control 216 ticks=50
# shop: Buy
click-control 216
wait-control 238 ticks=50
# the shop's item list
click-control 202
key DOWN
key RETURN
# the item: Buy
click-control 1
wait-text "Do you want to purchase this" ticks=50
# Yes
click-control 6
ticks 2
# the shop's item list
click-control 202
key UP
key RETURN
# the item: Buy
click-control 1
wait-text "Do you want to purchase this" ticks=50
# Yes
click-control 6
ticks 2
expect-text 2002 410
# shop: Exit
click-control 238
wait-control 215 ticks=50
# who shops: Exit
click-control 1
wait-control 246 ticks=50
ticks 2
expect-text 214 410
# The mace worn by member 0.
# services: Equip
click-control 207
wait-control 215 ticks=50
# who equips: Sir Aldwin
click-control 210
wait-control 241 ticks=50
ticks 2
shot equip_character
# equip character: Weapon
click-control 241
wait-control 202 ticks=50
# equip item: the item list
click-control 202
key DOWN
key RETURN
ticks 2
shot equip_item
# equip item: Equip
click-control 1
wait-control 241 ticks=50
ticks 2
expect-text 222 Mace
shot equip_character_after
# equip character: OK
click-control 1
wait-control 215 ticks=50
ticks 2
shot who_equips_after
# who equips: Exit
click-control 1
wait-control 246 ticks=50
# Member 1 gives the dagger to member 3 and discards the club.
# services: Inventory
click-control 206
wait-control 215 ticks=50
# whose inventory: Elowen Green
click-control 211
wait-control 218 ticks=50
ticks 2
# inventory: the item list
click-control 202
key DOWN
key RETURN
ticks 2
shot inventory
# inventory: Give
click-control 218
wait-control 214 ticks=50
ticks 2
shot give_to_whom
# give to whom: Corwen Ashbow
click-control 212
wait-text "Do you want to give this" ticks=50
ticks 2
shot give_question
# Yes
click-control 6
wait-control 219 ticks=50
# inventory: the item list
click-control 202
key DOWN
key RETURN
ticks 2
# inventory: Discard
click-control 219
wait-text "Do you want to discard this" ticks=50
ticks 2
shot discard_question
# Yes
click-control 6
ticks 2
# inventory: OK
click-control 1
wait-control 215 ticks=50
# whose inventory: Exit
click-control 1
wait-control 246 ticks=50
# The statistics over the six members.
# services: Stats
click-control 246
wait-control 204 ticks=50
ticks 2
shot stats_first
# stats: > (next member), five times
click-control 204
click-control 204
click-control 204
click-control 204
click-control 204
ticks 2
shot stats_last
# stats: < (previous member)
click-control 205
ticks 2
# stats: OK
click-control 1
wait-control 246 ticks=50
# The advice for battle 1 of the first quest.
# services: Advice
click-control 249
wait-text "Goblin raiders" ticks=50
ticks 2
shot advice
# advice: OK
click-control 1
wait-control 246 ticks=50
# Exit asks to save first; Yes, and the Save dialog.
# services: Exit
click-control 1
wait-text "game before exiting?" ticks=50
ticks 2
shot exit_question
# Yes (save first)
click-control 6
wait-control 1152 ticks=50
# Save dialog: the file name
click-control 1152
type )" + save +
           R"(
ticks 2
shot save_dialog
key RETURN
wait-text "Your game has been saved." ticks=50
ticks 2
shot saved
# OK
click-control 1
# The save posted Exit again: the main menu, then the saved game continued.
wait-control 105 ticks=50
# main menu: Continue previously saved quest...
click-control 105
wait-control 1152 ticks=50
# Open dialog: the file name
click-control 1152
key END
)" + Keys("BACK", 40) +
           R"(
type )" + save +
           R"(
key RETURN
wait-control 246 ticks=50
ticks 3
shot services_continued
expect-text 214 410
# services: Play Quest
click-control 209
wait-text "&Cancel" ticks=50
ticks 3
shot quest_map_battle
# quest map: OK
click-control 1
)";
}

// Both the script and the idle handler run inside WinMain, so everything from the exit code on is
// checked against what the finished game left in its globals and in the log.
TEST(GenieServicesRoad, FromTheStartupScreenThroughTheServicesToTheFirstBattle) {
    PrivateRuntimeDir runtime;
    const std::string shots = OwnTempPath("om2_e2e_services").string();
    // Pictures of an earlier run are removed first, so what the directory holds afterwards comes
    // from this run.
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    // One string serves the script, the idle handler and the check after the run; all three must
    // mean the same file.
    const std::string save = runtime.Path() + "/road.sav";
    std::filesystem::current_path(OM2_RUN_DIR);
    plat::Clock::Get().UseVirtualTime(1000);
    bFirstPaint = 1; // the start-up screen, also after another run in this process

    std::vector<plat::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(plat::ParseScript(Road(save), steps, error)) << error;
    // The options keep a pointer to this log, so it is declared before the runner and outlives it.
    std::ostringstream log;
    plat::ScriptOptions options;
    options.shotsDir = shots;
    options.log = &log;
    plat::ScriptRunner runner(steps, options);
    auto backend = std::make_unique<plat::HeadlessBackend>();
    // The battle screen is not part of this road: once the play screen has
    // taken over (and met 142), the game is closed.
    // Once saved, back on the main menu, the party in memory is spoilt, so
    // that what the services show after Continue comes from the file.
    bool spoilt = false;
    // The party is spoilt before the runner gets its turn, so it happens before the script can
    // click Continue. Each condition is needed: without the file test the first visit to the main
    // menu could trigger it, without control 105 the party could change while the services still
    // use it, and without the flag a party just loaded could be overwritten.
    backend->SetIdleHandler([&] {
        if (!spoilt && std::filesystem::exists(save) && GetDlgItem(GetActiveWindow(), 105)) {
            spoilt = true;
            PlayerParty.SetGold(1);
            PlayerParty.member[0] = HeroTemplate;
        }
        // The script has no end step; its last one clicks OK on the quest map. Until the play
        // screen is reached, every idle call goes to the runner. From then on the main window is
        // destroyed instead, which lets WinMain return; the test of hWndMain keeps a later idle
        // call from destroying a null window.
        if (nPlayScreen != kPlayScreen || !hWndMain) return runner.OnIdle();
        DestroyWindow(hWndMain);
        return true;
    });
    plat::InstallBackend(std::move(backend));

    const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(runner.CheckEnd(code), "") << log.str();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(std::filesystem::exists(save));
    // Without this check the party assertions below could pass on what was still in memory, even
    // if Continue had loaded nothing.
    EXPECT_TRUE(spoilt);
    // The windows and notices in the order the player met them.
    const std::string windows = log.str();
    // Each search starts one character behind the previous hit, so a text listed twice must occur
    // twice: the first purchase question belongs to the sword, the second must come after the
    // sale. The list proves order, not number; the questions for the dagger and the club are not
    // in it.
    std::size_t at = 0;
    for (const char* seen :
         {"\"Gold:\", \"600\"", "window #32770 \"Weapon Shop\"", "Do you want to purchase this",
          "Do you want to sell this", "Do you want to purchase this", "Do you want to give this",
          "Do you want to discard this", "Goblin raiders", "Do you want to save your",
          "\"Save Game\"", "Your game has been saved.", "&Continue previously saved quest...",
          "\"Load Game\"", "\"Gold:\", \"410\""}) {
        const std::size_t next = windows.find(seen, at);
        EXPECT_NE(next, std::string::npos) << seen << " after " << at << "\n" << windows;
        // Going on would add 1 to npos, which wraps to 0, and the remaining texts would be
        // searched from the start of the log, out of order.
        if (next == std::string::npos) break;
        at = next + 1;
    }

    // The loaded game: the same party and gold; the mace worn by member 0, the dagger with member
    // 3, member 1 with neither.
    EXPECT_EQ(PlayerParty.GetGold(), 410);
    // Member 0 was replaced by HeroTemplate before the load, so the name and the mace show that
    // the whole hero came back.
    const HERO& first = PlayerParty.member[0];
    EXPECT_EQ(first.GetEquippedItem(SLOT_WEAPON), kMace);
    EXPECT_EQ(first.creature.GetName(), QuestHeroes[0].creature.GetName());
    EXPECT_EQ(PlayerParty.member[3].creature.GetName(),
              PresetParties[0].member[3].creature.GetName());
    // Counts are compared with the preset party instead of fixed numbers, so daggers the member
    // starts with do no harm: n at the start must be n + 1 now.
    EXPECT_EQ(Carried(PlayerParty.member[3], kDagger),
              Carried(PresetParties[0].member[3], kDagger) + 1)
        << "the dagger was given";
    // Member 1 bought one of each, then gave the dagger away and discarded the club, so both
    // counts must be back at their starting values.
    for (std::uint16_t id : {kDagger, kClub})
        EXPECT_EQ(Carried(PlayerParty.member[1], id), Carried(PresetParties[0].member[1], id))
            << id;
    EXPECT_EQ(GameFlags.Get(flags::Phase), flags::PhaseBattle);
    // This is the value the idle handler waits for before it closes the game, so it shows that the
    // road went all the way to the play screen.
    EXPECT_EQ(nPlayScreen, kPlayScreen);

    // A failed EXPECT does not leave the function, so these steps still run after one. The mutex
    // handle is closed and cleared so that a later test in this process can start the game again.
    // The new backend takes the place of the one whose idle handler refers to runner, spoilt and
    // save, while those locals still exist.
    CloseHandle(OneInstance.hMutexOneInstance);
    OneInstance.hMutexOneInstance = nullptr;
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
    plat::Clock::Get().UseRealTime();
}

} // namespace
