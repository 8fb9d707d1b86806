#include "res/pictures.h"

#include "gdi/objects.h"

#include <cstdio>
#include <map>
#include <memory>

namespace w32::plat {

namespace {

bool Decode(const ResourceEntry& entry, Alpha alpha, Surface& out) {
    std::string error;
    if (ReadPicture(entry.begin, EntrySize(entry), out, &error, alpha)) return true;
    std::fprintf(stderr, "resource %s %s: %s\n", entry.type, entry.name, error.c_str());
    return false;
}

struct Cached {
    int loads = 0;
    std::unique_ptr<Surface> picture; // kept from the second load on
    bool failed = false;
};

std::map<const ResourceEntry*, Cached>& Cache() {
    static auto* cache = new std::map<const ResourceEntry*, Cached>;
    return *cache;
}

} // namespace

const Surface* DecodedPicture(const ResourceEntry& entry, Alpha alpha) {
    Cached& c = Cache()[&entry];
    if (!c.picture && !c.failed) {
        c.picture = std::make_unique<Surface>();
        c.failed = !Decode(entry, alpha, *c.picture);
        if (c.failed) c.picture.reset();
    }
    return c.picture.get();
}

// The sheets loaded once at start-up are decoded straight into their bitmap;
// the pictures loaded at every paint are decoded once and copied after.
bool LoadPicture(const ResourceEntry& entry, Surface& out) {
    Cached& c = Cache()[&entry];
    if (c.failed) return false;
    if (!c.picture && ++c.loads == 1) {
        c.failed = !Decode(entry, Alpha::Drop, out);
        return !c.failed;
    }
    const Surface* s = DecodedPicture(entry, Alpha::Drop);
    if (!s) return false;
    out = *s;
    return true;
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
    const ResourceEntry* e = FindEntry("BITMAP", name);
    Surface picture;
    if (!e || !LoadPicture(*e, picture)) return nullptr;
    return CreateBitmapFromSurface(std::move(picture));
}

} // namespace w32
