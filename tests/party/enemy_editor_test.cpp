// The enemy editor, opened from a test on its own layout: the bars start at
// the enemy's stats, line steps move a stat by one, the thumb sets it, page
// steps do nothing, and Cancel puts the whole record back.
#include "party_fixture.h"

#include "party/enemy_editor.h"

#include "ui/table_dialog.h"

#include <cstring>

using namespace w32;

namespace {

// EnemyStatStep takes the position, the scroll code and the thumb position. Line steps go past
// both ends without clamping, 0 to -1 and 32767 to 32768, so the result must be wider than 16
// bits. Thumb codes return the thumb as given, even -300, and page codes return the old position.
TEST(EnemyEditorRules, TheScrollRuleHasNoLimitsAndNoPageSteps) {
    struct Case {
        int p, code, thumb, expected;
    } cases[] = {
        {50, SB_LINELEFT, 0, 49},       {50, SB_LINERIGHT, 0, 51},       {0, SB_LINELEFT, 0, -1},
        {50, SB_THUMBPOSITION, 77, 77}, {50, SB_THUMBTRACK, -300, -300}, {50, SB_PAGELEFT, 0, 50},
        {50, SB_PAGERIGHT, 0, 50},      {32767, SB_LINERIGHT, 0, 32768},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemyStatStep(c.p, c.code, c.thumb), c.expected) << c.p << " " << c.code;
    // Male is the one value that turns into female; both none and female turn into male.
    EXPECT_EQ(ToggledEnemyGender(kGenderNone), kGenderMale);
    EXPECT_EQ(ToggledEnemyGender(kGenderFemale), kGenderMale);
    EXPECT_EQ(ToggledEnemyGender(kGenderMale), kGenderFemale);
}

TEST(EnemyEditorRules, TheStatSettersAreTheCreaturesOwn) {
    ENEMY enemy;
    // The modifiers are set first so that the stat setters work them into the derived values:
    // dexterity 60 with a hit modifier of 5 gives 65.
    enemy.creature.SetAPMod(4);
    enemy.creature.SetHitMod(5);
    SetEnemyStat(enemy, STAT_ENDURANCE, 40);
    SetEnemyStat(enemy, STAT_DEXTERITY, 60);
    SetEnemyStat(enemy, STAT_STRENGTH, 31);
    SetEnemyStat(enemy, STAT_AGILITY, 35);
    SetEnemyStat(enemy, STAT_MANA, 12);
    // Derived values follow the stat at once: 40 * 3 = 120 hit points, 35 / 10 = 3 movement with
    // the fraction dropped, and 12 * 3 = 36 magic points.
    EXPECT_EQ(enemy.creature.GetMaxHP(), 120);
    EXPECT_EQ(enemy.creature.GetStat(STAT_HITPERCENT), 65);
    EXPECT_EQ(enemy.creature.GetAP(), 19);
    EXPECT_EQ(enemy.creature.GetMovement(), 3);
    EXPECT_EQ(enemy.creature.GetMaxMP(), 36);
}

class EnemyEditorTest : public partytest::PartyDialogTest {
  protected:
    void SetUp() override {
        PartyDialogTest::SetUp();
        // Each test starts from the template, since the dialog edits the global ShownEnemy and an
        // accepted edit would otherwise carry over.
        ShownEnemy = EnemyTemplate;
        ShownEnemy.creature.SetName("Cave Troll");
        ShownEnemy.creature.picture = 12;
        // Indexed by stat number, so it needs an entry for each index below kBaseStatCount.
        // Endurance is 70, strength 80, agility 25 and mana 5, the values the tests count from.
        const std::int16_t stats[] = {70, 30, 10, 80, 25, 5};
        for (int i = 0; i < kBaseStatCount; ++i)
            SetEnemyStat(ShownEnemy, i, stats[i]);
        ShownEnemy.SetBehavior(kBehaviorOffensive);
        ShownEnemy.SetGender(kGenderFemale);
        ShownEnemy.gold = 42;
    }
    // The bars have consecutive control ids in stat order. This looks in the top dialog, so it
    // works only from a step that runs while the editor is open.
    static HWND Bar(int i) { return GetDlgItem(Top(), kEditorFirstBar + i); }
    // Opens the editor and returns the id of the button that closed it. The steps must be queued
    // before this call, as it does not return until one of them closes the dialog.
    static int Run() {
        return RunDialogFrom(hWndMain, kEnemyEditorHeader, kEnemyEditorRows, EnemyEditorDlgProc);
    }
    // A left press at (x, y), a move to (x + dx, y) and the release there.
    void Drag(std::function<POINT()> from, int dx) {
        // The start point comes as a function because the bar has no place on the screen until the
        // dialog is open; it is worked out when the step runs.
        Step([from, dx] {
            const POINT p = from();
            plat::QueueMouseMove(p.x, p.y);
            plat::QueueMouseButton(p.x, p.y, plat::MouseButton::Left, true);
            plat::QueueMouseMove(p.x + dx, p.y);
            plat::QueueMouseButton(p.x + dx, p.y, plat::MouseButton::Left, false);
        });
    }
    void ClickAt(std::function<POINT()> at) {
        Step([at] {
            const POINT p = at();
            plat::QueueMouseMove(p.x, p.y);
            plat::QueueMouseButton(p.x, p.y, plat::MouseButton::Left, true);
            plat::QueueMouseButton(p.x, p.y, plat::MouseButton::Left, false);
        });
    }
    // A point of bar i: `fromLeft` pixels in from its left end, or from its
    // right end when negative.
    static std::function<POINT()> BarPoint(int i, int fromLeft) {
        return [i, fromLeft] {
            RECT r{};
            GetWindowRect(Bar(i), &r);
            // A negative offset counts back from the right edge: -3 lands 3 pixels inside it, on
            // the right arrow.
            const int x = fromLeft >= 0 ? r.left + fromLeft : r.right + fromLeft;
            return POINT{x, (r.top + r.bottom) / 2};
        };
    }
};

TEST_F(EnemyEditorTest, TheBarsStartAtTheStatsAndMoveThem) {
    Step([] {
        for (int i = 0; i < kBaseStatCount; ++i)
            EXPECT_EQ(GetScrollPos(Bar(i), SB_CTL), ShownEnemy.creature.GetStat(i)) << i;
        // The behavior buttons follow kEditorFirstBehavior: + 1 is offensive, as set in SetUp, and
        // + 2, clicked later, is aggressive.
        EXPECT_EQ(IsDlgButtonChecked(Top(), kEditorFirstBehavior + 1), 1u);
        EXPECT_EQ(TextOf(kEditorGoldId), "42");
        EXPECT_EQ(TextOf(kEditorNameId), "Cave Troll");
        EXPECT_EQ(TextOf(kEditorGenderText), "Female");
        // Three hit points for each point of endurance: 70 * 3 = 210, and 69 * 3 = 207 after the
        // step below.
        EXPECT_EQ(TextOf(kEditorStatIds + STAT_HP), "210");
    });
    Shot("party_enemy_editor");
    ClickAt(BarPoint(STAT_ENDURANCE, 3)); // the left arrow
    Step([] {
        EXPECT_EQ(ShownEnemy.creature.GetEndurance(), 69);
        EXPECT_EQ(TextOf(kEditorStatIds + STAT_HP), "207");
    });
    ClickAt(BarPoint(STAT_MANA, -3)); // the right arrow
    Step([] { EXPECT_EQ(ShownEnemy.creature.GetMana(), 6); });
    // A page step (the trough between the arrow and the thumb) changes nothing.
    ClickAt(BarPoint(STAT_STRENGTH, 24));
    Step([] { EXPECT_EQ(ShownEnemy.creature.GetStrength(), 80); });
    // The thumb, in the middle of the bar for a small stat, dragged right.
    Drag(
        [] {
            RECT r{};
            GetWindowRect(Bar(STAT_AGILITY), &r);
            return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        },
        20);
    Step([] {
        // How far 20 pixels move the stat depends on the width of the bar, so the test reads the
        // position back and checks that the stat and the movement derived from it agree.
        const int p = GetScrollPos(Bar(STAT_AGILITY), SB_CTL);
        EXPECT_GT(p, 25) << "the thumb moved the stat";
        EXPECT_EQ(ShownEnemy.creature.GetAgility(), p);
        EXPECT_EQ(ShownEnemy.creature.GetMovement(), p / 10);
    });
    Step([] {
        // Sends the scroll message itself, to test an exact value that a drag in pixels cannot
        // promise. The position travels in the high word of wParam, and lParam names the bar.
        SendMessageA(Top(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 77),
                     reinterpret_cast<LPARAM>(Bar(STAT_DEXTERITY)));
        EXPECT_EQ(ShownEnemy.creature.GetDexterity(), 77) << "the exact thumb position";
    });
    ClickControl(kEditorGenderButton);
    Step([] {
        EXPECT_EQ(ShownEnemy.GetGender(), kGenderMale);
        EXPECT_EQ(TextOf(kEditorGenderText), "Male");
    });
    ClickControl(kEditorFirstBehavior + 2);
    Step([] { EXPECT_EQ(ShownEnemy.GetBehavior(), kBehaviorAggressive); });
    ClickControl(kEditorDetailsButton); // nothing opens
    Shot("party_enemy_editor_changed");
    ClickControl(IDOK);
    // All the steps queued above run inside this call; the lines after it see the record that OK
    // left behind.
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(ShownEnemy.creature.GetEndurance(), 69);
    EXPECT_EQ(ShownEnemy.GetBehavior(), kBehaviorAggressive);
}

TEST_F(EnemyEditorTest, CancelPutsTheWholeRecordBack) {
    const ENEMY before = ShownEnemy;
    ClickAt(BarPoint(STAT_ENDURANCE, -3));
    ClickControl(kEditorGenderButton);
    ClickControl(kEditorFirstBehavior);
    // The edit is already in ShownEnemy while the dialog is open, so Cancel has to restore the
    // record and cannot just skip saving it.
    Step([] { EXPECT_EQ(ShownEnemy.creature.GetEndurance(), 71); });
    ClickControl(IDCANCEL);
    EXPECT_EQ(Run(), IDCANCEL);
    // Compares the raw bytes, so a field that no getter above reads is covered too.
    EXPECT_EQ(std::memcmp(&ShownEnemy, &before, sizeof before), 0);
}

} // namespace
