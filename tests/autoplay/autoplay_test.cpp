// The automatic player: its tactic on battles it sees, its report, and its
// heroes' sides on a real quest battle.
#include "quest_battle_fixture.h"
#include "shop_choice.h"

#include "battle/screen/battle.h"
#include "data/game_flags.h"

#include "data/quest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace autoplay {
namespace {

// The default 20 of 30 HP lies well above a third, so a figure made without HP is not one the
// tactic wants healed; cases about wounds pass their own, such as 9 of 30.
SEENFIGURE Figure(int x, int y, int hp = 20, int maxHp = 30) {
    SEENFIGURE f;
    f.cell = {x, y};
    f.alive = true;
    f.hp = hp;
    f.maxHp = maxHp;
    return f;
}

// `learned` is not set here and keeps the struct's default; the one case about an unlearned spell
// switches it off by hand.
SEENSPELL Spell(const char* name, SPELLKIND kind, int mpCost, int hp, int range, int area = 1) {
    SEENSPELL s;
    s.name = name;
    s.kind = kind;
    s.mpCost = mpCost;
    s.hp = hp;
    s.range = range;
    s.area = area;
    return s;
}

// A hero with `mp` MP, the given spells and a blow of AP `ap`.
SEENFIGURE Caster(int mp, std::vector<SEENSPELL> spells, int ap = 4) {
    // The caster stands at (5, 5) with its MP full, so the ranges in the cases are counted from
    // that cell: an enemy at (9, 5) is four cells away, within the 5 of Sparks.
    SEENFIGURE f = Figure(5, 5);
    f.mp = f.maxMp = mp;
    f.ap = ap;
    f.spells = std::move(spells);
    return f;
}

// One row of the tactic's table: a battle as seen and the plan expected from it. A row that leaves
// `item` off still checks it, as the plan must then name no item.
struct AIMCASE {
    const char* what;
    SEENBATTLE seen;
    AIM aim;
    CELL cell;
    std::string item = {}; // the potion or spell the plan names
};

TEST(Tactic, DrinksCastsStrikesTheWeakestOpensAndClosesIn) {
    // Builds the battle from what a case cares about. The defaults add no boxes and a goal of kind
    // 0 at (30, 20), far from the heroes, which becomes the aim in the last case, where no living
    // enemy is left.
    auto with = [](std::vector<SEENFIGURE> heroes, std::vector<SEENFIGURE> enemies,
                   std::vector<SEENBOX> boxes = {}, int goalKind = 0, CELL goal = {30, 20}) {
        SEENBATTLE s;
        s.heroes = std::move(heroes);
        s.enemies = std::move(enemies);
        s.boxes = std::move(boxes);
        s.goalKind = goalKind;
        s.goal = goal;
        return s;
    };
    // A third of 30 is 10, so `low` with 9 HP is just below it and `third` with 10 sits on the
    // limit. Both carry the potion, so the difference in their plans comes from the HP alone.
    SEENFIGURE low = Figure(5, 5, 9, 30);
    low.potions = 1;
    low.potion = "Minor Healing Potion";
    SEENFIGURE third = low;
    third.hp = 10;
    // The giver has 20 of 30 HP and needs no potion itself, so a drink planned for it has to be
    // aimed at another hero's cell.
    SEENFIGURE giver = Figure(5, 5);
    giver.potions = 1;
    giver.potion = "Healing Potion";
    // The costs decide several cases: a caster with 50 MP can pay the 40 for Fireball, one with 30
    // cannot, though 30 is enough for Sparks at 10.
    const SEENSPELL fireball = Spell("Fireball", SPELLKIND::Attack, 40, 60, 6, 2);
    const SEENSPELL sparks = Spell("Sparks", SPELLKIND::Attack, 10, 25, 5);
    const SEENSPELL mend = Spell("Mend", SPELLKIND::Heal, 6, 40, 4);
    // A copy of Sparks that differs in the flag alone, so its case cannot pass for want of MP or
    // range.
    SEENSPELL unlearned = sparks;
    unlearned.learned = false;
    // Its target at (9, 5) is exactly four cells away, the last one its range covers.
    SEENFIGURE archer = Figure(5, 5);
    archer.range = 4;
    // With 1 HP beside the hero it would be the weakest target in reach, so it is the `alive`
    // flag, not the HP, that has to rule it out.
    SEENFIGURE dead = Figure(6, 5, 1);
    dead.alive = false;
    const AIMCASE cases[] = {
        {"below a third with a potion",
         with({low}, {Figure(6, 5)}),
         AIM::Drink,
         {5, 5},
         "Minor Healing Potion"},
        {"a third is not below it", with({third}, {Figure(6, 5)}), AIM::Strike, {6, 5}},
        {"a potion for a wounded hero beside who has none",
         with({giver, Figure(6, 5, 5, 30)}, {Figure(20, 5)}),
         AIM::Drink,
         {6, 5},
         "Healing Potion"},
        {"a healing spell on the wounded in its reach",
         with({Caster(20, {mend}), Figure(8, 5, 9, 30), Figure(6, 6, 5, 30)}, {Figure(20, 5)}),
         AIM::Cast,
         {6, 6},
         "Mend"},
        {"a healing spell does not reach",
         with({Caster(20, {mend}), Figure(12, 5, 5, 30)}, {Figure(20, 5)}),
         AIM::Approach,
         {20, 5}},
        {"an area spell on a group",
         with({Caster(50, {sparks, fireball})}, {Figure(9, 5), Figure(10, 5), Figure(9, 7, 1)}),
         AIM::Cast,
         {9, 5},
         "Fireball"},
        {"no cast without its MP",
         with({Caster(30, {fireball})}, {Figure(9, 5), Figure(10, 5)}),
         AIM::Approach,
         {9, 5}},
        {"an attack spell on the weakest in its range",
         with({Caster(30, {sparks})}, {Figure(9, 5, 15), Figure(8, 6, 12), Figure(5, 12, 1)}),
         AIM::Cast,
         {8, 6},
         "Sparks"},
        {"the spell when the blow is weaker",
         with({Caster(30, {sparks}, 10)}, {Figure(6, 5)}),
         AIM::Cast,
         {6, 5},
         "Sparks"},
        {"the blow when the spell is weaker",
         with({Caster(30, {sparks}, 30)}, {Figure(6, 5)}),
         AIM::Strike,
         {6, 5}},
        {"no spell it has not learned",
         with({Caster(30, {unlearned})}, {Figure(9, 5)}),
         AIM::Approach,
         {9, 5}},
        {"below a third without one strikes",
         with({Figure(5, 5, 9, 30)}, {Figure(6, 5)}),
         AIM::Strike,
         {6, 5}},
        {"the weakest of two in reach",
         with({Figure(5, 5)}, {Figure(6, 5, 12), Figure(4, 5, 7)}),
         AIM::Strike,
         {4, 5}},
        {"out of reach is not struck",
         with({Figure(5, 5)}, {Figure(7, 5, 1), Figure(6, 6, 2), Figure(5, 6, 9)}),
         AIM::Strike,
         {5, 6}},
        {"a long reach", with({archer}, {Figure(9, 5)}), AIM::Strike, {9, 5}},
        {"the dead are not struck",
         with({Figure(5, 5)}, {dead, Figure(12, 5)}),
         AIM::Approach,
         {12, 5}},
        {"a shut box beside",
         with({Figure(5, 5)}, {Figure(20, 5)}, {{{5, 6}, true}}),
         AIM::Open,
         {5, 6}},
        {"an opened box is left",
         with({Figure(5, 5)}, {Figure(20, 5)}, {{{5, 6}, false}}),
         AIM::Approach,
         {20, 5}},
        {"the goal box beside",
         with({Figure(5, 5)}, {Figure(20, 5)}, {}, 1, {4, 5}),
         AIM::Open,
         {4, 5}},
        {"a box on the diagonal is not beside",
         with({Figure(5, 5)}, {Figure(20, 5)}, {{{6, 6}, true}}),
         AIM::Approach,
         {6, 6}},
        {"the nearest of enemy, box and goal",
         with({Figure(5, 5)}, {Figure(20, 5)}, {{{9, 9}, true}}, 1, {12, 12}),
         AIM::Approach,
         {9, 9}},
        {"no enemy left: the goal",
         with({Figure(5, 5)}, {dead}, {}, 0, {30, 20}),
         AIM::Approach,
         {30, 20}},
    };
    // Hero 0 is the one in hand, so the first figure of a case's heroes is the one that plans and
    // the others are there to be healed. The aims are compared as ints so that a mismatch prints
    // as numbers.
    for (const AIMCASE& c : cases) {
        SCOPED_TRACE(c.what);
        const PLAN plan = ChooseAim(c.seen, 0);
        EXPECT_EQ(int(plan.aim), int(c.aim));
        EXPECT_EQ(plan.cell, c.cell);
        EXPECT_EQ(plan.item, c.item);
    }
}

// The lit cells stand for what the game offers as the end of a walk. In the first check (7, 5) is
// the nearest to the aim at (10, 5), but the second hero stands on it, which leaves (6, 5).
TEST(Tactic, AWalkEndsOnTheFreeLitCellNearestItsAim) {
    SEENBATTLE seen;
    seen.heroes = {Figure(5, 5), Figure(7, 5)};
    seen.enemies = {Figure(10, 5)};
    seen.lit = {{5, 5}, {6, 5}, {7, 5}, {6, 6}, {4, 4}};
    EXPECT_EQ(ChooseWalkEnd(seen, 0, {10, 5}), (CELL{6, 5})) << "the other hero's cell is taken";
    EXPECT_EQ(ChooseWalkEnd(seen, 0, {0, 0}), (CELL{4, 4}));
    // The lit cells are the hero's own and one further from the aim, so no walk is better than a
    // useless one and the result is empty.
    seen.lit = {{5, 5}, {4, 5}};
    EXPECT_EQ(ChooseWalkEnd(seen, 0, {10, 5}), std::nullopt) << "nothing nearer";
    // Beside the enemy on the diagonal is as near on foot, but out of a
    // blow's reach.
    seen.lit = {{9, 4}, {9, 6}, {9, 5}};
    EXPECT_EQ(ChooseWalkEnd(seen, 0, {10, 5}), (CELL{9, 5}));
    // From (6, 5) the aim at (10, 5) is four cells along the row, just within the range of 4; (6,
    // 4) is as far along but a row off.
    seen.heroes[0].range = 4;
    seen.lit = {{6, 4}, {6, 5}};
    EXPECT_EQ(ChooseWalkEnd(seen, 0, {10, 5}), (CELL{6, 5})) << "a long reach";
}

TEST(Report, OneRowPerBattle) {
    // The values fill the record in the order of its fields, up to the gold. `stalled` keeps its
    // default of false, so the second row reads "lost".
    const std::vector<BATTLERECORD> rows = {{"The Emberfell Crown", 1, 1000, true, 4, 0, 850},
                                            {"The Emberfell Crown", 6, 1001, false, 20, 6, 0}};
    // The battle number stays 6 in the copy, which shows that "training" takes the number's place
    // in its column.
    std::vector<BATTLERECORD> withTraining = rows;
    withTraining[1].training = true;
    EXPECT_EQ(ReportTable(rows),
              "| quest | battle | start | result | turns | heroes lost | gold |\n"
              "|---|---|---|---|---|---|---|\n"
              "| The Emberfell Crown | 1 | 1000 | won | 4 | 0 | 850 |\n"
              "| The Emberfell Crown | 6 | 1001 | lost | 20 | 6 | 0 |\n");
    EXPECT_NE(ReportTable(withTraining).find("| The Emberfell Crown | training | 1001 | lost |"),
              std::string::npos);
}

// Lines of a weapon shop as its buy dialog shows them (needs: endurance,
// dexterity, intelligence, strength, agility, mana), two of equal value the
// dearer first.
const std::vector<OFFER> kWeapons = {
    {"Club", 10, {}, "AP Mod: +2"},
    {"Short Sword", 45, {0, 15, 0, 15, 0, 0}, "AP Mod: +5  Hit % Mod: +5"},
    {"Hand Axe", 30, {0, 0, 0, 20, 0, 0}, "AP Mod: +5"},
    {"Spear", 60, {0, 0, 0, 25, 0, 0}, "AP Mod: +6  Range: 2  Two-handed"},
    {"Mace", 95, {0, 0, 0, 30, 0, 0}, "AP Mod: +7"},
    {"Battle Axe", 180, {0, 0, 0, 45, 0, 0}, "AP Mod: +11  Hit % Mod: -5  Two-handed"},
};

TEST(Shopper, BuysTheBestItemTheHeroCanUseAndAfford) {
    const std::array<int, kBaseStats> strong = {40, 30, 10, 50, 30, 10},
                                      weak = {20, 10, 10, 10, 20, 10};
    // `worn` is the value of the piece the hero already wears, which an offer has to beat, and
    // `limit` is the most gold it may spend.
    struct CASE {
        const char* what;
        std::array<int, kBaseStats> stats;
        int worn;
        long limit;
        bool oneHanded;
        const char* bought; // nullptr: nothing
    } cases[] = {
        {"the best of all", strong, 3, 1000, false, "Battle Axe"},
        {"the gold stops it", strong, 3, 100, false, "Mace"},
        {"a shield is worn: no two-handed", strong, 3, 1000, true, "Mace"},
        {"the stats stop it", weak, 0, 1000, false, "Club"},
        {"nothing better than what it wears", weak, 2, 1000, false, nullptr},
        {"equal is not better", strong, 11, 1000, false, nullptr},
        {"the cheaper of equals", {0, 20, 0, 20, 0, 0}, 3, 1000, false, "Hand Axe"},
        {"nothing affordable", strong, 0, 5, false, nullptr},
    };
    // Some rows traced: a limit of 100 rules out the Battle Axe at 180 and leaves the Mace with
    // +7. With a shield on, the Spear and the Battle Axe drop out, both being two-handed. With 20
    // dexterity and 20 strength the Short Sword and the Hand Axe both give +5, and the Hand Axe
    // costs 30 against 45.
    for (const CASE& c : cases) {
        WANT want;
        want.key = "AP Mod:";
        want.worn = c.worn;
        want.limit = c.limit;
        want.stats = c.stats;
        want.oneHanded = c.oneHanded;
        const int line = ChooseOffer(kWeapons, want);
        // A negative line means nothing is bought. It is turned into an empty name before the list
        // is indexed, to match a case whose `bought` is null.
        EXPECT_EQ(line < 0 ? std::string() : kWeapons[std::size_t(line)].name,
                  c.bought ? c.bought : "")
            << c.what;
    }
}

// The number is read with its sign from behind its own key, and a key that is missing gives 0.
// Keys that share a word must not be mixed up: "Hit % Mod:" does not answer for "AP Mod:", nor "MP
// Eff:" for "HP Eff:".
TEST(Shopper, ReadsTheEffectTexts) {
    EXPECT_EQ(EffectValue("AP Mod: +11  Hit % Mod: -5  Two-handed", "AP Mod:"), 11);
    EXPECT_EQ(EffectValue("AP Mod: +11  Hit % Mod: -5  Two-handed", "Hit % Mod:"), -5);
    EXPECT_EQ(EffectValue("Hit % Mod: +5", "AP Mod:"), 0);
    EXPECT_EQ(EffectValue("DP: +2  Resist: +10", "DP:"), 2);
    EXPECT_EQ(EffectValue("MP Eff: +30", "HP Eff:"), 0);
    EXPECT_EQ(EffectValue("", "DP:"), 0);
    EXPECT_TRUE(IsTwoHanded("AP Mod: +4  Hit % Mod: +5  Two-handed"));
    EXPECT_FALSE(IsTwoHanded("AP Mod: +7"));
}

using QuestBattle = QuestBattleTest;

// Quests are counted from 0 and battles from 1, so (0, 1) is the first battle of the first quest.
TEST_F(QuestBattle, TheFirstBattleIsWonThroughTheCommandMenu) {
    LoadBattle(0, 1);
    Shot("autoplay_start");
    const BATTLERECORD r = Play(40);
    Shot("autoplay_won");
    // The notices are joined so that a failed check prints what the game told the player on the
    // way.
    std::string notices;
    for (const std::string& n : player->Notices())
        notices += n + "\n";
    EXPECT_TRUE(r.won) << notices;
    // The player counts a side when it takes a hero in hand, and counts again only after the
    // notice of a new turn. More than 1 therefore means the turn came back to the heroes.
    EXPECT_GT(r.turns, 1) << "the enemies' side was played and handed back";
    EXPECT_EQ(r.quest, "The Emberfell Crown");
    EXPECT_EQ(r.battle, 1);
    EXPECT_NE(notices.find("It is now your turn."), std::string::npos) << notices;
    std::printf("%s", ReportTable({r}).c_str());
}

// Sums the current MP over the whole party, whoever holds it, so a caller can compare two moments
// without knowing which wizard cast.
int PartyMp() {
    int mp = 0;
    for (int i = 0; i < Battle.GetParty()->MemberCount(); ++i)
        mp += Battle.GetHero(std::int16_t(i))->GetMagicPoints();
    return mp;
}

// The quest's hero starts the first battle below a third of its HP with its
// healing potion, among the wizards' preset party with their attack scrolls:
// it drinks on its first side through Items, Use, the potion's line and a
// click on its own cell, and the wizards cast through Magic, the spell's
// line, Cast and a click on a lit enemy.
TEST_F(QuestBattle, AWoundedHeroDrinksAndTheWizardsCastThroughTheDialogs) {
    constexpr int kWizardsCircle = 2;
    LoadBattle(0, 1, 100000, kWizardsCircle);
    HERO& leader = *Battle.GetHero(0);
    // Leaves a quarter of the maximum, which is below the third at which the tactic drinks: with
    // 30 of 30 HP it takes off 23 and leaves 7.
    leader.SubHP(std::int16_t(leader.GetHitPoints() - leader.creature.GetMaxHP() / 4));
    // This copy and the party's MP have to be taken before the first side is played, as the checks
    // below measure against them.
    const SEENFIGURE before = LookAtBattle().heroes[0];
    ASSERT_EQ(before.potions, 1) << "the quest's hero carries one healing potion";
    const int mpBefore = PartyMp();

    Play(1);
    const SEENFIGURE after = LookAtBattle().heroes[0];
    EXPECT_GT(after.hp, before.hp);
    EXPECT_EQ(after.potions, 0) << "the potion is gone from the pack";
    EXPECT_TRUE(after.acted);

    // Nothing is loaded in between, so this goes on with the same battle, and the MP check covers
    // both stretches of play.
    const BATTLERECORD r = Play(40);
    Shot("autoplay_wizards_won");
    EXPECT_TRUE(r.won);
    EXPECT_LT(PartyMp(), mpBefore) << "a spell was paid for";
}

// The whole set: every battle of the four quests from several start ticks
// (OM2_AUTOPLAY_STARTS, default 5), each with a fresh "The Fighter's Circle"
// (the party the road plays with), the table
// written where OM2_AUTOPLAY_REPORT names (scripts/autoplay.sh); skipped
// without it. OM2_AUTOPLAY_QUEST (0 to 3) plays one quest only, and
// OM2_AUTOPLAY_BATTLE (1 to 11) one battle of each quest. The screen
// at each battle's end is kept as shots/report_qQ_bB_sS.png.
TEST_F(QuestBattle, EveryBattleOfEveryQuestForTheReport) {
    constexpr int kFightersCircle = 1;
    const char* path = std::getenv("OM2_AUTOPLAY_REPORT");
    // The skip leaves the test here, so an ordinary run does not spend time on the whole set.
    if (!path) GTEST_SKIP() << "set OM2_AUTOPLAY_REPORT to a file for the table";
    const char* starts = std::getenv("OM2_AUTOPLAY_STARTS");
    // Text that is no number reads as 0 and is raised to 1, so at least one start is played.
    const int startCount = starts ? std::max(1, std::atoi(starts)) : 5;
    const char* only = std::getenv("OM2_AUTOPLAY_QUEST");
    // A number out of range is drawn to the nearest quest: 9 plays the last one. Without the
    // variable the loop runs from 0 to the last.
    const int first = only ? std::clamp(std::atoi(only), 0, kQuestCount - 1) : 0;
    const int last = only ? first : kQuestCount - 1;
    const char* battle = std::getenv("OM2_AUTOPLAY_BATTLE");
    // The upper limit is one past the quest's ordinary battles, as the epilogue counts as battle
    // 11.
    const int firstBattle = battle ? std::clamp(std::atoi(battle), 1, kBattlesPerQuest + 1) : 1;
    const int lastBattle = battle ? firstBattle : kBattlesPerQuest + 1;
    std::vector<BATTLERECORD> rows;
    for (int q = first; q <= last; ++q)
        for (int b = firstBattle; b <= lastBattle; ++b)
            for (int s = 0; s < startCount; ++s) {
                // The fixture is renewed by hand so that no battle inherits state from the one
                // before. The teardown comes first because a set-up fixture is already there, on
                // the first pass the framework's own; the last one is left for the framework to
                // take down.
                TearDown();
                SetUp();
                // The start depends on `s` alone, so a row can be played again: 100000 for the
                // first, 107919 for the second, 131676 for the fifth.
                LoadBattle(q, b, 100000 + 7919 * s, kFightersCircle);
                // A lost or stalled battle becomes a row like the others; the result is not
                // checked here.
                rows.push_back(Play(60));
                // The quest and start are raised by one for the name: q 0, b 3, s 1 gives
                // report_q1_b3_s2.
                const std::string shot = "report_q" + std::to_string(q + 1) + "_b" +
                                         std::to_string(b) + "_s" + std::to_string(s + 1);
                Shot(shot.c_str());
            }
    // The file is opened only after the last battle, so a run broken off earlier leaves an older
    // table as it was.
    std::ofstream(path) << ReportTable(rows);
    std::printf("%s", ReportTable(rows).c_str());
    // Milliseconds are summed before the division, so the rounding down happens once: two battles
    // of 90 seconds make 3 minutes, not 2.
    long gameMs = 0;
    for (const BATTLERECORD& r : rows)
        gameMs += r.gameMs;
    std::printf("%zu battles in %ld minutes of game time\n", rows.size(), gameMs / 60000);
}

// A training battle's record carries the name "Training" and battle 0, not the quest and battle it
// was loaded with.
TEST_F(QuestBattle, TheFirstTrainingOpponentIsBeatenInTheArena) {
    LoadTraining(0, 1);
    const BATTLERECORD r = Play(40);
    Shot("autoplay_training_won");
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.quest, "Training");
    EXPECT_EQ(r.battle, 0);
    EXPECT_EQ(r.heroesLost, 0);
}

// The training opponents for the report: each of the 41 as the genie's
// services offer it before a battle (opponent 10 x quest + battle - 1; the
// last one after the last quest's tenth battle), for the quest's fresh
// preset party, from several start ticks (OM2_AUTOPLAY_STARTS, default 5),
// the table written where OM2_AUTOPLAY_TRAINING_REPORT names.
TEST_F(QuestBattle, EveryTrainingOpponentForTheReport) {
    const char* path = std::getenv("OM2_AUTOPLAY_TRAINING_REPORT");
    if (!path) GTEST_SKIP() << "set OM2_AUTOPLAY_TRAINING_REPORT to a file for the table";
    const char* starts = std::getenv("OM2_AUTOPLAY_STARTS");
    const int startCount = starts ? std::max(1, std::atoi(starts)) : 5;
    std::vector<BATTLERECORD> rows;
    for (int opponent = 0; opponent < kTrainingOpponents; ++opponent)
        for (int s = 0; s < startCount; ++s) {
            // As in the quests' report, the old fixture goes down before a new one comes up, so
            // opponents do not share state.
            TearDown();
            SetUp();
            // Opponent 17 gives quest 1 and battle 8. The last, 40, would give quest 4, which does
            // not exist; held at 3, it gets battle 40 - 30 + 1 = 11, the place after the last
            // quest's tenth battle.
            const int quest = std::min(opponent / kBattlesPerQuest, kQuestCount - 1);
            LoadTraining(quest, opponent - kBattlesPerQuest * quest + 1, 100000 + 7919 * s);
            rows.push_back(Play(60));
        }
    std::ofstream(path) << ReportTable(rows);
    std::printf("%s", ReportTable(rows).c_str());
}

} // namespace
} // namespace autoplay
