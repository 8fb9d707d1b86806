#include "res/pictures.h"

#include "gdi/objects.h"

#include <cstdio>
#include <map>
#include <memory>

namespace w32::plat {

const Surface* DecodedPicture(const ResourceEntry& entry, Alpha alpha) {
    static auto* cache = new std::map<const ResourceEntry*, std::unique_ptr<Surface>>;
    auto it = cache->find(&entry);
    if (it != cache->end()) return it->second.get();
    auto s = std::make_unique<Surface>();
    std::string error;
    if (!ReadPicture(entry.begin, EntrySize(entry), *s, &error, alpha)) {
        std::fprintf(stderr, "resource %s %s: %s\n", entry.type, entry.name, error.c_str());
        s.reset();
    }
    return (*cache)[&entry] = std::move(s), (*cache)[&entry].get();
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
    const ResourceEntry* e = FindEntry("BITMAP", name);
    const Surface* s = e ? DecodedPicture(*e, Alpha::Drop) : nullptr;
    if (!s) return nullptr;
    return CreateBitmapFromSurface(Surface(*s));
}

} // namespace w32
