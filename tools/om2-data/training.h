// train.dta from content/training.tsv: one battle record tagged "QUST" whose
// enemies are the training opponents. Before battle b of quest q the genie
// offers opponent 10 x q + b - 1, so the file carries 41: the last one for
// a party that has finished the last quest. The rest of the record (map,
// goal, texts) is not used by the arena, which is built in code.
#pragma once

#include "data/enemy.h"
#include "data/item.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/images.h"
#include "tools/om2-data/table.h"

#include <span>
#include <string>
#include <vector>

namespace content {

constexpr std::size_t kTrainingCount = 41;

std::vector<std::string> TrainingColumns();
std::vector<ENEMY> CompileTraining(const Table& table, std::span<const ITEM> items,
                                   Diagnostics& diag);
Bytes TrainingImage(std::span<const ENEMY> enemies);
// The opponents of a training file; false with a reason when it is not one.
bool ReadTrainingImage(std::span<const std::uint8_t> bytes, std::vector<ENEMY>& enemies,
                       std::string& error);
std::string TrainingText(std::span<const ENEMY> enemies, std::span<const ITEM> items);

} // namespace content
