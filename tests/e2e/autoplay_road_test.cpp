// The automatic player plays the real game through the input a person gives:
// the start-up screen, the first quest on the main menu, the quest map, the
// first genie, a preset party and its members' Continue, the genie's
// services' shops and Play Quest, the quest's first battle on the battle screen, the
// notices of its end, the services' Exit and the main menu's Quit.
#include "private_runtime_dir.h"

#include "autoplay/game_player.h"

#include "content/names.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "frontend/front_end_wnd_proc.h"
#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/process.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/window_inspect.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "w32.h"
#include "user/screen.h"
#include "gdi/picture.h"
#include "autoplay/screen_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace w32;

namespace {

// Runs the real game from the start-up screen with the player as its idle
// handler, on the virtual clock from `startTicks`, until the game ends;
// `look` is called before each of the player's inputs.
int PlayTheGame(autoplay::GAMEPLAYER& player, std::uint64_t startTicks, int idleLimit,
                const std::function<void()>& look = {}) {
    PrivateRuntimeDir runtime;
    std::filesystem::current_path(OM2_RUN_DIR);
    plat::Clock::Get().UseVirtualTime(startTicks);
    GameFlags = GAMEFLAGS{}; // as a fresh start of the game finds them
    bFirstPaint = 1;         // each run opens on the start-up screen
    nPlayScreen = kFrontEndScreen;
    auto backend = std::make_unique<plat::HeadlessBackend>();
    int idles = 0;
    backend->SetIdleHandler([&] {
        if (++idles > idleLimit) {
            std::string clicks;
            for (const std::string& c : player.Road().Clicks())
                clicks += " \"" + c + "\"";
            std::ostringstream tree;
            plat::DumpWindowTree(tree);
            throw std::runtime_error("the road did not end; clicked" + clicks + "\n" + tree.str());
        }
        if (look) look();
        return player.OnIdle();
    });
    plat::InstallBackend(std::move(backend));
    const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
    CloseHandle(OneInstance.hMutexOneInstance);
    OneInstance.hMutexOneInstance = nullptr;
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
    plat::Clock::Get().UseRealTime();
    return code;
}

// Before the battle the party shops with its 600 gold: each hero wears the
// last weapon bought for it (the party after the battle won).
TEST(AutoplayRoad, APresetPartyWinsTheFirstBattleThroughTheRealScreens) {
    autoplay::GAMEPLAYER player(
        autoplay::ROADPLAYER("The Emberfell Crown", "The Fighter's Circle", 1), 60, 1000);
    std::vector<std::string> worn(kPartySize); // the weapons as the game quits
    const auto lookAtWeapons = [&] {
        for (int h = 0; h < PlayerParty.MemberCount(); ++h)
            worn[std::size_t(h)] =
                std::string(GetItem(PlayerParty.member[h].GetEquippedItem(SLOT_WEAPON)).GetName());
    };
    EXPECT_EQ(PlayTheGame(player, 1000, 40000, lookAtWeapons), 0);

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

    std::map<int, std::string> weapons;
    long spent = 0;
    for (const autoplay::PURCHASE& p : player.Road().Purchases()) {
        spent += p.price;
        if (p.goods == autoplay::GOODS::Weapon) weapons[p.hero] = p.name;
    }
    EXPECT_GT(spent, 0);
    EXPECT_EQ(spent, r.spent);
    EXPECT_LE(spent, kStartingGold);
    ASSERT_FALSE(weapons.empty());
    for (const auto& [hero, name] : weapons)
        EXPECT_EQ(worn[std::size_t(hero)], name) << hero;
}

// The heroes' sides after which the player gives a battle up, ending the game.
constexpr int kTurnLimit = 60;

// Plays quest `quest` (0 to 3) in order on the road from one start tick:
// until the epilogue is won, a battle is lost three times in a row or
// `battles` have been played.
std::vector<autoplay::BATTLERECORD> PlayTheQuest(int quest, long start, int battles = 40) {
    autoplay::GAMEPLAYER player(
        autoplay::ROADPLAYER(kQuestTitles[quest], "The Fighter's Circle", battles), kTurnLimit,
        start);
    EXPECT_EQ(PlayTheGame(player, std::uint64_t(start), 4000000), 0);
    return player.Records();
}

// The sanitizers make a whole quest several times slower: only the normal
// build plays it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif

// The battles come in order, each after a win or, after a loss, the same one
// again; a run stops at the epilogue won, at three losses in a row, at the
// count of battles asked for or at a battle given up (the turn limit, a
// stall: the game ends there), and the party's gold is carried from battle
// to battle.
void ExpectPlayedInOrder(const std::vector<autoplay::BATTLERECORD>& rows, int limit) {
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].battle, 1);
    EXPECT_TRUE(rows[0].won);
    EXPECT_GT(rows[1].spent, 0) << "the party shops with what battle 1 gave";
    int lostInARow = 0, trainings = 0;
    const autoplay::BATTLERECORD* before = &rows[0]; // the last battle of the quest
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // What a battle won leaves, less what the shops took, is carried on.
        if (rows[i - 1].won) {
            EXPECT_GE(rows[i].gold, rows[i - 1].gold - rows[i].spent) << i;
        }
        if (rows[i].training) {
            ++trainings;
            EXPECT_EQ(before->battle, 5) << "training comes after battle 5 is won";
            EXPECT_TRUE(before->won);
            continue;
        }
        EXPECT_EQ(rows[i].battle, before->battle + (before->won ? 1 : 0)) << i;
        lostInARow = rows[i].won ? 0 : lostInARow + 1;
        before = &rows[i];
    }
    EXPECT_LE(trainings, 1) << "one training a quest";
    const autoplay::BATTLERECORD& last = rows.back();
    // A battle given up (the turn limit, a stall) ends the game.
    const bool givenUp = !last.won && (last.stalled || last.turns >= kTurnLimit);
    EXPECT_TRUE((last.won && last.battle == 11) || lostInARow == 3 ||
                int(rows.size()) - trainings == limit || givenUp);
}

TEST(AutoplayQuest, TheFirstQuestIsPlayedInOrderWithThePartyItLeaves) {
    if (kUnderSanitizers) GTEST_SKIP() << "a whole quest is played in the normal build only";
    constexpr int kBattles = 40;
    const std::vector<autoplay::BATTLERECORD> rows = PlayTheQuest(0, 100000, kBattles);
    ExpectPlayedInOrder(rows, kBattles);
    EXPECT_TRUE(rows.back().won && rows.back().battle == 11)
        << "the epilogue is won from this start";
    int trainings = 0;
    for (const autoplay::BATTLERECORD& r : rows) {
        EXPECT_EQ(r.quest, kQuestTitles[0]);
        trainings += r.training ? 1 : 0;
    }
    EXPECT_EQ(trainings, 1) << "battle 5 is won from this start";
    std::printf("%s", autoplay::ReportTable(rows).c_str());
}

// The report: the four quests (or the one OM2_AUTOPLAY_QUEST names, 0 to 3,
// so that the quests can be played side by side) from several start ticks
// (OM2_AUTOPLAY_STARTS, default 5), the table written to the file
// OM2_AUTOPLAY_QUEST_REPORT names (scripts/autoplay.sh).
TEST(AutoplayQuest, EveryQuestFromSeveralStartsForTheReport) {
    const char* path = std::getenv("OM2_AUTOPLAY_QUEST_REPORT");
    if (!path) GTEST_SKIP() << "set OM2_AUTOPLAY_QUEST_REPORT to a file for the table";
    const char* starts = std::getenv("OM2_AUTOPLAY_STARTS");
    const int startCount = starts ? std::max(1, std::atoi(starts)) : 5;
    const char* only = std::getenv("OM2_AUTOPLAY_QUEST");
    const int first = only ? std::clamp(std::atoi(only), 0, 3) : 0;
    const int last = only ? first : 3;
    std::vector<autoplay::BATTLERECORD> rows;
    long gameMs = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int q = first; q <= last; ++q)
        for (int s = 0; s < startCount; ++s) {
            const std::vector<autoplay::BATTLERECORD> run = PlayTheQuest(q, 100000 + 7919L * s);
            ExpectPlayedInOrder(run, 40);
            for (const autoplay::BATTLERECORD& r : run) {
                rows.push_back(r);
                gameMs += r.gameMs;
            }
        }
    const double realS =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::ofstream(path) << autoplay::ReportTable(rows);
    std::printf("%s", autoplay::ReportTable(rows).c_str());
    std::printf("%zu battles in %ld minutes of game time, %.0f s real\n", rows.size(),
                gameMs / 60000, realS);
}

} // namespace
