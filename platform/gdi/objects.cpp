/*
 * Owns the GDI objects through a table of slots and creates the shared stock objects. AddObject
 * fills a freed slot or appends one, and returns a handle built from the slot and a fresh serial;
 * RemoveObject destroys the object and frees the slot only if the handle is still current. Stock
 * objects go through the same table, so lookups treat them like others.
 */
#include "gdi/objects.h"

#include <vector>

namespace w32::plat {
HandleTable* g_handles = nullptr;

namespace {

constexpr std::uintptr_t kSlotMask = (std::uintptr_t(1) << kSlotBits) - 1;

// Never destroyed: the game deletes objects from destructors of its globals,
// after everything else has gone.
HandleTable& Objects() {
    if (!g_handles) g_handles = new HandleTable;
    return *g_handles;
}

} // namespace

std::uintptr_t AddObject(std::unique_ptr<GdiObject> obj) {
    HandleTable& t = Objects();
    std::size_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = t.slots.size();
        // Growing the vector moves only the owning pointers, so object addresses held by DCs stay
        // valid.
        t.slots.emplace_back();
    }
    // Serial 5 in slot 3 gives 0x5000003. The serial is raised first, so even the first handle, in
    // slot 0, is not zero.
    std::uintptr_t handle = (++t.serial << kSlotBits) | slot;
    t.slots[slot].handle = handle;
    t.slots[slot].obj = std::move(obj);
    return handle;
}

void RemoveObject(std::uintptr_t handle) {
    HandleTable& t = Objects();
    std::size_t slot = handle & kSlotMask;
    // A stale or repeated handle is ignored, which keeps a slot from entering the free list twice.
    // Zero is tested separately because empty slots hold it.
    if (handle == 0 || slot >= t.slots.size() || t.slots[slot].handle != handle) return;
    t.slots[slot].handle = 0;
    t.slots[slot].obj.reset();
    t.free.push_back(slot);
}

namespace {

struct Stock {
    HGDIOBJ objects[DEFAULT_GUI_FONT + 1] = {};
    HBITMAP defaultBitmap = nullptr;
};

HGDIOBJ AddStock(std::unique_ptr<GdiObject> obj) {
    obj->stock = true;
    return HandleOf<HGDIOBJ>(AddObject(std::move(obj)));
}

// The system font: a bold sans whose cell is 16 pixels high.
constexpr int kSystemFontHeight = -14;

const Stock& Stocks() {
    static const Stock* stock = [] {
        auto* s = new Stock;
        s->objects[WHITE_BRUSH] = AddStock(std::make_unique<BrushObject>(RGB(255, 255, 255)));
        s->objects[LTGRAY_BRUSH] = AddStock(std::make_unique<BrushObject>(RGB(192, 192, 192)));
        s->objects[GRAY_BRUSH] = AddStock(std::make_unique<BrushObject>(RGB(128, 128, 128)));
        s->objects[DKGRAY_BRUSH] = AddStock(std::make_unique<BrushObject>(RGB(64, 64, 64)));
        s->objects[BLACK_BRUSH] = AddStock(std::make_unique<BrushObject>(RGB(0, 0, 0)));
        s->objects[NULL_BRUSH] = AddStock(std::make_unique<BrushObject>(0, true));
        s->objects[WHITE_PEN] = AddStock(std::make_unique<PenObject>(PS_SOLID, 1, 0xFFFFFF));
        s->objects[BLACK_PEN] = AddStock(std::make_unique<PenObject>(PS_SOLID, 1, 0));
        s->objects[NULL_PEN] = AddStock(std::make_unique<PenObject>(PS_NULL, 1, 0));
        s->objects[SYSTEM_FONT] = AddStock(std::make_unique<FontObject>(kSystemFontHeight, true));
        // Both indexes share one handle and therefore one selection count.
        s->objects[DEFAULT_GUI_FONT] = s->objects[SYSTEM_FONT];
        s->defaultBitmap = static_cast<HBITMAP>(AddStock(std::make_unique<BitmapObject>(1, 1)));
        return s;
    }();
    return *stock;
}

} // namespace

HGDIOBJ StockObject(int which) {
    // Guards the array; an index within it that has no object also yields null.
    if (which < 0 || which > DEFAULT_GUI_FONT) return nullptr;
    return Stocks().objects[which];
}

HBITMAP DefaultBitmap() {
    return Stocks().defaultBitmap;
}

Surface* BitmapSurface(HBITMAP bitmap) {
    BitmapObject* b = FindBitmap(bitmap);
    return b ? &b->surface : nullptr;
}

HBITMAP CreateBitmapFromSurface(Surface&& surface) {
    // The empty surface is only a placeholder until the caller's pixels are moved in.
    auto b = std::make_unique<BitmapObject>(0, 0);
    b->surface = std::move(surface);
    return HandleOf<HBITMAP>(AddObject(std::move(b)));
}

} // namespace w32::plat
