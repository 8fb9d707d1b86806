// The layer's GDI objects and the handle table that finds them. A handle's
// value holds the object's slot and a serial number that is never used twice,
// so a deleted handle finds nothing, even after its slot is reused.
#pragma once

#include "gdi/surface.h"
#include "w32/gdi.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace w32::plat {

class FontFace;

enum class Kind : std::uint8_t { Dc, Bitmap, Brush, Pen, Font };

struct GdiObject {
    explicit GdiObject(Kind k) : kind(k) {}
    virtual ~GdiObject() = default;
    Kind kind;
    bool stock = false;
    int selected = 0; // number of DCs it is selected into
};

struct BitmapObject : GdiObject {
    BitmapObject(int w, int h) : GdiObject(Kind::Bitmap), surface(w, h) {}
    Surface surface;
};

struct BrushObject : GdiObject {
    explicit BrushObject(COLORREF c, bool isHollow = false)
        : GdiObject(Kind::Brush), pixel(PixelFromColor(c)), hollow(isHollow) {}
    std::uint32_t pixel;
    bool hollow;
};

struct PenObject : GdiObject {
    PenObject(int style, int penWidth, COLORREF c)
        : GdiObject(Kind::Pen), pixel(PixelFromColor(c)), width(penWidth < 1 ? 1 : penWidth),
          hollow(style == PS_NULL) {}
    std::uint32_t pixel;
    int width;
    bool hollow;
};

struct FontObject : GdiObject {
    FontObject(int h, bool b) : GdiObject(Kind::Font), height(h), bold(b) {}
    int height; // as given to CreateFontA
    bool bold;
    const FontFace* face = nullptr; // resolved at first use
};

struct DcObject : GdiObject {
    DcObject() : GdiObject(Kind::Dc) {}
    Surface* surface = nullptr;
    POINT origin{0, 0};    // where the DC's (0,0) lies on the surface
    RECT clip{0, 0, 0, 0}; // surface coordinates drawing may touch
    bool memory = false;
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    BitmapObject* bitmapObj = nullptr;
    BrushObject* brushObj = nullptr;
    PenObject* penObj = nullptr;
    FontObject* fontObj = nullptr;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
};

// Adds an object and returns its handle value.
std::uintptr_t AddObject(std::unique_ptr<GdiObject> obj);
void RemoveObject(std::uintptr_t handle);

// The table behind the handles, inline because every call looks up one or two.
struct HandleSlot {
    std::uintptr_t handle = 0;
    std::unique_ptr<GdiObject> obj;
};
struct HandleTable {
    std::vector<HandleSlot> slots;
    std::vector<std::size_t> free;
    std::uintptr_t serial = 0;
};
constexpr int kSlotBits = 24;
extern HandleTable* g_handles; // made by the first AddObject, never destroyed

inline GdiObject* FindObject(std::uintptr_t handle) {
    if (!g_handles) return nullptr;
    std::size_t slot = handle & ((std::uintptr_t(1) << kSlotBits) - 1);
    if (slot >= g_handles->slots.size()) return nullptr;
    const HandleSlot& s = g_handles->slots[slot];
    return (handle != 0 && s.handle == handle) ? s.obj.get() : nullptr;
}

template <class T> T* Find(const void* handle, Kind kind) {
    GdiObject* o = FindObject(reinterpret_cast<std::uintptr_t>(handle));
    return (o && o->kind == kind) ? static_cast<T*>(o) : nullptr;
}
inline DcObject* FindDc(HDC dc) {
    return Find<DcObject>(dc, Kind::Dc);
}
inline BitmapObject* FindBitmap(HGDIOBJ h) {
    return Find<BitmapObject>(h, Kind::Bitmap);
}
inline FontObject* FindFont(HGDIOBJ h) {
    return Find<FontObject>(h, Kind::Font);
}

template <class H> H HandleOf(std::uintptr_t v) {
    return reinterpret_cast<H>(v);
}

// The stock objects, made on first use and never deleted.
HGDIOBJ StockObject(int which);
// The 1x1 bitmap every memory DC starts with.
HBITMAP DefaultBitmap();

// Surface rectangle a DC may draw into: its clip, within the surface.
inline RECT DrawableRect(const DcObject& dc) {
    if (!dc.surface) return RECT{0, 0, 0, 0};
    RECT r = dc.clip;
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.right > dc.surface->width) r.right = dc.surface->width;
    if (r.bottom > dc.surface->height) r.bottom = dc.surface->height;
    return r;
}

// Picture of a bitmap handle, for the resource loader and the backends.
Surface* BitmapSurface(HBITMAP bitmap);
// Makes a bitmap object that takes the pixels over.
HBITMAP CreateBitmapFromSurface(Surface&& surface);

} // namespace w32::plat
