// Device contexts, object selection and deletion, DC colours and modes.
#include "gdi/objects.h"

#include <cstring>

namespace w32::plat {
namespace {

// Passes one selection from the object held in the slot to the new one. obj is dereferenced
// without a test, so it must be non-null, and the caller must have matched its kind to T because
// static_cast checks nothing. Selecting the object already held lowers and raises the same count,
// leaving it unchanged.
template <class T> void Select(T*& slotObj, GdiObject* obj) {
    if (slotObj) --slotObj->selected;
    slotObj = static_cast<T*>(obj);
    ++obj->selected;
}

// Handle and pointer are stored in pairs: SelectObject returns the handle as the previous
// selection, while the pointer carries the count. Both must change together.
void SelectDefaults(DcObject& dc) {
    dc.brush = reinterpret_cast<HBRUSH>(StockObject(WHITE_BRUSH));
    dc.pen = reinterpret_cast<HPEN>(StockObject(BLACK_PEN));
    dc.font = reinterpret_cast<HFONT>(StockObject(SYSTEM_FONT));
    Select(dc.brushObj, FindObject(reinterpret_cast<std::uintptr_t>(dc.brush)));
    Select(dc.penObj, FindObject(reinterpret_cast<std::uintptr_t>(dc.pen)));
    Select(dc.fontObj, FindObject(reinterpret_cast<std::uintptr_t>(dc.font)));
}

// Lowers the counts but leaves the pointers set, so it may run only once per DC, just before the
// DC is removed. A surface DC has no bitmapObj, hence the null test.
void ReleaseSelected(DcObject& dc) {
    if (dc.bitmapObj) --dc.bitmapObj->selected;
    if (dc.brushObj) --dc.brushObj->selected;
    if (dc.penObj) --dc.penObj->selected;
    if (dc.fontObj) --dc.fontObj->selected;
}

} // namespace

// The DC keeps a bare pointer to the surface and does not own it, so the surface must outlive the
// DC.
HDC CreateSurfaceDC(Surface* surface, POINT origin, RECT clip) {
    auto dc = std::make_unique<DcObject>();
    dc->surface = surface;
    dc->origin = origin;
    dc->clip = clip;
    SelectDefaults(*dc);
    return HandleOf<HDC>(AddObject(std::move(dc)));
}

void DestroySurfaceDC(HDC handle) {
    DcObject* dc = FindDc(handle);
    // Memory DCs are left to DeleteDC, which in turn refuses surface DCs.
    if (!dc || dc->memory) return;
    ReleaseSelected(*dc);
    RemoveObject(reinterpret_cast<std::uintptr_t>(handle));
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

HDC CreateCompatibleDC(HDC) {
    auto dc = std::make_unique<DcObject>();
    dc->memory = true;
    dc->bitmap = DefaultBitmap();
    dc->bitmapObj = FindBitmap(dc->bitmap);
    // The default bitmap is stock, so its count may exceed one when several memory DCs start with
    // it.
    ++dc->bitmapObj->selected;
    dc->surface = &dc->bitmapObj->surface;
    dc->clip = RECT{0, 0, 1, 1};
    SelectDefaults(*dc);
    return HandleOf<HDC>(AddObject(std::move(dc)));
}

BOOL DeleteDC(HDC handle) {
    DcObject* dc = FindDc(handle);
    if (!dc || !dc->memory) return FALSE;
    ReleaseSelected(*dc);
    RemoveObject(reinterpret_cast<std::uintptr_t>(handle));
    return TRUE;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ obj) {
    DcObject* dc = FindDc(handle);
    GdiObject* o = FindObject(reinterpret_cast<std::uintptr_t>(obj));
    if (!dc || !o) return nullptr;
    HGDIOBJ old = nullptr;
    switch (o->kind) {
    case Kind::Bitmap: {
        auto* b = static_cast<BitmapObject*>(o);
        if (!dc->memory) return nullptr;
        // This test must come before the next one: a bitmap already in this DC has a count of at
        // least one and would otherwise be refused.
        if (b == dc->bitmapObj) return obj;
        // An ordinary bitmap can be in one DC at a time; a stock bitmap may be shared.
        if (b->selected > 0 && !b->stock) return nullptr;
        old = dc->bitmap;
        Select(dc->bitmapObj, o);
        dc->bitmap = reinterpret_cast<HBITMAP>(obj);
        // Surface and clip follow the bitmap, so drawing now reaches the whole of the new picture.
        dc->surface = &b->surface;
        dc->clip = RECT{0, 0, b->surface.width, b->surface.height};
        return old;
    }
    case Kind::Brush:
        old = dc->brush;
        Select(dc->brushObj, o);
        dc->brush = reinterpret_cast<HBRUSH>(obj);
        return old;
    case Kind::Pen:
        old = dc->pen;
        Select(dc->penObj, o);
        dc->pen = reinterpret_cast<HPEN>(obj);
        return old;
    case Kind::Font:
        old = dc->font;
        Select(dc->fontObj, o);
        dc->font = reinterpret_cast<HFONT>(obj);
        return old;
    case Kind::Dc:
        break;
    }
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ obj) {
    GdiObject* o = FindObject(reinterpret_cast<std::uintptr_t>(obj));
    if (!o || o->kind == Kind::Dc) return FALSE;
    // Deleting a stock object reports success but leaves it in place for its other users.
    if (o->stock) return TRUE;
    // DCs hold plain pointers to their selected objects, so removing one still in use would leave
    // them dangling.
    if (o->selected > 0) return FALSE;
    RemoveObject(reinterpret_cast<std::uintptr_t>(obj));
    return TRUE;
}

HGDIOBJ GetStockObject(int which) {
    return StockObject(which);
}

int GetObjectA(HGDIOBJ obj, int size, LPVOID out) {
    BitmapObject* b = FindBitmap(obj);
    if (!b) return 0;
    // A null buffer asks for the size needed; handles other than bitmaps have already returned 0.
    if (!out) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP bm{};
    bm.bmWidth = b->surface.width;
    bm.bmHeight = b->surface.height;
    bm.bmWidthBytes = b->surface.width * 4;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    std::memcpy(out, &bm, sizeof bm);
    return sizeof(BITMAP);
}

COLORREF SetTextColor(HDC handle, COLORREF color) {
    DcObject* dc = FindDc(handle);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->textColor;
    // Dropping the top byte keeps a stored colour distinct from CLR_INVALID: 0x01FF0000 is kept as
    // 0xFF0000.
    dc->textColor = color & 0xFFFFFF;
    return old;
}

COLORREF GetTextColor(HDC handle) {
    DcObject* dc = FindDc(handle);
    return dc ? dc->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC handle, COLORREF color) {
    DcObject* dc = FindDc(handle);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->bkColor;
    dc->bkColor = color & 0xFFFFFF;
    return old;
}

COLORREF GetBkColor(HDC handle) {
    DcObject* dc = FindDc(handle);
    return dc ? dc->bkColor : CLR_INVALID;
}

int SetBkMode(HDC handle, int mode) {
    DcObject* dc = FindDc(handle);
    // Zero signals failure, as it is neither OPAQUE nor TRANSPARENT.
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    int old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}

int GetBkMode(HDC handle) {
    DcObject* dc = FindDc(handle);
    return dc ? dc->bkMode : 0;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    // A bitmap of no pixels is legal; an absurd size is refused.
    constexpr long long kMaxPixels = 64LL * 1024 * 1024;
    // One factor is widened before multiplying, since 65536 x 65536 would overflow an int. Exactly
    // 8192 x 8192 still passes.
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > kMaxPixels)
        return nullptr;
    return HandleOf<HBITMAP>(AddObject(std::make_unique<BitmapObject>(width, height)));
}

} // namespace w32
