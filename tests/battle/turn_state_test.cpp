// What still stands between the heroes and victory, who still has to act, and
// the hand-over from one side to the other with its messages.
#include "turn_fixture.h"

#include "battle/turn/turn_engine.h"

namespace {

using namespace turntest;

struct StandingCase {
    const char* name;
    std::int16_t kind;
    int living, dead, unopened, opened;
    std::int16_t goalState;
    bool goalEnemyAlive;
    int remaining, livingEnemies, openObjects;
    bool won;
};

const StandingCase kStanding[] = {
    {"all beaten", GOAL_DEFEAT_ALL, 0, 3, 0, 1, 0, false, 0, 0, 0, true},
    {"two enemies left", GOAL_DEFEAT_ALL, 2, 1, 0, 0, 0, false, 2, 2, 0, false},
    {"last enemy falls, boxes still shut", GOAL_DEFEAT_ALL, 0, 2, 2, 0, 0, false, 0, 0, 2, true},
    {"boxes counted once the battle goes on", GOAL_OPEN_BOXES, 0, 2, 2, 1, 0, false, 2, 0, 2,
     false},
    {"last box opened", GOAL_OPEN_BOXES, 0, 2, 0, 3, 0, false, 0, 0, 0, true},
    {"goal enemy beaten, three others live", GOAL_DEFEAT_GOAL_ENEMY, 3, 0, 0, 0, 0, false, 0, 3, 0,
     true},
    {"goal enemy lives", GOAL_DEFEAT_GOAL_ENEMY, 1, 0, 0, 0, 0, true, 2, 2, 0, false},
    {"item not found, enemies beaten", GOAL_FIND_ITEM, 0, 1, 0, 0, 0, false, 0, 0, 1, true},
    {"item found", GOAL_FIND_ITEM, 1, 0, 1, 0, kGoalFound, false, 1, 1, 1, false},
    {"kind 9: two enemies, a box, the item", GOAL_FIND_ITEM_LAST, 2, 0, 1, 0, 0, false, 4, 2, 2,
     false},
    {"kind 9: only the item left", GOAL_FIND_ITEM_LAST, 0, 0, 0, 0, 0, false, 1, 0, 1, false},
    {"kind 9: item found last", GOAL_FIND_ITEM_LAST, 0, 2, 0, 2, kGoalFound, false, 0, 0, 0, true},
};

class Standing : public TurnTest, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(Standing, CountsAndVictory) {
    const StandingCase& c = GetParam();
    for (int i = 0; i < c.living; ++i)
        AddEnemy(10 + i, 10);
    for (int i = 0; i < c.dead; ++i)
        AddEnemy(10 + i, 12, false);
    for (int i = 0; i < c.unopened; ++i)
        AddBox(true);
    for (int i = 0; i < c.opened; ++i)
        AddBox(false);
    SetGoal(c.kind, c.goalState, c.goalEnemyAlive);
    EXPECT_EQ(Turn().CountRemaining(), c.remaining);
    EXPECT_EQ(Turn().GetLivingEnemies(), c.livingEnemies);
    EXPECT_EQ(Turn().GetOpenObjects(), c.openObjects);
    EXPECT_EQ(Turn().IsVictory(), c.won);
}

INSTANTIATE_TEST_SUITE_P(Goals, Standing, ::testing::ValuesIn(kStanding), [](const auto& test) {
    std::string n;
    for (const char* p = test.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST_F(TurnTest, HeroesToActSkipTheDeadAndThoseWhoActed) {
    AddEnemy(20, 20);
    Hero(1).SetAlive(0);
    Hero(3).creature.MarkActed();
    NODELIST list;
    EXPECT_EQ(Turn().ListHeroesToAct(&list), 4);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 2, 4, 5}));
    EXPECT_EQ(list.First()->x, 64);
    EXPECT_EQ(list.First()->steps, 0);
    EXPECT_EQ(Turn().GetSide(), kHeroesSide);
}

TEST_F(TurnTest, NoHeroLeftHandsTheTurnToTheEnemies) {
    AddEnemy(20, 20);
    AllActedBut({});
    Battle.SetScrollCode(scrollcode::Right);
    ExpectMessage(kEnemysTurn);
    NODELIST list;
    EXPECT_EQ(Turn().ListHeroesToAct(&list), 0);
    EXPECT_EQ(Turn().GetSide(), kEnemiesSide);
    EXPECT_EQ(Turn().GetTurnNumber(), 1);
    EXPECT_EQ(Battle.GetScrollCode(), scrollcode::None);
}

TEST_F(TurnTest, EnemiesInIndexOrderAndTheGoalEnemyLast) {
    AddEnemy(10, 10).creature.MarkActed();
    AddEnemy(11, 10);
    AddEnemy(12, 10, false);
    AddEnemy(13, 10);
    SetGoal(GOAL_DEFEAT_GOAL_ENEMY, 0, true);
    NODELIST list;
    EXPECT_EQ(Turn().ListEnemiesToAct(&list), 3);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 4}));
    std::uint32_t last;
    list.Rewind();
    for (int i = 0; i < 2; ++i)
        list.Next();
    list.GetCurrentPos(&last);
    EXPECT_EQ(last, Goal().GetLocation());

    NODELIST all;
    EXPECT_EQ(Turn().ListLivingEnemies(&all), 4);
    EXPECT_EQ(Values(all), (std::vector<int>{0, 1, 3, 4}));
}

TEST_F(TurnTest, TheGoalEnemyActsOnlyForItsOwnKind) {
    AddEnemy(10, 10);
    SetGoal(GOAL_DEFEAT_ALL, 0, true);
    NODELIST list;
    EXPECT_EQ(Turn().ListEnemiesToAct(&list), 1);
}

TEST_F(TurnTest, NoEnemyLeftToActGivesTheTurnBack) {
    AddEnemy(10, 10).creature.SetActionState(3);
    Turn().SwitchSide();
    Turn().CountRemaining();
    ExpectMessage(kYourTurn);
    NODELIST list;
    EXPECT_EQ(Turn().ListEnemiesToAct(&list), 0);
    EXPECT_EQ(Turn().GetSide(), kHeroesSide);
}

TEST_F(TurnTest, NothingIsSaidWhenNoEnemyLives) {
    Turn().SwitchSide();
    Turn().CountRemaining();
    NODELIST list;
    EXPECT_EQ(Turn().ListEnemiesToAct(&list), 0); // no step: a message box would fail the test
    EXPECT_EQ(Turn().GetSide(), kHeroesSide);
}

TEST_F(TurnTest, OneHeroIsListedOnlyWhenItLives) {
    struct {
        int index;
        bool alive;
        int listed;
    } cases[] = {{2, true, 1}, {2, false, 0}, {6, true, 0}, {-1, true, 0}};
    for (const auto& c : cases) {
        if (c.index >= 0 && c.index < kPartySize) Hero(c.index).SetAlive(c.alive ? 1 : 0);
        NODELIST list;
        EXPECT_EQ(Turn().ListOneHero(&list, c.index), c.listed) << c.index;
        EXPECT_EQ(list.GetCount(), c.listed) << c.index;
        EXPECT_EQ(int(Values(list).size()), c.listed) << c.index;
    }
}

TEST_F(TurnTest, AttachStartsOnTheHeroesSideAtTurnZero) {
    Turn().SwitchSide();
    Turn().NextTurn();
    Turn().Attach(battle->GetParty(), battle->GetQuest());
    EXPECT_EQ(Turn().GetSide(), kHeroesSide);
    EXPECT_EQ(Turn().GetTurnNumber(), 0);
}

} // namespace
