// The four quest files om2_gam1.dta .. om2_gam4.dta from content/quests/:
// q0 .. q3 each hold quest.txt (the quest's title, introduction and closing
// text) and b01.txt .. b11.txt (its ten battles and the epilogue), drawn
// with the characters of the shared legend.tsv. Every battle is checked on
// the compiled tile table before a single file is written.
#pragma once

#include "data/item.h"
#include "data/tile.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/images.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace content {

constexpr int kQuestBattles = 11; // ten battles and the epilogue

struct CompiledQuests {
    std::map<std::string, Bytes> files; // om2_gam1.dta ..
    std::string report;                 // the difficulty table of docs/content.md
    std::vector<std::string> missing;   // quest folders not there (their files are not made)
};

CompiledQuests CompileQuests(const std::string& questsDir, std::span<const TILE> tiles,
                             std::span<const ITEM> items,
                             const std::vector<std::string>& questTitles, Diagnostics& diag);

std::string QuestFileName(int quest); // "om2_gam1.dta" for quest 0

} // namespace content
