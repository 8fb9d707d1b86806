// Enemy rows (the training opponents, and the enemies and goal enemies of
// quest battles) to ENEMY records and back. An enemy's HP, AP, MP, Movement
// and Hit % are given directly; the spell's name is copied from its scroll.
#pragma once

#include "data/enemy.h"
#include "data/item.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <span>
#include <string>
#include <vector>

namespace content {

inline const std::vector<std::string> kEnemyColumns{
    "name",  "cell",  "pic",    "gender", "hp",        "ap",    "mp",   "move", "hit",    "dp",
    "apmod", "range", "resist", "hitmod", "behaviour", "spell", "gold", "hurt", "attack", "base"};

constexpr int kLastCreaturePicture = 113;
constexpr int kCellPixels = 32;

// A cell "x,y" (columns 0-39, rows 0-29), or "-" where the table places no
// enemy (the arena places the training opponent itself).
bool CompileEnemy(const Table& table, const Row& row, std::span<const ITEM> items, ENEMY& enemy,
                  Diagnostics& diag);
std::vector<std::string> EnemyFields(const ENEMY& enemy, std::span<const ITEM> items);

} // namespace content
