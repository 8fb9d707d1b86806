#include "data/record_check.h"

#include <gtest/gtest.h>

#include <functional>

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
    };
    for (const auto& c : cases) {
        HERO hero;
        c.damage(hero);
        EXPECT_EQ(CheckHero(hero), c.fault) << c.what;
    }
}

TEST(RecordCheck, Parties) {
    PARTY party;
    party.SetCount(6);
    EXPECT_EQ(CheckParty(party), RecordFault::None);
    party.SetCount(7);
    EXPECT_EQ(CheckParty(party), RecordFault::MemberCount);
    party.SetCount(0);
    party.member[5].equipped[4] = 200;
    EXPECT_EQ(CheckParty(party), RecordFault::EquippedPosition);
}

TEST(RecordCheck, EnemiesBoxesAndItems) {
    ENEMY enemy;
    enemy.SetSpell(kNoSpell);
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::None);
    enemy.SetSpell(165);
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::SpellId);
    enemy.SetSpell(-1);
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::SpellId);
    enemy.SetSpell(40);
    enemy.creature.attackSound = 300;
    EXPECT_EQ(CheckEnemy(enemy), RecordFault::SoundNumber);

    TBOX box{};
    box.item = 164;
    EXPECT_EQ(CheckBox(box), RecordFault::None);
    box.item = 165;
    EXPECT_EQ(CheckBox(box), RecordFault::BoxItemId);

    ITEM item{};
    item.sound = 92;
    EXPECT_EQ(CheckItem(item), RecordFault::None);
    item.sound = 93;
    EXPECT_EQ(CheckItem(item), RecordFault::SoundNumber);
}

TEST(RecordCheck, BattleRecords) {
    const struct {
        const char* what;
        std::function<void(QUESTIMAGE&)> set;
        RecordFault fault;
    } cases[] = {
        {"limits",
         [](QUESTIMAGE& q) {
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
        {"tile 1799", [](QUESTIMAGE& q) { q.cells[29][39] = 1799; }, RecordFault::None},
        {"tile 1800", [](QUESTIMAGE& q) { q.cells[0][0] = 1800; }, RecordFault::TileId},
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

    const std::pair<std::uint16_t, RecordFault> counters[] = {{0, RecordFault::BattleCounter},
                                                              {1, RecordFault::None},
                                                              {11, RecordFault::None},
                                                              {12, RecordFault::BattleCounter}};
    for (auto [counter, fault] : counters)
        EXPECT_EQ(CheckBattleCounter(counter), fault) << counter;
}
