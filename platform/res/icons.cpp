// Icons: PNG pictures with transparency. A handle is the entry's place in the
// bundle, the same for every load.
#include "gdi/objects.h"
#include "gdi/rect_util.h"
#include "res/pictures.h"

#include "w32/res.h"

namespace w32::plat {

const Surface* IconSurface(HICON icon) {
    auto index = reinterpret_cast<std::uintptr_t>(icon);
    const ResourceBundle& b = LinkedBundle();
    // Handles count from 1, which keeps 0 free for "no icon"; index equal to count is therefore
    // the last entry.
    if (index == 0 || index > b.count) return nullptr;
    return DecodedPicture(b.entries[index - 1], Alpha::Keep);
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

HICON LoadIconA(HINSTANCE, LPCSTR name) {
    const ResourceEntry* e = FindEntry("ICON", name);
    // Decoding here makes an unreadable picture fail at load. The result is cached, so IconSurface
    // finds it ready when drawing.
    if (!e || !DecodedPicture(*e, Alpha::Keep)) return nullptr;
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(e - LinkedBundle().entries) + 1);
}

BOOL DrawIcon(HDC handle, int x, int y, HICON icon) {
    DcObject* dc = FindDc(handle);
    const Surface* s = IconSurface(icon);
    if (!dc || !dc->surface || !s) return FALSE;
    // d is in surface coordinates, already clipped; ox and oy lead back to the picture. If
    // clipping moves the left edge from -5 to 0, ox is -5 and reading starts at picture column 5.
    RECT d = Intersect(Offset(FromSize(x, y, s->width, s->height), dc->origin), DrawableRect(*dc));
    int ox = x + dc->origin.x, oy = y + dc->origin.y;
    for (int py = d.top; py < d.bottom; ++py) {
        std::uint32_t* dst = dc->surface->Row(py);
        const std::uint32_t* src = s->Row(py - oy);
        for (int px = d.left; px < d.right; ++px) {
            std::uint32_t p = src[px - ox], a = p >> 24, q = dst[px], out = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                // Alpha 255 gives the icon's colour exactly and alpha 0 keeps the old one. Adding
                // 127 rounds to nearest: 200 over 100 at alpha 128 is (25600 + 12700 + 127) / 255
                // = 150.
                std::uint32_t c = ((p >> shift) & 255) * a + ((q >> shift) & 255) * (255 - a);
                out |= ((c + 127) / 255) << shift;
            }
            dst[px] = out;
        }
    }
    return TRUE;
}

} // namespace w32
