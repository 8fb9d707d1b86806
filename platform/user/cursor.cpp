// The system cursors and SetCursor.
#include "backend/backend.h"
#include "w32/user.h"

namespace w32 {
namespace {

constexpr std::uintptr_t kCursorBase = 0x7C000000;

// A handle is the base plus the cursor's number, so 32512 (0x7F00) becomes 0x7C007F00. It is a
// mark to compare, not an address to read.
HCURSOR CursorFor(std::uintptr_t id) {
    return reinterpret_cast<HCURSOR>(kCursorBase + id);
}

// A null handle hides the pointer; a handle not known here shows the arrow.
plat::CursorShape ShapeOf(HCURSOR c) {
    if (c == CursorFor(32514)) return plat::CursorShape::Wait;
    if (c == CursorFor(32513)) return plat::CursorShape::IBeam;
    if (!c) return plat::CursorShape::Hidden;
    return plat::CursorShape::Arrow;
}

HCURSOR g_current = CursorFor(32512);

} // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance || !IS_INTRESOURCE(name)) return nullptr;
    auto id = reinterpret_cast<std::uintptr_t>(name);
    if (id != 32512 && id != 32513 && id != 32514) return nullptr;
    return CursorFor(id);
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = g_current;
    // The backend hears only of changes, so setting the same cursor at every mouse move costs
    // nothing.
    if (cursor != old) plat::CurrentBackend().SetCursorShape(ShapeOf(cursor));
    g_current = cursor;
    return old;
}

} // namespace w32
