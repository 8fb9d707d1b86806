// The enemies' side played on a real battle on the headless backend: the
// steps are driven the way the battle screen's timer drives them (one step a
// tick, a skipped tick after each walking step, a wait of three ticks after
// an enemy arrives), with the hand-over messages answered and the scenes
// played for real.
#include "battle_fixture.h"
#include "battle_map.h"
#include "turn_fixture.h"

#include "ui/ui_test_util.h"

#include "battle/turn/combat.h"
#include "battle/enemies/enemy_ai.h"
#include "battle/enemies/enemy_turn.h"
#include "battle/enemies/enemy_turn_grid.h"
#include "battle/turn/turn_engine.h"
#include "battle/screen/battle_words.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "shell/command_ids.h"
#include "shell/startup_bitmaps.h"
#include "ui/message_box_layouts.h"

#include <algorithm>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace w32;

class EnemyTurnTest : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        battletest::BindGameSheets();
        StartupBitmaps.hBackGrd = battletest::TileSheet();
        static HBITMAP off = LoadBitmapA(nullptr, "OffScreenTile");
        static HBITMAP affects = LoadBitmapA(nullptr, "Affects");
        static HBITMAP affectsMk = LoadBitmapA(nullptr, "AffectsMk");
        StartupBitmaps.hOffScreenTile = off;
        StartupBitmaps.hAffects = affects;
        StartupBitmaps.hAffectsMk = affectsMk;
        tileTable.assign(kTileCapacity, TILE{});
        for (int i = 0; i < 5; ++i)
            tileTable[i] = FixtureTiles()[i];
        GameBuffers.pTileTable = tileTable.data();
        GameFlags.Clear();
        GameFlags.Set(flags::Phase, flags::PhaseBattle);
        ResetBattleWords();
        window = MakeMainWindow();
        InstallEnemyTurn();
    }
    void TearDown() override {
        SetEnemyTurnStarter(nullptr);
        Battle.FreeEnemyPlan();
        Battle.FreeMoves();
        Battle.FreeCellList();
        Battle.FreeHighlights();
        Battle.FreePath();
        pActingEnemy = nullptr;
        GameBuffers.pTileTable = nullptr;
        GameFlags.Clear();
        DialogTest::TearDown();
    }

    // The battle of the picture, with every hero at `hp` and strong enough
    // enemies; the global battle plays it.
    void Load(const std::vector<std::string>& picture, std::int16_t goalKind = 0) {
        map = std::make_unique<BattleMap>(picture, goalKind);
        for (int i = 0; i < map->heroCount; ++i) {
            HERO& h = map->Hero(i);
            h.creature.stat[STAT_HP] = 40;
            h.hitPoints = 40;
            h.creature.SetName("Hero");
            h.SetPicture(3);
        }
        map->party.SetCount(map->heroCount);
        for (ENEMY& e : map->enemies) {
            e.creature.stat[STAT_HP] = 20;
            e.hitPoints = 20;
            e.creature.stat[STAT_AP] = 8;
            e.creature.stat[STAT_MOVEMENT] = 4;
            e.creature.stat[STAT_HITPERCENT] = 100;
            e.creature.SetRange(1);
            e.spell = kNoSpell;
            e.creature.SetName("Ghoul");
            e.creature.picture = 12;
        }
    }
    // Hands the battle to the global battle object and the heroes' side over
    // to the enemies with End Turn.
    void Start() {
        Battle.SetQuestEnemies(map->enemies);
        Battle.SetQuestBoxes(map->boxes);
        QUEST& quest = *Battle.GetQuest();
        quest.SetEnemyCount(map->quest.GetEnemyCount());
        quest.SetBoxCount(0);
        *quest.GetGoal() = *map->quest.GetGoal();
        Battle.SetParty(map->party);
        HDC screen = GetDC(nullptr);
        Battle.SetupLevel(map->cells, screen, battletest::TileSheet(), 0);
        Battle.SetupHeroSprites(screen);
        ReleaseDC(nullptr, screen);
        Battle.GetTurnState()->Attach(Battle.GetParty(), Battle.GetQuest());
        Battle.SetSelectedHero(0);
        Battle.NewCellList();
        ExpectMessage("It is now the enemy's turn. ");
        EndTurn(Battle, window);
    }
    void ExpectMessage(std::string expected) {
        Step([expected] {
            char shown[256] = {};
            GetDlgItemTextA(Top(), kMessageTextControlId, shown, sizeof shown);
            EXPECT_EQ(std::string(shown), expected);
        });
        Key(VK_RETURN, 13);
    }

    // One tick of the battle screen's timer on the enemies' side; true when
    // it ran a step.
    bool Tick() {
        if (GameFlags.Get(flags::BattleResult) != flags::ResultNone) return false;
        ++nTickCounter;
        if (nHoldFlag) return false;
        if (nPauseCounter == 1) {
            nPauseCounter = 2;
            return false;
        }
        if (Battle.GetTurnState()->GetSide() != kEnemiesSide) return false;
        if (bEnemyWait && nTickCounter < 3) return false;
        bEnemyWait = 0;
        EnemyTurn(Battle, window);
        return true;
    }
    // Ticks until the enemies' side has ended; per step run, the tick it ran
    // at and the acting enemy's column after it.
    std::string Play(int maxTicks = 200) {
        std::string trace;
        for (int t = 1; t <= maxTicks; ++t) {
            if (Battle.GetTurnState()->GetSide() != kEnemiesSide ||
                GameFlags.Get(flags::BattleResult) != flags::ResultNone)
                break;
            ENEMY* actor = pActingEnemy;
            if (!Tick()) continue;
            if (!trace.empty()) trace += ' ';
            trace += std::to_string(t) + ":" +
                     std::to_string(actor ? PosX(actor->creature.GetLocation()) / kCellPixels : -1);
        }
        return trace;
    }
    static std::vector<int> PostedCommands() {
        std::vector<int> ids;
        MSG m;
        while (plat::TakeMessage(&m))
            if (m.message == WM_COMMAND)
                ids.push_back(LOWORD(m.wParam));
            else
                DispatchMessageA(&m); // paints the main window, so that no repaint is pending
        return ids;
    }
    HERO& LiveHero(int i) { return *Battle.GetHero(std::int16_t(i)); }
    ENEMY& Foe(int i) { return map->Enemy(i); }

    SpellTable items;
    std::vector<TILE> tileTable;
    std::unique_ptr<BattleMap> map;
    HWND window = nullptr;
};

// A whole turn of one enemy four cells from the hero: the plan and move
// range in one step, the path step, four cells each two ticks apart, the
// blow once three ticks have passed since planning, then back to the heroes.
TEST_F(EnemyTurnTest, AnEnemyWalksFourCellsStrikesAndGivesTheTurnBack) {
    Load({"H....E"});
    Start();
    ExpectMessage("It is now your turn.");
    EXPECT_EQ(Play(), "1:5 2:5 4:4 6:3 8:2 10:1 11:1 12:1");
    std::filesystem::create_directories("shots");
    plat::WritePng("shots/enemy_turn_after_blow.png", plat::ComposeScreen());
    EXPECT_EQ(PosX(Foe(0).creature.GetLocation()), 1 * kCellPixels);
    EXPECT_EQ(Combat.target, &LiveHero(0));
    EXPECT_EQ(Combat.kind, ACTION_ENEMY_ATTACK);
    EXPECT_EQ(LiveHero(0).hitPoints, 40 - Combat.amount);
    EXPECT_GT(Combat.amount, 0);
    EXPECT_EQ(Battle.GetTurnState()->GetSide(), kHeroesSide);
    EXPECT_EQ(pActingEnemy, nullptr);
    EXPECT_EQ(nHoldFlag, 0);
    EXPECT_EQ(LiveHero(0).creature.GetActionState(), 0);
}

// Two enemies: the first one that cannot move strikes from where it stands,
// the second follows in the record's order.
TEST_F(EnemyTurnTest, EnemiesActInTheRecordsOrder) {
    Load({"#E#", "EH.", "###"});
    Foe(0).creature.stat[STAT_MOVEMENT] = 0;
    Foe(1).creature.stat[STAT_MOVEMENT] = 0;
    Start();
    ExpectMessage("It is now your turn.");
    Play();
    EXPECT_EQ(Foe(0).creature.GetActionState(), kEnemyDone);
    EXPECT_EQ(Foe(1).creature.GetActionState(), kEnemyDone);
    EXPECT_EQ(Combat.enemy, Battle.GetQuest()->GetEnemy(1)); // the last blow was the second's
    EXPECT_LT(LiveHero(0).hitPoints, 40);
}

// The last hero falls in the first enemy's scene: its next step loses the
// battle, and the other enemy never acts.
TEST_F(EnemyTurnTest, TheLastHeroFallsAndTheBattleIsLost) {
    Load({"EH.......E"});
    Start();
    LiveHero(0).hitPoints = 1;
    Play();
    EXPECT_FALSE(LiveHero(0).IsAlive());
    EXPECT_EQ(GameFlags.Get(flags::BattleResult), flags::ResultLost);
    const std::vector<int> posted = PostedCommands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), cmd::EndOfBattle), posted.end());
    EXPECT_EQ(Foe(1).creature.GetActionState(), kEnemyToAct);
    EXPECT_EQ(PosX(Foe(1).creature.GetLocation()), 9 * kCellPixels);
}

// Which of two heroes beside a standing enemy is struck: the plan's kill
// before a possible kill before none, then the larger estimate, then the
// first in the list.
struct TargetCase {
    const char* what;
    std::int16_t hp0, dp0, hp1, dp1;
    int struck;
};

class EnemyTargetTest : public EnemyTurnTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(EnemyTargetTest, TheBestRatedHeroIsStruck) {
    const TargetCase& c = GetParam();
    Load({"HEH"});
    Foe(0).creature.stat[STAT_MOVEMENT] = 0;
    map->Hero(0).hitPoints = c.hp0;
    map->Hero(0).creature.SetDP(c.dp0);
    map->Hero(1).hitPoints = c.hp1;
    map->Hero(1).creature.SetDP(c.dp1);
    Start();
    ExpectMessage("It is now your turn.");
    Play();
    EXPECT_EQ(Combat.target, &LiveHero(c.struck)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyTargetTest,
    ::testing::Values(TargetCase{"equal estimates: the first listed", 40, 0, 40, 0, 0},
                      TargetCase{"the larger estimate", 40, 3, 40, 0, 1},
                      TargetCase{"a sure kill over a larger estimate", 2, 3, 40, 0, 0}));

} // namespace

namespace {

// Goal kind 2: the goal's enemy acts after every other enemy, and the goal
// object travels with it cell by cell.
TEST_F(EnemyTurnTest, TheGoalsEnemyActsLastAndCarriesTheGoal) {
    Load({"H...G", "E####"}, GOAL_DEFEAT_GOAL_ENEMY);
    ENEMY& boss = *map->Goal().GetEnemy();
    boss = Foe(0);
    boss.creature.SetName("Warlord");
    map->Goal().GetEnemy()->creature.SetLocation(map->Goal().GetLocation());
    Start();
    ExpectMessage("It is now your turn.");
    std::vector<std::uint32_t> goalCells;
    for (int t = 0; t < 200 && Battle.GetTurnState()->GetSide() == kEnemiesSide; ++t) {
        Tick();
        const std::uint32_t at = Battle.GetQuest()->GetGoal()->GetLocation();
        if (goalCells.empty() || goalCells.back() != at) goalCells.push_back(at);
    }
    ENEMY& liveBoss = *Battle.GetGoalEnemy();
    EXPECT_EQ(Foe(0).creature.GetActionState(), kEnemyDone);
    EXPECT_EQ(liveBoss.creature.GetActionState(), kEnemyDone);
    EXPECT_EQ(Combat.enemy, &liveBoss); // the last blow was the goal's enemy's
    const std::vector<std::uint32_t> walked{turntest::Cell(4, 0), turntest::Cell(3, 0),
                                            turntest::Cell(2, 0), turntest::Cell(1, 0)};
    EXPECT_EQ(goalCells, walked);
    EXPECT_EQ(liveBoss.creature.GetLocation(), turntest::Cell(1, 0));
    EXPECT_EQ(Battle.GetGoalEnemyActs(), 0);
}

} // namespace

namespace {

// An area spell (area 3) on a hero with two more beside it: the spell is
// charged once, and each further hero gets a scene of its own half a second
// after the one before.
TEST_F(EnemyTurnTest, AnAreaSpellHitsEveryHeroAroundItsTarget) {
    Load({"HHH", "...", ".E."});
    constexpr std::uint16_t kFireball = 120;
    items.Set(kFireball, KIND_ATTACK_SPELL, 4, 3);
    items.items[kFireball].stat[ITEMSTAT_HPEFFECT] = 15;
    items.items[kFireball].stat[ITEMSTAT_MPCOST] = 6;
    Foe(0).spell = std::int16_t(kFireball);
    Foe(0).magicPoints = 10;
    Foe(0).creature.stat[STAT_MOVEMENT] = 0;
    Start();
    ExpectMessage("It is now your turn.");
    const std::uint64_t start = plat::Clock::Get().Now();
    Play();
    const std::uint64_t took = plat::Clock::Get().Now() - start;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LiveHero(i).hitPoints, 40 - 15) << "hero " << i;
    EXPECT_EQ(Battle.GetQuest()->GetEnemy(0)->GetMagicPoints(), 10 - 6);
    EXPECT_EQ(Combat.item, kFireball);
    EXPECT_GE(took, 3 * 5000u + 2 * 500u); // three scenes of a spell that hurts
}

} // namespace

namespace {

// A spell that would do nothing to any hero in its range (Resist 100) is not
// cast, and the enemy is left as it was, so that its step ends it as one with
// nothing to do rather than leaving the timer held.
TEST_F(EnemyTurnTest, ASpellWithNoWorthwhileTargetLeavesTheEnemyToBeEnded) {
    Load({"H...E"});
    constexpr std::uint16_t kBolt = 121;
    items.Set(kBolt, KIND_ATTACK_SPELL, 6, 1);
    items.items[kBolt].stat[ITEMSTAT_HPEFFECT] = 15;
    Foe(0).spell = std::int16_t(kBolt);
    Foe(0).magicPoints = 10;
    map->Hero(0).creature.SetResist(100);
    Start();
    ENEMYAI* plan = new ENEMYAI(pActingEnemy, Battle.GetParty(), PlanGroundOf(Battle));
    Battle.SetEnemyPlan(plan);
    plan->Plan();
    pActingEnemy->SetActionState(kEnemyMoved);
    EXPECT_EQ(ListEnemyMagicTargets(Battle), 1);
    EXPECT_EQ(UseEnemyMagic(Battle, window), 0);
    EXPECT_EQ(pActingEnemy->creature.GetActionState(), kEnemyMoved);
    EXPECT_EQ(LiveHero(0).hitPoints, 40);
    EXPECT_EQ(pActingEnemy->GetMagicPoints(), 10);
}

} // namespace

namespace {

// An aggressive enemy with no hero within reach stays on its planned cell
// and then, as a second move, walks its whole Movement towards the hero.
TEST_F(EnemyTurnTest, AnAggressiveEnemyOutOfReachClosesIn) {
    Load({"H.......E"});
    Foe(0).behavior = kBehaviorAggressive;
    Start();
    ExpectMessage("It is now your turn.");
    Play();
    EXPECT_EQ(Foe(0).creature.GetLocation(), turntest::Cell(4, 0));
    EXPECT_EQ(Foe(0).creature.GetActionState(), kEnemyDone);
    EXPECT_EQ(LiveHero(0).hitPoints, 40);
    EXPECT_EQ(Battle.GetTurnState()->GetSide(), kHeroesSide);
}

} // namespace

namespace {

// A defensive enemy beside a hero keeps its cell: the path step walks
// nothing, and the blow follows as soon as three ticks have passed.
TEST_F(EnemyTurnTest, ADefensiveEnemyThatKeepsItsCellStrikesWithoutWalking) {
    Load({"HE...."});
    Foe(0).behavior = kBehaviorDefensive;
    Start();
    ExpectMessage("It is now your turn.");
    EXPECT_EQ(Play(), "1:1 2:1 4:1 5:1"); // tick 3 is only the second since planning
    EXPECT_EQ(Combat.target, &LiveHero(0));
    EXPECT_EQ(Foe(0).creature.GetLocation(), turntest::Cell(1, 0));
}

} // namespace
