// Battles played through the real main window: a quest battle started by
// 142, fought with the mouse and the keys until it is won or lost, and ended
// through the end of battle into the genie's services (a stand-in until the
// services are built); the training battle; a saved battle resumed.
#include "battle_road.h"

#include "battle/screen/battle_words.h"
#include "battle/commands/command_menu_dlg.h"
#include "battle/saves/saved_game.h"
#include "data/hero.h"
#include "frontend/frontend_dialogs.h"
#include "frontend/screen_chain.h"

#include <cstring>
#include <filesystem>

namespace {

using namespace battleroad;

// The battle now in CurrentQuest with one weak enemy `cells` cells above
// hero 0's start (below for a negative count), which never moves and hardly
// hurts; no boxes, goal kind 0.
void OneWeakEnemyAbove(int cells) {
    ENEMY& e = *CurrentQuest.GetEnemy(0);
    const std::uint32_t start = FirstHeroStart();
    e.creature.SetLocation(
        PackLocation(LocationX(start), std::int16_t(LocationY(start) - 32 * cells)));
    e.creature.stat[STAT_HP] = 1;
    e.creature.stat[STAT_MOVEMENT] = 0;
    e.creature.stat[STAT_AP] = 1;
    e.creature.stat[STAT_HITPERCENT] = 100;
    e.creature.ability[ABILITY_DP] = 0;
    e.creature.SetRange(1);
    e.spell = kNoSpell;
    e.gold = 25;
    CurrentQuest.SetEnemyCount(1);
    CurrentQuest.SetBoxCount(0);
    GOAL goal = GoalTemplate;
    CurrentQuest.SetGoal(goal);
}

TEST_F(BattleRoad, AQuestBattleStartedBy142IsWonAndEndsInTheGeniesServices) {
    std::uint32_t enemyAt = 0, walkTo = 0;
    std::int32_t goldBefore = 0;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             EXPECT_EQ(QuestProgress.GetBattle(), 1);
             GiveParty(0, 1);
             StrongFirstHero();
             goldBefore = PlayerParty.gold;
             OneWeakEnemyAbove(4);
             enemyAt = CurrentQuest.GetEnemy(0)->creature.GetLocation();
             EnterBattle();
         },
         [] { return FirstPaint("road_won_first_paint"); }},
        // Hero 0 walks three cells towards the enemy and stays there.
        {[&] {
             EXPECT_EQ(GameFlags.Get(flags::Phase), flags::PhaseBattle);
             EXPECT_EQ(Battle.GetQuest()->GetEnemyCount(), 1);
             walkTo = PackLocation(LocationX(enemyAt), std::int16_t(LocationY(enemyAt) + 32));
         },
         [&] {
             const std::uint32_t hero = Battle.GetHero(0)->creature.GetLocation();
             return "click " + At(hero) + "\nwait-control " + std::to_string(menucmd::Move) +
                    " ticks=20\nticks 1\nshot road_command_menu\n# command menu: "
                    "Move\nclick-control " +
                    std::to_string(menucmd::Move) + "\nticks 2\nclick " + At(walkTo) +
                    "\nticks 3\nshot road_hero_walking\nwait-control " +
                    std::to_string(menucmd::Stay) +
                    " ticks=40\n# command menu: Stay\nclick-control " +
                    std::to_string(menucmd::Stay) +
                    "\nwait-text \"It is now the enemy's turn.\" ticks=20\n";
         }},
        // The enemies' side: the enemy strikes the hero beside it.
        {[&] {
             EXPECT_EQ(Battle.GetHero(0)->creature.GetLocation(), walkTo);
             backend->frames.clear();
             backend->recording = true;
         },
         [] { return std::string("key RETURN\n") + FirstPaint("road_your_turn_again"); }},
        // The hero strikes back and the battle is won.
        {[&] {
             backend->recording = false;
             SaveFrames("road_enemy_attack", 8);
             EXPECT_EQ(Battle.GetTurnState()->GetSide(), kHeroesSide);
         },
         [&] {
             return "click " + At(walkTo) + "\nwait-control " + std::to_string(menucmd::Attack) +
                    " ticks=20\n# command menu: Attack\nclick-control " +
                    std::to_string(menucmd::Attack) + "\nticks 2\nclick " + At(enemyAt) +
                    "\nwait-text \"you will meet with the genie.\" ticks=100\nticks 1\n"
                    "shot road_victory\nkey RETURN\nticks 5\n";
         }},
        {nullptr,
         [] { return std::string("wait-control 112 ticks=20\nshot road_main_menu\nend\n"); }},
    });
    ASSERT_EQ(servicesVisits.size(), 1u);
    const SERVICESVISIT& v = servicesVisits[0];
    EXPECT_EQ(v.counter, 2) << "the next battle follows a won one";
    EXPECT_EQ(v.flags.Get(flags::Phase), flags::PhaseNone);
    EXPECT_EQ(v.flags.Get(flags::ExitKind), 1);
    EXPECT_EQ(v.flags.Get(flags::UnsavedChanges), 1);
    EXPECT_EQ(v.flags.Get(flags::BattleResult), 0);
    EXPECT_EQ(v.playScreen, kFrontEndScreen);
    EXPECT_EQ(v.levelBattle, 1) << "the quest file's second battle read";
    EXPECT_EQ(v.battleBattle, 1) << "... and copied into the battle";
    EXPECT_GT(v.party.gold, goldBefore) << "the rat's gold came back with the party";
}

} // namespace

namespace {

using namespace battleroad;

// Hero 0 alone with 1 HP; the enemy beside it strikes hard and never misses.
void DoomedHero() {
    HERO& h = PlayerParty.member[0];
    h.creature.stat[STAT_HP] = 1;
    h.creature.ability[ABILITY_DP] = 0;
    ENEMY& e = *CurrentQuest.GetEnemy(0);
    e.creature.stat[STAT_AP] = 50;
}

bool SameMembers(const PARTY& a, const PARTY& b) {
    return std::memcmp(a.member, b.member, sizeof a.member) == 0 && a.gold == b.gold;
}

TEST_F(BattleRoad, ALostBattleLeavesThePartyAsItWasAndOffersTheSameBattleAgain) {
    BATTLESONGS songs;
    PARTY before;
    std::string startSongs, focusSongs;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             GiveParty(0, 1);
             OneWeakEnemyAbove(1);
             DoomedHero();
             before = PlayerParty;
             servicesAnswers = {209};
             EnterBattle();
         },
         [] { return FirstPaint("road_lost_first_paint"); }},
        // The game goes to the background and comes back.
        {[&] {
             startSongs = songs.Take();
             SendMessageA(hWndMain, WM_ACTIVATEAPP, 0, 0);
             SendMessageA(hWndMain, WM_ACTIVATEAPP, 1, 0);
             focusSongs = songs.Take();
         },
         [] {
             return std::string(
                        "char e\nwait-text \"end your turn\" ticks=20\n# Yes\nclick-control 6\n"
                        "wait-text \"It is now the enemy's turn.\" ticks=20\nkey RETURN\n"
                        "wait-text \"Your party was defeated.\" ticks=100\nticks 1\n"
                        "shot road_defeat\nkey RETURN\n") +
                    FirstPaint("road_lost_offered_again");
         }},
        // Leaving the battle as the game menu's exit does.
        {[] {
             EXPECT_EQ(GameFlags.Get(flags::Phase), flags::PhaseBattle);
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
    ASSERT_EQ(servicesVisits.size(), 1u);
    const SERVICESVISIT& v = servicesVisits[0];
    EXPECT_EQ(v.flags.Get(flags::ExitKind), 2);
    EXPECT_EQ(v.counter, 1) << "the same battle again";
    EXPECT_EQ(v.levelBattle, 0);
    EXPECT_TRUE(SameMembers(v.party, before)) << "nothing of the lost battle is kept";
    EXPECT_EQ(nPlayScreen, kFrontEndScreen);
    EXPECT_EQ(startSongs, "- om2batt");
    EXPECT_EQ(focusSongs, "- om2batt") << "silent in the background, played again on return";
    EXPECT_EQ(songs.Take(), "- om2batt2 - om2batt - om2town - om2town - om2batt - om2town")
        << "the blow, the defeat's pause and the town song, the end, the battle offered again "
           "and left";
}

// The battle now in CurrentQuest with one weak enemy above hero 0 (below
// when dy is 1), with or without the quest's own boxes.
void WeakEnemyBesideTheFirstHero(bool keepBoxes, int dy = -1) {
    const std::uint16_t boxes = CurrentQuest.GetBoxCount();
    OneWeakEnemyAbove(-dy);
    if (keepBoxes) CurrentQuest.SetBoxCount(boxes);
}

// The same in the battle under way (a battle re-read by the end of the one
// before has lost the test's changes).
void WeakEnemyBesideTheFirstHeroNow(int dy) {
    QUEST& q = *Battle.GetQuest();
    ENEMY& e = *q.GetEnemy(0);
    const std::uint32_t hero = Battle.GetHero(0)->creature.GetLocation();
    e.creature.SetLocation(PackLocation(LocationX(hero), std::int16_t(LocationY(hero) + 32 * dy)));
    e.hitPoints = 1;
    e.alive = 1;
    q.SetEnemyCount(1);
    q.SetBoxCount(0);
    GOAL goal = GoalTemplate;
    q.SetGoal(goal);
}

// Hero 0 strikes the enemy above it (below when dy is 1); the notice that
// follows is waited for.
std::string StrikeAbove(const std::string& notice, int dy = -1) {
    const std::uint32_t hero = Battle.GetHero(0)->creature.GetLocation();
    return "click " + At(hero) + "\nwait-control " + std::to_string(menucmd::Attack) +
           " ticks=20\n# command menu: Attack\nclick-control " + std::to_string(menucmd::Attack) +
           "\nticks 2\nclick " +
           At(PackLocation(LocationX(hero), std::int16_t(LocationY(hero) + 32 * dy))) +
           "\nwait-text \"" + notice + "\" ticks=100\nticks 1\n";
}

int treasureLeftRuns = 0;
INT_PTR TreasureLeftStandIn(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return FALSE;
    ++treasureLeftRuns;
    EndDialog(dialog, IDOK);
    return TRUE;
}

TEST_F(BattleRoad, ABattleWonWithABoxLeftGoesOnWithTheBoxesCounted) {
    treasureLeftRuns = 0;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             GiveParty(0, 1);
             StrongFirstHero();
             WeakEnemyBesideTheFirstHero(true);
             ASSERT_GT(CurrentQuest.GetBoxCount(), 0);
             SetTreasureLeftDlgProc(TreasureLeftStandIn);
             EnterBattle();
         },
         [] { return FirstPaint("road_box_left_first_paint"); }},
        {nullptr,
         [] {
             return StrikeAbove("You have defeated all the enemies.") +
                    "shot road_box_left_victory\nkey RETURN\n"
                    "wait-text \"it is your turn again\" ticks=50\nkey RETURN\nticks 3\n";
         }},
        {[] {
             EXPECT_EQ(treasureLeftRuns, 1);
             EXPECT_EQ(Battle.GetQuest()->GetGoal()->GetKind(), GOAL_OPEN_BOXES);
             EXPECT_EQ(GameFlags.Get(flags::BattleResult), flags::ResultNone);
             EXPECT_EQ(GameFlags.Get(flags::Phase), flags::PhaseBattle);
             EXPECT_EQ(QuestProgress.GetBattle(), 1);
             SetTreasureLeftDlgProc(nullptr);
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] {
             return std::string("shot road_box_left_goes_on\nwait-control 112 ticks=20\nend\n");
         }},
    });
    EXPECT_TRUE(servicesVisits.empty());
}

// The eleventh battle of a quest file, played once the tenth is won: won
// twice, the counter stays at 11, and the game can still be saved.
TEST_F(BattleRoad, TheEpilogueIsWonTwiceWithTheCounterAtElevenAndSavedAfter) {
    const std::string saved = shots + "/epilogue.sav";
    std::filesystem::remove(saved);
    int saves = 0;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             QuestProgress.SetBattle(kQuestFinished);
             ClearQuestBuffers();
             LoadQuestData(hWndMain, 0);
             GiveParty(0, 1);
             StrongFirstHero();
             WeakEnemyBesideTheFirstHero(false, 1); // the epilogue's heroes start on row 0
             servicesAnswers = {209, 0};
             duringServices = [&] { saves += SaveGame(saved.c_str()); };
             EnterBattle();
         },
         [] { return FirstPaint("road_epilogue_first_paint"); }},
        {nullptr,
         [] {
             return StrikeAbove("You have defeated all the enemies", 1) + "key RETURN\n" +
                    FirstPaint("road_epilogue_again");
         }},
        {[] { WeakEnemyBesideTheFirstHeroNow(1); },
         [] {
             return StrikeAbove("You have defeated all the enemies", 1) +
                    "key RETURN\nwait-control 112 ticks=20\nend\n";
         }},
    });
    ASSERT_EQ(servicesVisits.size(), 2u);
    for (const SERVICESVISIT& v : servicesVisits) {
        EXPECT_EQ(v.counter, kQuestFinished);
        EXPECT_EQ(v.title, "The Ember Pits") << "the epilogue read again";
        EXPECT_EQ(v.flags.Get(flags::ExitKind), 1);
    }
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(std::filesystem::exists(saved));
}

// The quest file gone by the end of a battle: its message, then the game
// ends; no genie's services, no next screen.
TEST_F(BattleRoad, AQuestFileThatCannotBeReadAtTheEndOfABattleEndsTheGame) {
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[] {
             GiveParty(0, 6);
             EnterBattle(cmd::StartTraining);
         },
         [] { return FirstPaint("road_quest_file_gone_first_paint"); }},
        {[] { SetQuestFilePath(0, "/nonexistent/om2_gam1.dta"); },
         [] {
             return std::string("char x\nwait-control 6 ticks=20\n# Yes\nclick-control 6\n"
                                "wait-text \"om2_gam1.dta, is missing or damaged\" ticks=20\n"
                                "shot road_quest_file_gone\nkey RETURN\n");
         }},
    });
    EXPECT_TRUE(servicesVisits.empty());
    EXPECT_FALSE(IsWindow(hWndMain));
}

} // namespace

namespace {

using namespace battleroad;

TEST_F(BattleRoad, TheFirstBattleOfEachQuestAtItsFirstPaint) {
    std::vector<PHASE> phases;
    for (int q = 0; q < kQuestCount; ++q) {
        phases.push_back({[q] {
                              if (q > 0) PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
                          },
                          [q] { return ToPartyCreation(kQuest1Button + q, q == 0); }});
        phases.push_back({[q] {
                              GiveParty(q, 6);
                              EnterBattle();
                          },
                          [q] {
                              return FirstPaint("road_quest" + std::to_string(q + 1) +
                                                "_battle1_first_paint");
                          }});
    }
    phases.push_back({[] { PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0); },
                      [] { return std::string("wait-control 112 ticks=20\nend\n"); }});
    Play(phases);
    EXPECT_TRUE(servicesVisits.empty());
}

} // namespace

namespace {

using namespace battleroad;

// The information dialogs as the stand-ins see them.
std::vector<std::string> infoShown;
INT_PTR HeroInfoStandIn(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return FALSE;
    infoShown.push_back("hero " + std::string(CurrentHero.creature.GetName()));
    CurrentHero.creature.SetName("Changed by the dialog");
    EndDialog(dialog, IDOK);
    return TRUE;
}
INT_PTR EnemyInfoStandIn(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return FALSE;
    infoShown.push_back("enemy " + std::string(ShownEnemy.creature.GetName()));
    EndDialog(dialog, IDOK);
    return TRUE;
}

// The view centred on p, then a right click on it.
PHASE RightClickOn(std::function<std::uint32_t()> where) {
    auto at = std::make_shared<std::uint32_t>(0);
    return {[where, at] {
                *at = where();
                Battle.CenterOn(*at);
            },
            [at] { return "rclick " + At(*at) + "\nticks 2\n"; }};
}

TEST_F(BattleRoad, TheMouseShowsUnitsScrollsAtTheEdgesAndTakesTheFocusBack) {
    infoShown.clear();
    std::int16_t scrollX = 0;
    std::string enemyName;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[] {
             GiveParty(0, 6);
             EnterBattle();
         },
         [] { return FirstPaint("road_mouse_first_paint"); }},
        {[] {
             SetHeroInfoDlgProc(HeroInfoStandIn);
             SetEnemyInfoDlgProc(EnemyInfoStandIn);
             CurrentHero.creature.SetName("Before");
         },
         [] { return std::string("ticks 1\n"); }},
        RightClickOn([] { return Battle.GetQuest()->GetEnemy(0)->creature.GetLocation(); }),
        RightClickOn([] { return Battle.GetQuest()->GetBox(0)->GetLocation(); }),
        RightClickOn([] { return Battle.GetHero(2)->creature.GetLocation(); }),
        // The cursor rests right of the view: the timer scrolls 32 pixels a tick.
        {[&] {
             EXPECT_EQ(std::string(CurrentHero.creature.GetName()), "Before");
             enemyName = "enemy " + std::string(Battle.GetQuest()->GetEnemy(0)->creature.GetName());
             Battle.SetScroll(0, 0);
             scrollX = Battle.GetScrollX();
         },
         [] {
             return std::string("move 790 300\nticks 3\nshot road_edge_scroll\nmove 400 300\n");
         }},
        // The focus lost to nothing: the hold flag stops the timer until the
        // mouse moves over the window again.
        {[&] {
             EXPECT_GE(Battle.GetScrollX() - scrollX, 64);
             SetFocus(nullptr);
             EXPECT_EQ(nHoldFlag, 1);
         },
         [] { return std::string("ticks 1\nmove 410 300\nticks 1\n"); }},
        {[] {
             EXPECT_EQ(nHoldFlag, 0);
             SetHeroInfoDlgProc(nullptr);
             SetEnemyInfoDlgProc(nullptr);
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
    ASSERT_EQ(infoShown.size(), 2u) << "a box shows nothing";
    EXPECT_EQ(infoShown[0], enemyName);
    EXPECT_EQ(infoShown[1], "hero " + std::string(PlayerParty.member[2].creature.GetName()));
}

// Quest 1's ninth battle is won by beating its goal enemy, who stands guard
// on the goal's cell; a right click on him opens the enemy's sheet on him.
TEST_F(BattleRoad, ARightClickOnTheGoalEnemyShowsHisSheet) {
    std::string name;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[] {
             GiveParty(0, 6);
             QuestProgress.SetBattle(9);
             ASSERT_EQ(LoadQuestBattle(QuestFilePath(0), QuestProgress, CurrentQuest), 1);
             ASSERT_EQ(CurrentQuest.GetGoal()->GetKind(), GOAL_DEFEAT_GOAL_ENEMY);
             EnterBattle();
         },
         [] { return FirstPaint("road_goal_enemy_first_paint"); }},
        {[&] {
             name = Battle.GetGoalEnemy()->creature.GetName();
             ShownEnemy = ENEMY{};
             CurrentHero.creature.SetName("Before");
             Battle.CenterOn(Battle.GetGoalEnemy()->creature.GetLocation());
         },
         [&] {
             return "rclick " + At(Battle.GetGoalEnemy()->creature.GetLocation()) +
                    "\nwait-text \"" + name +
                    "\" ticks=20\nshot road_goal_enemy_sheet\nkey RETURN\nticks 2\n";
         }},
        {[&] {
             EXPECT_EQ(std::string(ShownEnemy.creature.GetName()), name);
             EXPECT_EQ(ShownEnemy.GetHitPoints(), Battle.GetGoalEnemy()->GetHitPoints());
             EXPECT_EQ(std::string(CurrentHero.creature.GetName()), "Before");
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
    EXPECT_EQ(name, "Gorrak the Red");
}

// What the arrow keys might touch besides the view.
struct SNAPSHOT {
    std::vector<std::uint32_t> units; // the heroes', then the enemies' cells
    WORD flags[2] = {};
    std::int32_t side = 0, turn = 0;
    bool operator==(const SNAPSHOT&) const = default;
};
SNAPSHOT Snapshot() {
    SNAPSHOT s;
    for (std::int16_t i = 0; i < Battle.GetParty()->MemberCount(); ++i)
        s.units.push_back(Battle.GetHero(i)->creature.GetLocation());
    for (std::uint16_t i = 0; i < Battle.GetQuest()->GetEnemyCount(); ++i)
        s.units.push_back(Battle.GetQuest()->GetEnemy(i)->creature.GetLocation());
    s.flags[0] = GameFlags.GetWord(0);
    s.flags[1] = GameFlags.GetWord(1);
    s.side = Battle.GetTurnState()->GetSide();
    s.turn = Battle.GetTurnState()->GetTurnNumber();
    return s;
}

// The arrow keys scroll the view whoever's side it is, and do nothing else:
// pressed while the enemies play, the enemies play on and hand the turn back.
TEST_F(BattleRoad, TheArrowKeysScrollTheViewWhileTheEnemiesPlayOn) {
    SNAPSHOT before;
    std::vector<std::uint32_t> unitsAtStart;
    plat::Surface screen;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[] {
             GiveParty(0, 6);
             EnterBattle();
         },
         [] { return FirstPaint("road_keys_first_paint"); }},
        {[&] { unitsAtStart = Snapshot().units; },
         [] {
             return std::string("char e\nwait-text \"end your turn\" ticks=20\n# Yes\n"
                                "click-control 6\nwait-text \"It is now the enemy's turn.\" "
                                "ticks=20\nkey RETURN\nticks 3\n");
         }},
        // No tick passes between the keys and the next look.
        {[&] {
             ASSERT_EQ(Battle.GetTurnState()->GetSide(), kEnemiesSide);
             Battle.SetScroll(0, 0);
             before = Snapshot();
             screen = plat::ComposeScreen();
         },
         // The shot, a step after the keys, comes once they are handled.
         [] { return std::string("key RIGHT\nkey DOWN\nshot road_keys_enemies_side\n"); }},
        {[&] {
             EXPECT_EQ(Battle.GetScrollX(), 32);
             EXPECT_EQ(Battle.GetScrollY(), 32);
             EXPECT_TRUE(Snapshot() == before) << "the keys only scroll";
             EXPECT_TRUE(plat::ComposeScreen().pixels != screen.pixels)
                 << "and the view is redrawn";
         },
         [] {
             return std::string("wait-text \"It is now your turn.\" ticks=600\nkey RETURN\n"
                                "ticks 2\n");
         }},
        {[&] {
             EXPECT_EQ(Battle.GetTurnState()->GetSide(), kHeroesSide) << "the enemies played";
             EXPECT_NE(Snapshot().units, unitsAtStart) << "and moved";
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
}

} // namespace

namespace {

using namespace battleroad;

// A game saved between battles reopens the genie's services, whose Play
// Quest reads the quest's battle first; when that read fails the game ends
// there, and no battle is started behind its message.
TEST_F(BattleRoad, PlayQuestAfterAFailedQuestReadStartsNoBattle) {
    const std::string saved = shots + "/between.sav";
    std::filesystem::remove(saved);
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             GiveParty(0, 6);
             GameFlags.Set(flags::Phase, flags::PhaseNone);
             Battle.GetQuest()->SetMagic("GAME"); // as after a battle
             ASSERT_EQ(SaveGame(saved.c_str()), 1);
             SetGenieServicesScreen(ServicesStandIn);
             servicesAnswers = {209};
             SetQuestFilePath(0, "/nonexistent/om2_gam1.dta");
             PostMessageA(hWndMain, WM_COMMAND, cmd::MainMenu, 0);
         },
         [&] {
             return "wait-control 112 ticks=20\n# main menu: Continue previously saved "
                    "quest...\nclick-control 105\nwait-text \"Load Game\" "
                    "ticks=20\ntype " +
                    saved +
                    "\nkey RETURN\nwait-text \"om2_gam1.dta, is missing or damaged\" ticks=20\n"
                    "key RETURN\n";
         }},
    });
    SetGenieServicesScreen(nullptr);
    ASSERT_EQ(servicesVisits.size(), 1u);
    EXPECT_EQ(nPlayScreen, kFrontEndScreen);
    EXPECT_NE(GameFlags.Get(flags::Phase), flags::PhaseBattle) << "no battle started";
    EXPECT_FALSE(IsWindow(hWndMain));
}

} // namespace
