// The string table: lines "ID<TAB>text" of the STRINGTABLE files, with the
// escapes \n, \r, \t and \\ in the text.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace w32::plat {

// Adds the strings of one file; a line that is not "number, tab, text" is
// skipped and named in `problems`, and so is a second string of the same id.
void ParseStringTable(const char* data, std::size_t size, std::map<unsigned, std::string>& out,
                      std::string* problems);

} // namespace w32::plat
