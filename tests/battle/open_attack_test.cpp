// Open and Attack on a real battle: the boxes by their contents, the goal
// box, a full pack, clicks beside the candidates, and a blow at an enemy.
#include "command_fixture.h"

#include "battle/turn/combat.h"
#include "data/goal.h"

using namespace w32;
using commandtest::CommandTest;

namespace {

// Adds access to the boxes, a way to fill a pack, and the whole Open command as one call on top of
// the command fixture.
class OpenAndAttack : public CommandTest {
  protected:
    TBOX& Box(int i) { return *Battle.GetQuest()->GetBox(std::uint16_t(i)); }
    void FillPack(HERO& h) {
        while (h.CountFreeSlots() > 0)
            h.AddItem(3);
    }
    // Opens the menu, chooses Open, and clicks the box beside the hero.
    int OpenBoxAt(int x, int y, const char* notice = nullptr) {
        // WM_LB_Hero takes the key and leaves Open waiting for a target. The notice is set up
        // before the click, since the message comes up inside CH_Open_2.
        Press('O');
        WM_LB_Hero(hWndMain);
        if (notice) ExpectMessage(notice);
        return CH_Open_2(ClickAt(CellPos(x, y)));
    }
};

struct BOXCASE {
    const char* what;
    std::int16_t kind;
    bool packFull;
    const char* notice; // null: none
    bool opens;
    std::int32_t gold; // the party's gold afterwards
    int items;         // items the hero gained
};

// The kind decides what a box gives, as gold and item are filled in for every case. Gold needs no
// room, so a full pack matters just for kind 3; kind 7 opens and gives nothing. A refused box
// still returns 1, but it stays shut, costs no action and posts one command.
TEST_F(OpenAndAttack, ABoxGivesWhatItHoldsOrStaysShutForAFullPack) {
    const BOXCASE cases[] = {
        {"gold", 1, false, "You receive 250 gold from this treasure box.", true, 250, 0},
        {"gold, pack full", 1, true, "You receive 250 gold from this treasure box.", true, 250, 0},
        {"an item", 3, false, "You receive the Rune Blade from\nthis treasure box.", true, 0, 1},
        {"an item, pack full", 3, true,
         "Hero 0 is unable to carry the contents of this treasure box because of a full inventory.",
         false, 0, 0},
        {"something else", 7, false, nullptr, true, 0, 0},
    };
    for (const BOXCASE& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWords();
        Load({"HB", "H.", "..E"});
        Box(0).kind = c.kind;
        Box(0).gold = 250;
        Box(0).item = 17;
        std::strcpy(Box(0).itemName, "Rune Blade");
        if (c.packFull) FillPack(Member(0));
        // The gain is the drop in free slots; a full pack reads 0 both before and after.
        const int freeBefore = Member(0).CountFreeSlots();
        EXPECT_EQ(OpenBoxAt(1, 0, c.notice), 1);
        EXPECT_EQ(Box(0).IsUnopened(), c.opens ? 0 : 1);
        EXPECT_EQ(Box(0).frame, c.opens ? 32 : 0);
        EXPECT_EQ(Battle.GetParty()->GetGold(), c.gold);
        EXPECT_EQ(freeBefore - Member(0).CountFreeSlots(), c.items);
        EXPECT_EQ(Member(0).creature.GetActionState(), c.opens ? 1 : 0);
        if (c.items == 1) {
            EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition), 17);
        }
        std::vector<int> posted = PostedCommands();
        EXPECT_EQ(posted.size(), c.opens ? 0u : 1u) << "a refusal reopens the menu";
        if (!c.opens) {
            EXPECT_EQ(nCommandStep, kNoCommandStep);
            EXPECT_EQ(wCommandBusy, 0);
        }
        DestroyPanelButtons();
    }
}

// 1000 + 4294967280 passes the 32-bit limit and would wrap to 984, so the party's gold has to stop
// at kMaxGold. The message still names the box's full amount.
TEST_F(OpenAndAttack, AnOverlargeGoldBoxFillsThePurseAndTakesNothing) {
    Load({"HB", "H.", "..E"});
    Battle.GetParty()->SetGold(1000);
    Box(0).kind = 1;
    Box(0).gold = 0xFFFFFFF0u;
    EXPECT_EQ(OpenBoxAt(1, 0, "You receive 4294967280 gold from this treasure box."), 1);
    EXPECT_EQ(Battle.GetParty()->GetGold(), kMaxGold);
}

// Goal kind 1 is a box. Opening it ends the battle although an enemy still stands at (2,2), and
// EndOfBattle is the one command posted.
TEST_F(OpenAndAttack, OpeningTheGoalBoxWinsAtOnce) {
    Load({"HG.", "H..", "..E"}, 1);
    EXPECT_EQ(OpenBoxAt(1, 0), 1);
    EXPECT_EQ(Battle.GetQuest()->GetGoal()->GetState(), kGoalFound);
    EXPECT_EQ(GameFlags.Get(flags::BattleResult), flags::ResultWon);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::EndOfBattle});
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(wCommandBusy, 0);
}

// In the first battle the box is two cells from the nearest hero, so Open is refused. In the
// second it is adjacent, and clicks off it, even at (20,20) outside the picture, return 0 and
// leave the command waiting.
TEST_F(OpenAndAttack, ClicksOffTheBoxesAreIgnoredAndNoBoxNearIsSaid) {
    Load({"H.B", "H.."});
    Press('O');
    ExpectMessage("You must stand beside an\nunopened treasure box to open it.");
    WM_LB_Hero(hWndMain);
    Press('S');
    ReopenMenu();
    EXPECT_EQ(Box(0).IsUnopened(), 1);
    PostedCommands();

    Load({"HB.", "H.."});
    Press('O');
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Mode(), flags::CommandOpen + flags::CommandWaitsForTarget);
    for (std::uint32_t empty : {CellPos(0, 1), CellPos(2, 2), CellPos(20, 20)})
        EXPECT_EQ(CH_Open_2(ClickAt(empty)), 0);
    EXPECT_EQ(Mode(), 11);
    EXPECT_EQ(Box(0).IsUnopened(), 1);
}

TEST_F(OpenAndAttack, ABlowAtAnEnemyInRangePlaysTheSceneAndEndsTheAction) {
    Load({"HE.", "H.."});
    Battle.GetQuest()->GetEnemy(0)->hitPoints = 500;
    Press('A');
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Mode(), flags::CommandAttack + flags::CommandWaitsForTarget);
    EXPECT_EQ(CH_Attack_2(ClickAt(CellPos(2, 0))), 0) << "an empty cell in range";
    EXPECT_EQ(CH_Attack_2(ClickAt(CellPos(1, 0))), 1);
    // The size of the blow is not checked, just that a kind was recorded for the scene.
    EXPECT_NE(Combat.kind, 0);
    EXPECT_EQ(Combat.enemy, Battle.GetQuest()->GetEnemy(0));
    EXPECT_EQ(Combat.actor, &Member(0));
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
    EXPECT_EQ(wCommandBusy, 0);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(nCommandStep, kNoCommandStep);
}

// Goal kind 2 is an enemy, which is set alive and put on the G cell before the attack.
// Combat.enemy must then point to it and not to the numbered enemy at (2,2).
TEST_F(OpenAndAttack, TheGoalEnemyIsStruckAsTheGoalsOwn) {
    Load({"HG.", "H..", "..E"}, 2);
    ENEMY* goalEnemy = Battle.GetGoalEnemy();
    goalEnemy->SetAlive(1);
    goalEnemy->hitPoints = 500;
    goalEnemy->creature.SetLocation(CellPos(1, 0));
    Press('A');
    WM_LB_Hero(hWndMain);
    ASSERT_EQ(CH_Attack_2(ClickAt(CellPos(1, 0))), 1);
    EXPECT_EQ(Combat.enemy, goalEnemy);
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
}

} // namespace
