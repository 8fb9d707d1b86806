// The table of windows, the tree and the geometry.
#include "user/internal.h"

#include <algorithm>
#include <unordered_map>

namespace w32::plat {
namespace {

// Owns the windows and keeps the tree and z-order as plain pointers to them. Unlinking takes a
// window off its list but not out of the table, so pointers to a dead window stay valid and
// FindWindowOf filters by the alive flag. The geometry functions add up frames and rectangles
// along the parent chain. Send calls the window procedures and counts how deeply they are nested.
struct WindowTable {
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> byHandle;
    std::vector<Window*> topLevels; // bottom first
    std::uintptr_t nextHandle = 0x10010;
};

WindowTable& Table() {
    static WindowTable* table = new WindowTable(); // outlives global destructors
    return *table;
}

} // namespace

Window* AddWindow(std::unique_ptr<Window> w) {
    auto& t = Table();
    std::uintptr_t h = t.nextHandle;
    // Handles only count up (0x10010, 0x10012, ...), so a stale one does not come to name a later
    // window.
    t.nextHandle += 2;
    w->handle = reinterpret_cast<HWND>(h);
    Window* raw = w.get();
    t.byHandle.emplace(h, std::move(w));
    if (raw->IsChild())
        raw->parent->children.push_back(raw);
    else
        t.topLevels.push_back(raw);
    return raw;
}

void UnlinkWindow(Window* w) {
    auto& list = w->IsChild() && w->parent ? w->parent->children : Table().topLevels;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

Window* FindWindowOf(HWND hwnd) {
    auto& t = Table();
    auto it = t.byHandle.find(reinterpret_cast<std::uintptr_t>(hwnd));
    if (it == t.byHandle.end() || !it->second->alive) return nullptr;
    return it->second.get();
}

const std::vector<Window*>& TopLevelWindows() {
    return Table().topLevels;
}

Window* TopLevelOf(Window* w) {
    while (w && w->IsChild() && w->parent)
        w = w->parent;
    return w;
}

bool IsShown(const Window* w) {
    // The walk ends at the top-level window; a hidden owner does not hide its popup.
    for (; w; w = w->IsChild() ? w->parent : nullptr)
        if (!w->Visible()) return false;
    return true;
}

bool TakesInput(const Window* w) {
    for (; w; w = w->IsChild() ? w->parent : nullptr)
        if (!w->Enabled() || !w->alive) return false;
    return true;
}

int BorderWidth(const Window* w) {
    return (w->style & WS_BORDER) ? 1 : 0;
}

int CaptionHeight(const Window* w) {
    // WS_CAPTION is several bits, WS_BORDER among them, so the whole mask is compared; a plain
    // border must not count as a caption.
    return (w->style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

RECT ClientRect(const Window* w) {
    int b = BorderWidth(w);
    LONG width = std::max<LONG>(0, w->rect.right - w->rect.left - 2 * b);
    // A captioned 200x100 window has a client area of 198x78: 2 pixels of border each way and 20
    // of caption.
    LONG height = std::max<LONG>(0, w->rect.bottom - w->rect.top - 2 * b - CaptionHeight(w));
    return RECT{0, 0, width, height};
}

namespace {
POINT ClientOffset(const Window* w) {
    return POINT{BorderWidth(w), BorderWidth(w) + CaptionHeight(w)};
}
} // namespace

POINT ClientOriginOnSurface(const Window* w) {
    POINT off = ClientOffset(w);
    // A surface begins at its own window's corner, so the top-level rect is left out here;
    // ClientOriginOnScreen adds it.
    if (!w->IsChild() || !w->parent) return off;
    POINT p = ClientOriginOnSurface(w->parent);
    return POINT{p.x + w->rect.left + off.x, p.y + w->rect.top + off.y};
}

POINT ClientOriginOnScreen(const Window* w) {
    POINT off = ClientOffset(w);
    if (!w->IsChild() || !w->parent) return POINT{w->rect.left + off.x, w->rect.top + off.y};
    POINT p = ClientOriginOnScreen(w->parent);
    return POINT{p.x + w->rect.left + off.x, p.y + w->rect.top + off.y};
}

RECT ClientClipOnSurface(const Window* w) {
    POINT o = ClientOriginOnSurface(w);
    RECT c = ClientRect(w);
    RECT r{o.x, o.y, o.x + c.right, o.y + c.bottom};
    if (w->IsChild() && w->parent) {
        RECT p = ClientClipOnSurface(w->parent);
        r = RECT{std::max(r.left, p.left), std::max(r.top, p.top), std::min(r.right, p.right),
                 std::min(r.bottom, p.bottom)};
        // A child wholly outside its parent gives a reversed range: left 120 with right 100
        // becomes an empty 120 to 120.
        if (r.right < r.left) r.right = r.left;
        if (r.bottom < r.top) r.bottom = r.top;
    }
    return r;
}

namespace {
int g_procedureDepth = 0;
}

int ProcedureDepth() {
    return g_procedureDepth;
}

LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!w || !w->alive || !w->proc) return 0;
    ++g_procedureDepth;
    LRESULT r = w->proc(w->handle, msg, wParam, lParam);
    --g_procedureDepth;
    return r;
}

void BringToTop(Window* w) {
    auto& list = Table().topLevels;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
    list.push_back(w);
    // Collected before the recursion, which reorders the list. With A, its popup B, then C,
    // raising A gives C, A, B.
    std::vector<Window*> owned;
    for (Window* o : list)
        if (o != w && o->owner == w) owned.push_back(o);
    for (Window* o : owned)
        BringToTop(o);
}

} // namespace w32::plat
