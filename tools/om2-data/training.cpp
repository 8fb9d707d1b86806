/*
 * Converts the training opponents between table text, ENEMY records and a battle record image.
 * CompileTraining and TrainingImage lead from the table to the bytes, while ReadTrainingImage and
 * TrainingText lead back. The opponents travel in the enemies list of an otherwise nearly empty
 * BattleRecord, so the ordinary battle image code can be used for both directions.
 */
#include "tools/om2-data/training.h"

#include "data/quest.h"
#include "data/record_check.h"
#include "tools/om2-data/battle_image.h"
#include "tools/om2-data/enemies.h"
#include "tools/om2-data/values.h"

namespace content {

std::vector<std::string> TrainingColumns() {
    std::vector<std::string> c{"idx"};
    c.insert(c.end(), kEnemyColumns.begin(), kEnemyColumns.end());
    return c;
}

std::vector<ENEMY> CompileTraining(const Table& table, std::span<const ITEM> items,
                                   Diagnostics& diag) {
    std::vector<ENEMY> enemies;
    for (const Row& row : table.Rows()) {
        long idx = 0;
        if (!ReadInt(row.where, table.Field(row, "idx"), "idx", 0, kMaxEnemies - 1, idx, diag))
            continue;
        // The idx must equal the number of opponents stored so far. With rows 0, 1, 3, the last is
        // reported as expecting 2 and left out.
        if (std::size_t(idx) != enemies.size()) {
            diag.Error(row.where, "the opponents are numbered 0, 1, 2 ... in order; expected " +
                                      std::to_string(enemies.size()));
            continue;
        }
        ENEMY e;
        CompileEnemy(table, row, items, e, diag);
        // The opponent is added even if CompileEnemy reported a fault, so one bad row does not put
        // the numbering of the later ones out of step.
        enemies.push_back(e);
    }
    // Battle 10 of quest 3 uses opponent 10 x 3 + 10 - 1 = 39, and the finished party uses 40,
    // which makes 41 counting from 0.
    if (enemies.size() < kTrainingCount)
        diag.Error(table.File(), "the training needs 41 opponents (10 x quest + battle - 1, and "
                                 "one for a finished last quest), found " +
                                     std::to_string(enemies.size()));
    return enemies;
}

Bytes TrainingImage(std::span<const ENEMY> enemies) {
    BattleRecord r;
    SetTag(r.quest.tag, "QUST");
    r.quest.questNumber = kTrainingQuest;
    SetTag(r.quest.goal.tag, "GOAL");
    r.quest.goal.enemy.creature.SetMagic("ENEM");
    r.quest.goal.enemy.SetSpell(kNoSpell);
    r.quest.goal.enemy.SetSpellName("NONE");
    r.enemies.assign(enemies.begin(), enemies.end());
    return BattleImage(r);
}

bool ReadTrainingImage(std::span<const std::uint8_t> bytes, std::vector<ENEMY>& enemies,
                       std::string& error) {
    // Input too short for a QUESTIMAGE skips the tag test and is left to ReadBattleImage.
    if (bytes.size() >= sizeof(QUESTIMAGE) &&
        !TagIs(reinterpret_cast<const char*>(bytes.data()), "QUST")) {
        error = "the battle record is not tagged QUST";
        return false;
    }
    std::size_t offset = 0;
    BattleRecord r;
    if (!ReadBattleImage(bytes, offset, r, error)) return false;
    // The caller's list is replaced only after a successful read.
    enemies = std::move(r.enemies);
    return true;
}

std::string TrainingText(std::span<const ENEMY> enemies, std::span<const ITEM> items) {
    std::string out = JoinRow(TrainingColumns()) + "\n";
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        std::vector<std::string> f{std::to_string(i)};
        std::vector<std::string> e = EnemyFields(enemies[i], items);
        f.insert(f.end(), e.begin(), e.end());
        out += JoinRow(f) + "\n";
    }
    return out;
}

} // namespace content
