// The heroes' side of a turn: after each action, End Turn, a cancel, a walk,
// and the resurrect questions.
#include "turn_fixture.h"

#include "battle/commands/command_busy.h"
#include "battle/turn/turn_engine.h"
#include "battle/screen/battle_words.h"
#include "shell/breadcrumb.h"
#include "shell/command_ids.h"

namespace {

using namespace turntest;

class TurnEngine : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        ResetBattleWords();
        nCommandStep = kMenuAfterWalkStep;
    }
    void TearDown() override {
        SetEnemyTurnStarter(nullptr);
        TurnTest::TearDown();
    }
    // Member i is the hero in hand, the last of the heroes still to act when
    // `last`.
    void Acting(int i, bool last) {
        battle->SetSelectedHero(std::int16_t(i));
        battle->SetCurrentMember(&Hero(i));
        if (last) AllActedBut({i});
    }
};

TEST_F(TurnEngine, TheGoalEnemysFallWinsAtOnce) {
    for (int i = 0; i < 3; ++i)
        AddEnemy(10 + i, 10);
    SetGoal(GOAL_DEFEAT_GOAL_ENEMY, 0, false);
    Acting(2, false);
    ActionComplete(*battle, nullptr);
    EXPECT_EQ(GameFlags.Get(flags::BattleResult), flags::ResultWon);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::EndOfBattle});
    EXPECT_EQ(Hero(2).creature.GetActionState(), 1);
    EXPECT_EQ(nCommandStep, kNoCommandStep);
    EXPECT_STREQ(szStep, "ActionComplete 2");
}

TEST_F(TurnEngine, AWonBattleStopsAfterTheFirstRedraw) {
    AddEnemy(10, 10);
    GameFlags.Set(flags::BattleResult, flags::ResultWon);
    Acting(0, true); // the last hero: a hand-over would show a message
    ActionComplete(*battle, nullptr);
    EXPECT_STREQ(szStep, "ActionComplete 1");
    EXPECT_EQ(Turn().GetSide(), kHeroesSide);
    EXPECT_TRUE(PostedCommands().empty());
}

TEST_F(TurnEngine, TheHeroesStillToActAreBracketed) {
    AddEnemy(10, 10);
    Acting(1, false);
    Hero(4).SetAlive(0);
    ActionComplete(*battle, nullptr);
    ASSERT_NE(battle->GetHighlights(), nullptr);
    EXPECT_EQ(Values(*battle->GetHighlights()), (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(Turn().GetSide(), kHeroesSide);
    EXPECT_STREQ(szStep, "ActionComplete 3");
}

BATTLE* startedFor = nullptr;

TEST_F(TurnEngine, TheLastHeroHandsTheTurnToTheEnemies) {
    AddEnemy(10, 10);
    Acting(3, true);
    SetEnemyTurnStarter([](BATTLE& b) { startedFor = &b; });
    ExpectMessage(kEnemysTurn);
    ActionComplete(*battle, nullptr);
    EXPECT_EQ(startedFor, battle.get());
    EXPECT_EQ(Turn().GetSide(), kEnemiesSide);
    EXPECT_EQ(Turn().GetTurnNumber(), 1);
    EXPECT_EQ(Values(*battle->GetCellList()), std::vector<int>{0});
}

TEST_F(TurnEngine, WithNoEnemyLeftTheHeroesGoOnAtOnce) {
    AddEnemy(10, 10, false);
    AddBox(true);
    SetGoal(GOAL_OPEN_BOXES);
    Acting(5, true);
    Hero(0).SetAlive(0);
    Hero(0).creature.SetActionState(1);
    ExpectMessage(kNoEnemiesLeft); // and no "It is now your turn."
    ActionComplete(*battle, nullptr);
    EXPECT_EQ(Turn().GetSide(), kHeroesSide);
    EXPECT_EQ(Turn().GetTurnNumber(), 1);
    EXPECT_EQ(Values(*battle->GetHighlights()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Hero(0).creature.GetActionState(), 1) << "the dead keep their state";
    EXPECT_EQ(GameFlags.Get(flags::BattleResult), flags::ResultNone);
}

TEST_F(TurnEngine, EndTurnMarksEveryoneAndRunsNoVictoryTest) {
    SetGoal(GOAL_DEFEAT_ALL); // the goal is met: no enemy at all
    AddEnemy(10, 10, false);
    AllActedBut({1, 4});
    GameFlags.Set(flags::CommandMode, flags::CommandMove);
    // No enemy lives, so the heroes have the turn straight back.
    ExpectMessage(kNoEnemiesLeft);
    EndTurn(*battle, nullptr);
    EXPECT_EQ(GameFlags.Get(flags::BattleResult), flags::ResultNone);
    EXPECT_TRUE(PostedCommands().empty());
    EXPECT_EQ(GameFlags.Get(flags::CommandMode), flags::CommandNone);
    EXPECT_EQ(Turn().GetTurnNumber(), 1);
    EXPECT_STREQ(szStep, "EndTurn");
}

TEST_F(TurnEngine, EndTurnWithTwoHeroesWaiting) {
    AddEnemy(10, 10);
    AllActedBut({1, 4});
    ExpectMessage(kEnemysTurn);
    EndTurn(*battle, nullptr);
    EXPECT_EQ(Hero(1).creature.GetActionState(), 1);
    EXPECT_EQ(Hero(4).creature.GetActionState(), 1);
    EXPECT_EQ(Turn().GetSide(), kEnemiesSide);
}

TEST_F(TurnEngine, ACancelListsTheWaitingHeroesAgain) {
    AllActedBut({2, 3});
    AddEnemy(10, 10);
    TurnCanceled(*battle, nullptr);
    EXPECT_EQ(Values(*battle->GetHighlights()), (std::vector<int>{2, 3}));
    EXPECT_EQ(nCommandStep, kNoCommandStep);
    EXPECT_STREQ(szStep, "TurnCanceled");
}

TEST_F(TurnEngine, AThreeCellWalkTakesFourSteps) {
    Acting(0, false);
    const std::uint32_t start = Hero(0).creature.GetLocation();
    NODELIST* path = battle->NewPathList();
    path->AppendPacked(start, 0, 0);
    for (int i = 1; i <= 3; ++i)
        path->AppendPacked(Cell(2 + i, 4), 0, 0);
    battle->SetWalkTarget(Cell(5, 4));
    bHeroWalking = 1;
    wCommandBusy = kBusyActionRuns;
    const std::uint32_t expected[] = {start, Cell(3, 4), Cell(4, 4), Cell(5, 4)};
    for (int step = 0; step < 4; ++step) {
        nPauseCounter = 0;
        MoveHero(*battle, nullptr);
        EXPECT_EQ(Hero(0).creature.GetLocation(), expected[step]) << step;
        EXPECT_EQ(nPauseCounter, 1) << step;
        EXPECT_EQ(bHeroWalking, step < 3 ? 1 : 0) << step;
        EXPECT_EQ(PostedCommands().size(), step < 3 ? 0u : 1u) << step;
    }
    EXPECT_EQ(wCommandBusy, 0);
}

TEST_F(TurnEngine, AUsedUpPathEndsTheWalk) {
    Acting(0, false);
    battle->NewPathList();
    battle->SetWalkTarget(Cell(9, 9));
    bHeroWalking = 1;
    const std::uint32_t before = Hero(0).creature.GetLocation();
    MoveHero(*battle, nullptr);
    EXPECT_EQ(bHeroWalking, 0);
    EXPECT_EQ(Hero(0).creature.GetLocation(), before);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen});
}

TEST_F(TurnEngine, DeadHeroesForTheResurrectChoice) {
    struct {
        std::vector<int> dead;
        int dialog;
    } cases[] = {{{}, -1},
                 {{3}, -1},
                 {{1, 4}, 28},
                 {{0, 2, 5}, 27},
                 {{0, 1, 2, 3}, 26},
                 {{0, 1, 2, 3, 5}, 25},
                 {{0, 1, 2, 3, 4, 5}, -1}};
    for (const auto& c : cases) {
        for (int i = 0; i < kPartySize; ++i)
            Hero(i).SetAlive(1);
        for (int i : c.dead)
            Hero(i).SetAlive(0);
        EXPECT_EQ(CountDeadHeroes(*battle), int(c.dead.size()));
        DEADHEROES d = ListDeadHeroes(*battle);
        EXPECT_EQ(d.count, int(c.dead.size()));
        for (int k = 0; k < d.count && k < 5; ++k)
            EXPECT_EQ(d.index[k], c.dead[k]);
        EXPECT_EQ(ResurrectDialogFor(d.count), c.dialog);
    }
}

TEST_F(TurnEngine, OneDeadHeroIsAskedAboutByName) {
    Hero(2).SetAlive(0);
    Hero(2).creature.SetName("Brannoc");
    for (auto [key, expected] : {std::pair{w32::UINT('Y'), 2}, std::pair{w32::UINT('N'), -1}}) {
        Step([] {
            char shown[128] = {};
            w32::GetDlgItemTextA(Top(), kMessageTextControlId, shown, sizeof shown);
            EXPECT_STREQ(shown, "Do you want to resurrect Brannoc?");
        });
        Key(key, char(key + 32));
        EXPECT_EQ(ChooseResurrectTarget(*battle), expected);
    }
}

} // namespace
