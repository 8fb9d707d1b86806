// The resource bundle: every file the manifest lists, embedded into the
// program by the build (resources/bundle.cmake generates the table).
#pragma once

#include "w32/base.h"

#include <cstddef>

namespace w32::plat {

struct ResourceEntry {
    const char* type; // "BITMAP", "WAVE", "TEXT", "ICON", "STRINGTABLE"
    const char* name; // as written in the manifest; "-" for the string table
    const unsigned char* begin;
    const unsigned char* end; // one zero byte follows
};

struct ResourceBundle {
    const ResourceEntry* entries;
    std::size_t count;
};

// The bundle linked into this program; empty when there is none.
const ResourceBundle& LinkedBundle();

// The entry of that type and name (a string or MAKEINTRESOURCEA number),
// matched without regard to case; NULL when there is none.
const ResourceEntry* FindEntry(const char* type, LPCSTR name);

inline std::size_t EntrySize(const ResourceEntry& e) {
    return std::size_t(e.end - e.begin);
}

} // namespace w32::plat
