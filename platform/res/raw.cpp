// Raw resources (WAVE, TEXT): the data is the embedded file itself. HRSRC and
// HGLOBAL values carry the entry's place in the bundle, tagged so that they
// cannot be taken for memory blocks of GlobalAlloc.
#include "res/bundle.h"

#include "w32/res.h"

namespace w32 {
using namespace plat;

namespace {

constexpr std::uintptr_t kTag = std::uintptr_t(0x52E5) << 32;
constexpr std::uintptr_t kIndexMask = 0xFFFFFFFF;

const ResourceEntry* EntryOf(const void* handle) {
    auto v = reinterpret_cast<std::uintptr_t>(handle);
    if ((v & ~kIndexMask) != kTag) return nullptr;
    std::size_t index = v & kIndexMask;
    const ResourceBundle& b = LinkedBundle();
    return index >= 1 && index <= b.count ? &b.entries[index - 1] : nullptr;
}

std::uintptr_t HandleValue(const ResourceEntry* e) {
    return kTag | (std::uintptr_t(e - LinkedBundle().entries) + 1);
}

} // namespace

HRSRC FindResourceA(HMODULE, LPCSTR name, LPCSTR type) {
    if (!type || IS_INTRESOURCE(type)) return nullptr;
    const ResourceEntry* e = FindEntry(type, name);
    return e ? reinterpret_cast<HRSRC>(HandleValue(e)) : nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    const ResourceEntry* e = EntryOf(resource);
    return e ? reinterpret_cast<HGLOBAL>(HandleValue(e)) : nullptr;
}

LPVOID LockResource(HGLOBAL data) {
    const ResourceEntry* e = EntryOf(data);
    return e ? const_cast<unsigned char*>(e->begin) : nullptr;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    const ResourceEntry* e = EntryOf(resource);
    return e ? DWORD(EntrySize(*e)) : 0;
}

BOOL FreeResource(HGLOBAL) {
    return FALSE;
}

} // namespace w32
