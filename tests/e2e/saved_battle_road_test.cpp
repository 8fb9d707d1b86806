// Battles saved and resumed through the real main window: saved mid-turn
// with the Save button, left, loaded from the main menu's "Continue
// previously saved quest..." and resumed (247) as they were; a battle saved
// on the enemies' side, which the enemies then play; a saved training battle,
// which comes back on its arena.
#include "battle_road.h"

#include "battle/commands/command_menu_dlg.h"
#include "battle/grid/node_list.h"
#include "battle/saves/saved_game.h"
#include "data/game_paths.h"

#include <filesystem>

namespace {

using namespace battleroad;

// Plays battles through the main window, saves them, goes back to the main menu and loads them
// again, comparing the battle before and after. Each test hands Play a list of phases, which pair
// an optional function working directly on the game with one that returns script text. Snapshots
// taken in one phase are kept in the test's locals and compared in a later one. The fixture points
// the game's directory at a folder of the test's own, so a bare file name typed in a dialog and a
// full path given to SaveGame mean the same file.
struct UNITS {
    std::vector<std::uint32_t> at;
    // Filled by Heroes() only. Enemies() leaves it empty, so comparing two enemy snapshots
    // compares locations alone.
    std::vector<int> acted;
    bool operator==(const UNITS&) const = default;
};

UNITS Heroes() {
    UNITS u;
    // Entries follow member order, so two heroes who swapped places make the snapshots differ even
    // though the set of locations is the same.
    for (std::int16_t i = 0; i < Battle.GetParty()->MemberCount(); ++i) {
        u.at.push_back(Battle.GetHero(i)->creature.GetLocation());
        u.acted.push_back(Battle.GetHero(i)->creature.GetActionState());
    }
    return u;
}

UNITS Enemies() {
    UNITS u;
    for (std::uint16_t i = 0; i < Battle.GetQuest()->GetEnemyCount(); ++i)
        u.at.push_back(Battle.GetQuest()->GetEnemy(i)->creature.GetLocation());
    return u;
}

class SavedBattleRoad : public BattleRoad {
  protected:
    void SetUp() override {
        // The base set-up comes first because the folder is built below from its shots path.
        BattleRoad::SetUp();
        // A folder of the test's own: the tests run side by side, and each
        // starts on an empty folder.
        folder =
            shots + "/saves/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Remembered before a phase changes it, so that TearDown can put it back.
        gameDirectory = GameDirectory();
    }
    void TearDown() override {
        SetGameDirectory(gameDirectory);
        BattleRoad::TearDown();
    }
    // The game's files dialogs start in the game's directory.
    PHASE SavesHere(PHASE p) {
        // Copied out before p.before is replaced; otherwise the wrapper would call itself. It is
        // captured by value because p is gone by the time the phase runs, and it may be empty,
        // hence the test before the call.
        auto before = p.before;
        p.before = [this, before] {
            // The directory changes when the phase runs, not when the list is built, and it stays
            // changed for the later phases until TearDown. Wrapping one phase ahead of the first
            // save is therefore enough.
            SetGameDirectory(folder);
            if (before) before();
        };
        return p;
    }
    std::string folder;
    std::string gameDirectory;
};

TEST_F(SavedBattleRoad, ABattleSavedMidTurnIsResumedAsItWas) {
    // Declared outside Play because the phases capture them by reference: one phase fills them
    // after the save, and another reads them after the load.
    UNITS heroes, enemies;
    std::int16_t scrollX = 0, scrollY = 0;
    std::int32_t turn = 0;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        SavesHere({[] {
                       GiveParty(0, 6);
                       EnterBattle();
                   },
                   [] { return FirstPaint("road_saved_first_paint"); }}),
        // Hero 0 stays where it stands; the turn goes on with five to act.
        {nullptr,
         [] {
             // The script is built when its phase needs it, since the hero's location is known
             // only once the battle exists. The arrow key comes before the save, so the view it
             // leaves is the one that has to come back.
             return "click " + At(Battle.GetHero(0)->creature.GetLocation()) + "\nwait-control " +
                    std::to_string(menucmd::Stay) +
                    " ticks=20\n# command menu: Stay\nclick-control " +
                    std::to_string(menucmd::Stay) + "\nticks 2\nkey RIGHT\nticks 1\n" +
                    "char s\nwait-text \"Save Game\" ticks=20\ntype midturn.sav\nkey RETURN\n"
                    "wait-text \"saved\" ticks=20\nkey RETURN\nticks 2\n";
         }},
        {[&] {
             heroes = Heroes();
             enemies = Enemies();
             scrollX = Battle.GetScrollX();
             scrollY = Battle.GetScrollY();
             turn = Battle.GetTurnState()->GetTurnNumber();
             // Shows that Stay was carried out before the save. Without it, the comparison after
             // loading could pass on a battle in which nobody had acted.
             EXPECT_EQ(heroes.acted[0], 1);
             EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 0) << "the save cleared it";
             // Posted, so the battle is left from the game's own message loop after this function
             // has returned and its snapshots are complete.
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] {
             return "wait-control 112 ticks=20\n# main menu: Continue previously saved "
                    "quest...\nclick-control 105\nwait-text \"Load Game\" "
                    "ticks=20\ntype midturn.sav\nkey RETURN\n" +
                    FirstPaint("road_saved_resumed");
         }},
        {[&] {
             EXPECT_EQ(GameFlags.Get(flags::Phase), flags::PhaseBattle);
             EXPECT_EQ(nPlayScreen, kPlayScreen);
             EXPECT_TRUE(Heroes() == heroes);
             EXPECT_TRUE(Enemies() == enemies);
             EXPECT_EQ(Battle.GetScrollX(), scrollX) << "the saved view, not centred";
             EXPECT_EQ(Battle.GetScrollY(), scrollY);
             EXPECT_EQ(Battle.GetTurnState()->GetTurnNumber(), turn);
             EXPECT_EQ(Battle.GetTurnState()->GetSide(), kHeroesSide);
             // Six heroes less hero 0, who has stayed, leaves five highlights.
             EXPECT_EQ(Battle.GetHighlights()->GetCount(), 5) << "the five still to act";
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
    // Neither leaving the battle nor loading it may pass through the genie's services.
    EXPECT_TRUE(servicesVisits.empty());
}

TEST_F(SavedBattleRoad, ABattleSavedOnTheEnemiesSideIsPlayedOnByTheEnemies) {
    UNITS enemies;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        SavesHere({[] {
                       GiveParty(0, 6);
                       EnterBattle();
                   },
                   [] { return FirstPaint("road_enemy_side_first_paint"); }}),
        // Saved as if the heroes had handed the turn over.
        {[&] {
             enemies = Enemies();
             *Battle.GetTurnState()->GetSidePtr() = kEnemiesSide;
             // The side is switched only around this call, so the file says enemies while the
             // running battle goes back to the heroes before it is left. EXPECT also matters here:
             // a failing ASSERT would return before the side is restored.
             EXPECT_EQ(SaveGame((folder + "/enemies.sav").c_str()), 1);
             *Battle.GetTurnState()->GetSidePtr() = kHeroesSide;
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] {
             // No input is given between the load and the message about the player's turn, so the
             // enemies have to play by themselves. The long limit of 600 ticks leaves them time
             // for it, and RETURN then closes the message.
             return std::string("wait-control 112 ticks=20\n# main menu: Continue previously saved "
                                "quest...\nclick-control 105\n"
                                "wait-text \"Load Game\" ticks=20\ntype enemies.sav\nkey RETURN\n"
                                "ticks 3\nshot road_enemy_side_resumed\n"
                                "wait-text \"It is now your turn.\" ticks=600\nticks 2\n"
                                "shot road_enemy_side_played\nkey RETURN\nticks 2\n");
         }},
        {[&] {
             EXPECT_EQ(Battle.GetTurnState()->GetSide(), kHeroesSide) << "the enemies played";
             // One enemy in a new location is enough to make the snapshots differ.
             EXPECT_FALSE(Enemies() == enemies) << "and moved";
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
}

TEST_F(SavedBattleRoad, ASavedTrainingBattleComesBackOnItsArena) {
    UNITS enemies;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        SavesHere({[] {
                       GiveParty(0, 6);
                       EnterBattle(cmd::StartTraining);
                   },
                   [] { return FirstPaint("road_training_saved_first_paint"); }}),
        {[&] {
             enemies = Enemies();
             // Saved by a direct call, without the Save dialog. The load below still goes through
             // the menu and its dialog, which finds training.sav by its bare name.
             EXPECT_EQ(SaveGame((folder + "/training.sav").c_str()), 1);
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] {
             return std::string("wait-control 112 ticks=20\n# main menu: Continue previously saved "
                                "quest...\nclick-control 105\n"
                                "wait-text \"Load Game\" ticks=20\ntype training.sav\n"
                                "key RETURN\n") +
                    FirstPaint("road_training_resumed");
         }},
        {[&] {
             EXPECT_EQ(GameFlags.Get(flags::Training), 1);
             // Three cells with three different tiles are checked, so a map filled with a single
             // tile could not pass.
             EXPECT_EQ(Battle.TileAt(15, 10), 885) << "the arena, not train.dta's cells";
             EXPECT_EQ(Battle.TileAt(14, 9), 886);
             EXPECT_EQ(Battle.TileAt(0, 0), 889);
             EXPECT_TRUE(Enemies() == enemies);
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
}

} // namespace
