// A quest file printed as text, laid out like its sources: the quest's texts,
// then each battle's keys, story, enemies, boxes and goal enemy. The map is
// printed as its tile numbers ([tiles], 30 lines of 40), since the map
// characters of the sources are not kept in the file.
#pragma once

#include "data/item.h"
#include "tools/om2-data/battle_image.h"

#include <span>
#include <string>

namespace content {

std::string QuestFileText(const QuestFile& quest, std::span<const ITEM> items);

} // namespace content
