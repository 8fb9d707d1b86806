// Magic in battle as the player meets it: the spell choice driven by clicks
// and keys, an attack scroll on one enemy and an area scroll on three, the
// healing spells, the self-heal, and a dead hero resurrected beside the
// caster through the resurrect choice.
#include "item_magic_fixture.h"

#include "battle/turn/combat.h"
#include "data/goal.h"
#include "sheets/member_choice.h"

using namespace w32;
using namespace itemtest;

namespace {

// Adds a one-call cast and two readers to the fixture. Tests write out a dialog's keys, clicks and
// expected texts first, then make the call that opens the dialog and meets them.
class MagicCommands : public ItemMagicTest {
  protected:
    // The menu's Magic and the dialog's Cast on the line it shows.
    void Cast() {
        // The spell dialog opens and closes inside WM_LB_Hero, so its input has to be set up
        // before that call. A spell that needs a target still waits for CH_Magic_2 afterwards.
        Press('G');
        ClickButton(IDOK);
        WM_LB_Hero(hWndMain);
    }
    ENEMY& Enemy(int i) { return *Battle.GetQuest()->GetEnemy(std::uint16_t(i)); }
    // Reads at most the size of the slot, so a name that fills it without a terminating zero does
    // not run on into the next slot.
    static std::string LastSpell(int i) {
        return std::string(aLastSpell[i], strnlen(aLastSpell[i], sizeof aLastSpell[i]));
    }
};

// The results follow the dialog's line: 12 of 500 HP leaves 488, and 6 of 30 MP leaves 24.
TEST_F(MagicCommands, AnAttackScrollOnOneEnemyChargesItsMpAndIsRemembered) {
    Load({"H.E...", "H....."});
    Caster(0);
    Give(0, kFireDart);
    Give(0, kSword);
    Enemy(0).hitPoints = 500;
    Press('G');
    Step([] { EXPECT_EQ(ListLines(), 1) << "the scroll only"; });
    ExpectText(2001, "Hero 0");
    ExpectText(2002, "Fire Dart: HP 12 MP 6");
    Shot("magic_dialog");
    ClickButton(IDOK);
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(nSelectedSpell, kFireDart);
    // Choosing the spell does not finish the command: the mode waits for a target and drops to 0
    // after the strike.
    EXPECT_EQ(Mode(), flags::CommandMagic + flags::CommandWaitsForTarget);
    EXPECT_EQ(LastSpell(0), "Fire Dart");
    EXPECT_EQ(CH_Magic_2(ClickAt(CellPos(1, 0))), 0) << "an empty cell in range";
    ASSERT_EQ(CH_Magic_2(ClickAt(CellPos(2, 0))), 1);
    EXPECT_EQ(Combat.kind, ACTION_HERO_SPELL);
    EXPECT_EQ(Enemy(0).GetHitPoints(), 488);
    EXPECT_EQ(Member(0).GetMagicPoints(), 24);
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(wCommandBusy, 0);
}

// Enemies are numbered in row order: 0 at (4,1), 1 at (5,1), 2 at (0,2). The click on (4,1) also
// takes in the cells to its right and below, so three targets go from 500 to 490 HP, while the 8
// MP are paid once, 30 to 22.
TEST_F(MagicCommands, AnAreaScrollStrikesTheTargetAndTheTwoBesideItForOneMpCharge) {
    Load({"H.....", "H...EE", "E...G."}, GOAL_DEFEAT_GOAL_ENEMY);
    ENEMY& goalEnemy = *Battle.GetGoalEnemy();
    goalEnemy.SetAlive(1);
    goalEnemy.creature.SetLocation(CellPos(4, 2));
    for (ENEMY* e : {&Enemy(0), &Enemy(1), &Enemy(2), &goalEnemy})
        e->hitPoints = 500;
    Caster(0);
    Give(0, kFirestorm);
    Cast();
    ASSERT_EQ(CH_Magic_2(ClickAt(CellPos(4, 1))), 1);
    EXPECT_EQ(Enemy(0).GetHitPoints(), 490) << "the target";
    EXPECT_EQ(Enemy(1).GetHitPoints(), 490) << "beside it";
    EXPECT_EQ(goalEnemy.GetHitPoints(), 490) << "the goal enemy below it";
    EXPECT_EQ(Enemy(2).GetHitPoints(), 500) << "out of the area";
    EXPECT_EQ(Combat.enemy, &goalEnemy) << "the goal enemy, last in row order, by its flag";
    EXPECT_EQ(Combat.kind, ACTION_HERO_SPELL);
    EXPECT_EQ(Member(0).GetMagicPoints(), 22) << "the MP once";
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
}

TEST_F(MagicCommands, TheSpellChoiceShowsTheLastSpellAndCastTakesTheLineShown) {
    Load({"H.E...", "H....."});
    Caster(0);
    Give(0, kFireDart);
    Give(0, kFirestorm);
    CopySpellName(aLastSpell[0], items.items[kFirestorm]);
    Press('G');
    Step([] { EXPECT_EQ(ListLine(), 1); });
    ExpectText(2002, "Firestorm: HP 10 MP 8");
    ClickButton(IDOK);
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(nSelectedSpell, kFirestorm);

    BackToCommandMenu();
    PostedCommands();
    Press('G');
    Key(VK_UP);
    Step([] { EXPECT_EQ(ListLine(), 0); });
    ExpectText(2002, "Fire Dart: HP 12 MP 6");
    ClickButton(IDOK);
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(nSelectedSpell, kFireDart);
    EXPECT_EQ(LastSpell(0), "Fire Dart");
}

// After each of the three refusals the one posted command is HeroChosen. PostedCommands also
// empties the queue, or the later checks would see the earlier commands too.
TEST_F(MagicCommands, RefusalsSayWhyAndGiveTheMenuBack) {
    Load({"H.....", "H....E"});
    Press('G');
    ExpectMessage("Hero 0 has no scrolls.");
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen});

    Give(0, kFireDart);
    items.items[kFireDart].requirement[STAT_INTELLIGENCE] = 60;
    Caster(0);
    Press('G');
    ClickButton(IDOK);
    ExpectMessage("Hero 0 does not have enough intelligence to cast this spell.");
    // This refusal leaves the spell dialog open, so it needs its own Cancel; the range refusal
    // below needs none.
    ClickButton(IDCANCEL);
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen});
    EXPECT_EQ(Member(0).GetMagicPoints(), 30);

    // With the requirement cleared the cast gets as far as the range check, and the enemy at (5,1)
    // is well beyond 2 cells from hero 0 at (0,0).
    items.items[kFireDart].requirement[STAT_INTELLIGENCE] = 0;
    items.items[kFireDart].stat[ITEMSTAT_RANGE] = 2;
    Press('G');
    ClickButton(IDOK);
    ExpectMessage("Hero 0 is either unable to cast this spell at this range or cannot see the "
                  "target.");
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen});
}

// 25 HP counts as full here, so the click on hero 1 returns 0 and leaves the mode as it was. The
// same cast then goes to the caster without reopening the dialog, and 4 MP are paid, 30 to 26.
TEST_F(MagicCommands, AHealingSpellWaitsOnPastAHeroAtFullHpAndHealsTheCaster) {
    Load({"HH.", "..E", "H.."});
    Caster(0);
    Give(0, kMend);
    Member(1).hitPoints = 25;
    Cast();
    ExpectMessage("Hero 1 does not need healing.");
    EXPECT_EQ(CH_Magic_2(ClickAt(CellPos(1, 0))), 0);
    EXPECT_EQ(Mode(), 15);
    ASSERT_EQ(CH_Magic_2(ClickAt(CellPos(0, 0))), 1);
    EXPECT_EQ(Combat.kind, ACTION_HEAL_SELF);
    EXPECT_EQ(Member(0).GetHitPoints(), 25);
    EXPECT_EQ(Member(0).GetMagicPoints(), 26);
}

// No target click is needed, as the spell works inside Cast: HP rise from 15 to 25 and 1 MP is
// left. The refused cast leaves hero 1's action unspent.
TEST_F(MagicCommands, TheSelfHealTurnsMpIntoHpAtOnceAndIsRefusedAtFullHp) {
    Load({"HH.", "..E", "H.."});
    Caster(0, 5);
    Give(0, kRenew);
    Member(0).hitPoints = 15;
    Cast();
    EXPECT_EQ(Combat.kind, ACTION_MP_TO_HP);
    EXPECT_EQ(Member(0).GetHitPoints(), 25);
    EXPECT_EQ(Member(0).GetMagicPoints(), 1);
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);

    Battle.SetSelectedHero(1);
    Caster(1);
    Give(1, kRenew);
    Member(1).hitPoints = 25;
    Press('G');
    ClickButton(IDOK);
    ExpectMessage("Hero 1 does not need healing.");
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Member(1).creature.GetActionState(), 0);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen});
}

TEST_F(MagicCommands, ADeadHeroIsRaisedOnTheLastFreeCellBesideTheCaster) {
    Load({"h..", ".HB", "..h"});
    Battle.GetParty()->SetCount(3);
    Battle.SetSelectedHero(1);
    Caster(1);
    Give(1, kRaise);
    for (int i : {0, 2})
        Member(i).hitPoints = 0;
    Press('G');
    ClickButton(IDOK);
    ExpectText(kChoiceButtonIds, "Hero 0");
    ExpectText(kChoiceButtonIds + 1, "Hero 2");
    Step(DrawBattle); // the main window of the game repaints itself under the dialog
    Shot("resurrect_dialog");
    ClickButton(kChoiceButtonIds + 1);
    ExpectText(kMessageTextControlId, "Do you want to resurrect Hero 2?");
    // No goes back to the choice instead of closing it, so the hero has to be clicked again before
    // Yes can settle it.
    Press('N');
    Step([] { EXPECT_NE(GetDlgItem(Top(), kChoiceButtonIds), nullptr) << "the choice stays"; });
    ClickButton(kChoiceButtonIds + 1);
    Press('Y');
    WM_LB_Hero(hWndMain);
    EXPECT_TRUE(Member(2).IsAlive());
    EXPECT_EQ(Member(2).creature.GetLocation(), CellPos(1, 2)) << "below: the box is not free";
    EXPECT_EQ(Member(2).GetHitPoints(), 15);
    EXPECT_FALSE(Member(0).IsAlive());
    EXPECT_EQ(Member(1).GetMagicPoints(), 20);
    EXPECT_EQ(Member(1).creature.GetActionState(), 1);
    EXPECT_EQ(Combat.kind, ACTION_HEAL_OTHER);
    // The scroll's name fills its whole field; the slot keeps 15 of it.
    EXPECT_EQ(LastSpell(1), "Raise the Falle");
}

// The dead are loaded first, so they are heroes 0 to n - 1 and the living one is hero n. For n = 3
// the last button is kChoiceButtonIds + 2, shows Hero 2 and returns 2.
TEST_F(MagicCommands, EachResurrectDialogOffersItsDeadAndCancelChoosesNobody) {
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Load({std::string(std::size_t(n), 'h'), "H.."});
        Battle.GetParty()->SetCount(std::uint16_t(n + 1));
        const DEADHEROES dead = ListDeadHeroes(Battle);
        ASSERT_EQ(dead.count, n);
        DrawBattle();
        const int last = kChoiceButtonIds + n - 1;
        ExpectText(last, "Hero " + std::to_string(n - 1));
        if (n == 3) {
            Step(DrawBattle);
            Shot("resurrect_three");
        }
        ClickButton(last);
        Press('Y');
        EXPECT_EQ(ChooseResurrectHero(hWndMain, ResurrectDialogFor(n), dead), n - 1);
        ClickButton(IDOK); // the "&Cancel" button
        EXPECT_EQ(ChooseResurrectHero(hWndMain, ResurrectDialogFor(n), dead), -1);
        DestroyPanelButtons();
    }
}

// The click falls on hero 1 at (1,0). Hero 2 below, at (1,1), gains the scroll's 8 HP, 10 to 18,
// and the 4 MP are paid once for the whole area.
TEST_F(MagicCommands, AnAreaHealIsCastOnAHeroAtFullHpAndHealsTheHeroesAround) {
    Load({"HH.", ".H.", "..E"});
    Scroll(kMend, KIND_HEALING_SPELL, "Mend", 8, 4, 2);
    Caster(0);
    Give(0, kMend);
    Member(1).hitPoints = 25;
    Member(0).hitPoints = 25;
    Member(2).hitPoints = 10;
    Cast();
    ASSERT_EQ(CH_Magic_2(ClickAt(CellPos(1, 0))), 1) << "no question for the full HP";
    EXPECT_EQ(Member(2).GetHitPoints(), 18);
    EXPECT_EQ(Combat.target, &Member(2)) << "the last hero of the area in row order";
    EXPECT_EQ(Combat.kind, ACTION_HEAL_OTHER);
    EXPECT_EQ(Member(0).GetMagicPoints(), 26) << "the MP once";
}

// The scroll's own HP figure is 0 and does not matter: the enemy drops from 300 HP straight to 1,
// and 9 of 30 MP are paid.
TEST_F(MagicCommands, TheOneHpSpellLeavesTheEnemyOneHp) {
    Load({"H.E...", "H....."});
    Scroll(kFireDart, KIND_LEAVE_ONE_HP_SPELL, "Death's Door", 0, 9, 1);
    Caster(0);
    Give(0, kFireDart);
    Enemy(0).hitPoints = 300;
    Cast();
    ASSERT_EQ(CH_Magic_2(ClickAt(CellPos(2, 0))), 1);
    EXPECT_EQ(Combat.kind, ACTION_HERO_ONE_HP_SPELL);
    EXPECT_EQ(Enemy(0).GetHitPoints(), 1);
    EXPECT_EQ(Member(0).GetMagicPoints(), 21);
}

} // namespace
