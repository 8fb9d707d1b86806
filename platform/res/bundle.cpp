/*
 * Looks up entries in the resource table linked into the program. FindEntry walks the table in
 * order, comparing type and then name, so the first match wins.
 */
#include "res/bundle.h"

#include "w32/kernel.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Defined by the generated bundle source when the program links one.
extern "C" const w32::plat::ResourceBundle om2_resource_bundle __attribute__((weak));

namespace w32::plat {
namespace {

// A number from "123" or "#123"; -1 when the text is not one.
long NumberOf(const char* s) {
    if (*s == '#') ++s;
    if (!*s) return -1;
    long v = 0;
    for (; *s; ++s) {
        // The limit is tested before the multiplication, so v never passes 655359 and cannot
        // overflow.
        if (*s < '0' || *s > '9' || v > 65535) return -1;
        v = v * 10 + (*s - '0');
    }
    return v;
}

bool NameMatches(const char* entryName, LPCSTR name) {
    // An integer name has to be handled first: it is not an address, and reading it as text would
    // crash.
    if (IS_INTRESOURCE(name))
        return NumberOf(entryName) == long(reinterpret_cast<std::uintptr_t>(name));
    long n = NumberOf(name);
    // "#12" finds an entry written "12" or "#12", while a plain "12" is compared as text. Without
    // n >= 0, "#abc" would equal every entry that is not a number, both being -1.
    if (name[0] == '#' && n >= 0) return NumberOf(entryName) == n;
    return _stricmp(entryName, name) == 0;
}

} // namespace

const ResourceBundle& LinkedBundle() {
    static const ResourceBundle empty{nullptr, 0};
    // The symbol is weak, so its address is null when no bundle is linked.
    return &om2_resource_bundle ? om2_resource_bundle : empty;
}

const ResourceEntry* FindEntry(const char* type, LPCSTR name) {
    if (!name) return nullptr;
    const ResourceBundle& b = LinkedBundle();
    for (std::size_t i = 0; i < b.count; ++i) {
        const ResourceEntry& e = b.entries[i];
        if (_stricmp(e.type, type) == 0 && NameMatches(e.name, name)) return &e;
    }
    return nullptr;
}

} // namespace w32::plat
