/*
 * Feeds the Check functions records that are sound except for a chosen field and compares the
 * RecordFault they return. Many cases pair the last accepted value with the first refused one, so
 * a limit that moves by one fails here. Tests with a table of damages make a new record for each
 * case; where one record is changed step by step, the previous fault must be mended before the
 * next is caused. The length of a battle record, worked out from its counts and text sizes, is
 * covered at the end.
 */
#include "data/record_check.h"

#include <gtest/gtest.h>

#include <functional>

// A default HERO passes by itself, so the expected fault comes from the lambda alone. Endurance
// 10922 is the last value whose triple, 32766, fits a signed 16-bit number; 10923 gives 32769, and
// mana -10923 gives -32769, below -32768.
TEST(RecordCheck, Heroes) {
    const struct {
        const char* what;
        std::function<void(HERO&)> damage;
        RecordFault fault;
    } cases[] = {
        {"fresh", [](HERO&) {}, RecordFault::None},
        {"id 164", [](HERO& h) { h.inventory[29] = 164; }, RecordFault::None},
        {"id 165", [](HERO& h) { h.inventory[29] = 165; }, RecordFault::InventoryId},
        {"position 29", [](HERO& h) { h.equipped[2] = 29; }, RecordFault::None},
        {"position 30", [](HERO& h) { h.equipped[2] = 30; }, RecordFault::EquippedPosition},
        {"position -1", [](HERO& h) { h.equipped[0] = -1; }, RecordFault::EquippedPosition},
        {"sound 92", [](HERO& h) { h.creature.hurtSound = 92; }, RecordFault::None},
        {"sound 93", [](HERO& h) { h.creature.hurtSound = 93; }, RecordFault::SoundNumber},
        {"sound -1", [](HERO& h) { h.creature.attackSound = -1; }, RecordFault::SoundNumber},
        {"action state 3", [](HERO& h) { h.creature.actionState = 3; }, RecordFault::None},
        {"action state 4", [](HERO& h) { h.creature.actionState = 4; }, RecordFault::ActionState},
        {"no gender yet", [](HERO& h) { h.SetGender(kGenderNone); }, RecordFault::None},
        {"female", [](HERO& h) { h.SetGender(kGenderFemale); }, RecordFault::None},
        {"gender 1", [](HERO& h) { h.gender = 1; }, RecordFault::Gender},
        {"picture 28", [](HERO& h) { h.SetPicture(28); }, RecordFault::None},
        {"picture 29", [](HERO& h) { h.SetPicture(29); }, RecordFault::Picture},
        {"picture -2", [](HERO& h) { h.SetPicture(-2); }, RecordFault::Picture},
        {"alive 2", [](HERO& h) { h.SetAlive(2); }, RecordFault::Alive},
        {"endurance 10922", [](HERO& h) { h.SetEndurance(10922); }, RecordFault::None},
        {"endurance 10923", [](HERO& h) { h.SetEndurance(10923); }, RecordFault::BaseStat},
        {"mana -10923", [](HERO& h) { h.SetMana(-10923); }, RecordFault::BaseStat},
        {"full HP and MP",
         [](HERO& h) {
             // The stats go in before the reset, because the points are judged against maxima that
             // come from them; full points must still pass.
             h.SetEndurance(20), h.SetMana(10);
             h.ResetForBattle();
         },
         RecordFault::None},
        {"HP above the maximum",
         [](HERO& h) {
             // 61 is one more than three times the endurance of 20, the same factor that puts the
             // stat limit at 10922.
             h.SetEndurance(20);
             h.hitPoints = 61;
         },
         RecordFault::HitPoints},
        {"HP below 0",
         [](HERO& h) {
             h.SetEndurance(20);
             h.hitPoints = -1;
         },
         RecordFault::HitPoints},
        {"MP above the maximum", [](HERO& h) { h.magicPoints = 1; }, RecordFault::MagicPoints},
    };
    for (const auto& c : cases) {
        HERO hero;
        c.damage(hero);
        EXPECT_EQ(CheckHero(hero), c.fault) << c.what;
    }
}

TEST(RecordCheck, QuestHeroesAreAlive) {
    HERO hero;
    // A default hero is not alive, which CheckHero accepts but CheckQuestHero refuses.
    EXPECT_EQ(CheckQuestHero(hero), RecordFault::QuestHeroDead);
    hero.SetAlive(1);
    EXPECT_EQ(CheckQuestHero(hero), RecordFault::None);
    hero.inventory[3] = 500;
    EXPECT_EQ(CheckQuestHero(hero), RecordFault::InventoryId) << "the hero's own checks first";
}

// Coordinates run from 0 to 1279 across and from 0 to 959 down. Each pair is tried as a creature's
// position and then as an enemy's guard position.
TEST(RecordCheck, PositionsOnTheMap) {
    const struct {
        std::int16_t x, y;
        RecordFault fault;
    } cases[] = {{0, 0, RecordFault::None},        {1279, 959, RecordFault::None},
                 {1280, 0, RecordFault::Location}, {0, 960, RecordFault::Location},
                 {-32, 64, RecordFault::Location}, {64, -1, RecordFault::Location}};
    for (const auto& c : cases) {
        HERO hero;
        hero.creature.x = c.x, hero.creature.y = c.y;
        EXPECT_EQ(CheckOnMap(hero.creature), c.fault) << c.x << "," << c.y;
        ENEMY enemy;
        // The enemy's own creature keeps its default position, so a fault here comes from the
        // guard position.
        enemy.guardX = c.x, enemy.guardY = c.y;
        EXPECT_EQ(CheckOnMap(enemy), c.fault) << "guarding " << c.x << "," << c.y;
    }
}

TEST(RecordCheck, Parties) {
    PARTY party;
    party.SetCount(6);
    EXPECT_EQ(CheckParty(party), RecordFault::None);
    party.SetCount(7);
    EXPECT_EQ(CheckParty(party), RecordFault::MemberCount);
    // A count of 0 is legal, yet the fault in the sixth member is still found: a slot beyond the
    // count is checked too.
    party.SetCount(0);
    party.member[5].equipped[4] = 200;
    EXPECT_EQ(CheckParty(party), RecordFault::EquippedPosition);
}

TEST(RecordCheck, EnemiesAndBoxes) {
    ENEMY enemy;
    enemy.SetSpell(kNoSpell);
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::None);
    // 165 is refused for a spell as it is for an item. Since -1 is refused as well, it cannot
    // serve as a second way to say no spell.
    enemy.SetSpell(165);
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::SpellId);
    enemy.SetSpell(-1);
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::SpellId);
    // A legal spell goes back in first; otherwise the -1 would still be at fault when the sound is
    // tested.
    enemy.SetSpell(40);
    enemy.creature.attackSound = 300;
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::SoundNumber);
    enemy.creature.attackSound = 0;
    enemy.SetAlive(2);
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::Alive);
    enemy.SetAlive(1);
    // An enemy's maximum is the stat itself, not a multiple as for heroes: with STAT_HP at 30, 30
    // hit points pass and 31 fail.
    enemy.creature.stat[STAT_HP] = 30;
    enemy.hitPoints = 30;
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::None);
    enemy.hitPoints = 31;
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::HitPoints);
    // Hit points return to a legal value before magic points go over. No magic stat was set, so a
    // single point is already too many.
    enemy.hitPoints = 0;
    enemy.magicPoints = 1;
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::MagicPoints);

    TBOX box{};
    box.item = 164;
    EXPECT_EQ(CheckBox(box), RecordFault::None);
    box.item = 165;
    EXPECT_EQ(CheckBox(box), RecordFault::BoxItemId);
}

// The picture limit depends on the kind, so those lambdas set both: 32 is too high for armour and
// helmets, a weapon may go up to 37, and a shield already fails at 29.
TEST(RecordCheck, Items) {
    const struct {
        const char* what;
        std::function<void(ITEM&)> set;
        RecordFault fault;
    } cases[] = {
        {"zero", [](ITEM&) {}, RecordFault::None},
        {"limits",
         [](ITEM& i) {
             i.sound = 92, i.kind = KIND_MISC_RESIST, i.category = CATEGORY_SHIELDS;
             i.effectPicture = 149, i.area = 40, i.stat[ITEMSTAT_RANGE] = 40;
         },
         RecordFault::None},
        {"sound 93", [](ITEM& i) { i.sound = 93; }, RecordFault::SoundNumber},
        {"kind 18", [](ITEM& i) { i.kind = 18; }, RecordFault::ItemKind},
        {"kind -1", [](ITEM& i) { i.kind = -1; }, RecordFault::ItemKind},
        {"category 7", [](ITEM& i) { i.category = 7; }, RecordFault::ItemCategory},
        {"price -1", [](ITEM& i) { i.price = -1; }, RecordFault::Price},
        {"armour 31", [](ITEM& i) { i.kind = KIND_BODY_ARMOR, i.picture = 31; }, RecordFault::None},
        {"armour 32", [](ITEM& i) { i.kind = KIND_BODY_ARMOR, i.picture = 32; },
         RecordFault::Picture},
        {"helmet 32", [](ITEM& i) { i.kind = KIND_HELMET, i.picture = 32; }, RecordFault::Picture},
        {"weapon 37", [](ITEM& i) { i.kind = KIND_WEAPON, i.picture = 37; }, RecordFault::None},
        {"weapon 38", [](ITEM& i) { i.kind = KIND_WEAPON, i.picture = 38; }, RecordFault::Picture},
        {"shield 29", [](ITEM& i) { i.kind = KIND_SHIELD, i.picture = 29; }, RecordFault::Picture},
        {"weapon -1", [](ITEM& i) { i.kind = KIND_WEAPON, i.picture = -1; }, RecordFault::Picture},
        {"effect 150", [](ITEM& i) { i.effectPicture = 150; }, RecordFault::EffectPicture},
        {"area 41", [](ITEM& i) { i.area = 41; }, RecordFault::Area},
        {"area -1", [](ITEM& i) { i.area = -1; }, RecordFault::Area},
        {"range 41", [](ITEM& i) { i.stat[ITEMSTAT_RANGE] = 41; }, RecordFault::Range},
    };
    for (const auto& c : cases) {
        ITEM item{};
        c.set(item);
        EXPECT_EQ(CheckItem(item), c.fault) << c.what;
    }
}

TEST(RecordCheck, TilesHoldOnlyTheirClassAndSeeThroughBit) {
    for (std::uint8_t flags = 0; flags < 8; ++flags)
        EXPECT_EQ(CheckTile(TILE{{}, flags, {}}), RecordFault::None) << int(flags);
    // Only the low three bits may be set, which gives the values 0 to 7 above. 0x08 is the first
    // value past them, and 0xFF shows that legal low bits do not excuse the higher ones.
    for (std::uint8_t flags : {0x08, 0x10, 0x80, 0xFF})
        EXPECT_EQ(CheckTile(TILE{{}, flags, {}}), RecordFault::TileFlags) << int(flags);
}

// Quest number 4 is accepted as training, and 5 is the first refused. Tile ids may go up to 899,
// and the goal's enemy goes through a sound check like other enemies.
TEST(RecordCheck, BattleRecords) {
    const struct {
        const char* what;
        std::function<void(QUESTIMAGE&)> set;
        RecordFault fault;
    } cases[] = {
        {"limits",
         [](QUESTIMAGE& q) {
             // These counts and sizes are the largest a record may claim; later cases raise each
             // of them by one.
             q.enemyCount = 100, q.boxCount = 50, q.textSize = 5120, q.titleSize = 256;
             q.questNumber = 3, q.battleNumber = 9;
         },
         RecordFault::None},
        {"training", [](QUESTIMAGE& q) { q.questNumber = 4; }, RecordFault::None},
        {"101 enemies", [](QUESTIMAGE& q) { q.enemyCount = 101; }, RecordFault::EnemyCount},
        {"51 boxes", [](QUESTIMAGE& q) { q.boxCount = 51; }, RecordFault::BoxCount},
        {"story text", [](QUESTIMAGE& q) { q.textSize = 5121; }, RecordFault::TextSize},
        {"title", [](QUESTIMAGE& q) { q.titleSize = 257; }, RecordFault::TitleSize},
        {"quest 5", [](QUESTIMAGE& q) { q.questNumber = 5; }, RecordFault::QuestNumber},
        {"battle 10", [](QUESTIMAGE& q) { q.battleNumber = 10; }, RecordFault::BattleNumber},
        {"tile 899", [](QUESTIMAGE& q) { q.cells[29][39] = 899; }, RecordFault::None},
        {"tile 900", [](QUESTIMAGE& q) { q.cells[0][0] = 900; }, RecordFault::TileId},
        {"goal enemy", [](QUESTIMAGE& q) { q.goal.enemy.creature.hurtSound = 93; },
         RecordFault::SoundNumber},
    };
    for (const auto& c : cases) {
        QUESTIMAGE quest;
        c.set(quest);
        EXPECT_EQ(CheckQuest(quest), c.fault) << c.what;
    }
}

TEST(RecordCheck, QuestHeadersAndCounters) {
    PROGRESSIMAGE header;
    header.introSize = 5120;
    header.titleSize = 256;
    header.endSize = 5120;
    EXPECT_EQ(CheckProgress(header), RecordFault::None);
    header.endSize = 5121;
    EXPECT_EQ(CheckProgress(header), RecordFault::TextSize);
    header.endSize = 0;
    header.titleSize = 300;
    EXPECT_EQ(CheckProgress(header), RecordFault::TitleSize);

    // The counter runs from 1 to 11, so 0 is refused just like 12.
    const std::pair<std::uint16_t, RecordFault> counters[] = {{0, RecordFault::BattleCounter},
                                                              {1, RecordFault::None},
                                                              {11, RecordFault::None},
                                                              {12, RecordFault::BattleCounter}};
    for (auto [counter, fault] : counters)
        EXPECT_EQ(CheckBattleCounter(counter), fault) << counter;
}

TEST(RecordCheck, ABattleRecordsLengthFollowsItsCountsAndSizes) {
    QUESTIMAGE q;
    // With no enemies, boxes or text, the fixed part of 2682 bytes remains.
    EXPECT_EQ(BattleRecordLength(q), 2682u);
    q.enemyCount = 100, q.boxCount = 50, q.textSize = 5120, q.titleSize = 256;
    // 100 enemies at 136 bytes make 13600 and 50 boxes at 56 make 2800; the text sizes are added
    // as they are, for 24458 in all.
    EXPECT_EQ(BattleRecordLength(q), 2682u + 13600 + 2800 + 5120 + 256);
}
