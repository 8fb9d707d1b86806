// The texts compiled into the program (content/names.tsv): the member
// editor's first names, the main menu's quest titles and the About lines,
// written as a C++ header for the front end.
#pragma once

#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <string>
#include <vector>

namespace content {

struct NameTables {
    std::vector<std::string> firstNames;  // 42, alphabetical
    std::vector<std::string> questTitles; // 4, quests 0 to 3
};

constexpr std::size_t kFirstNameCount = 42;

NameTables CompileNames(const Table& table, Diagnostics& diag);
std::string NamesHeader(const NameTables& names);

} // namespace content
