// Update regions, WM_PAINT, BeginPaint/EndPaint, GetDC/ReleaseDC and the
// window frame.
#include "gdi/rect_util.h"
#include "user/internal.h"
#include "user/screen.h"
#include "w32/gdi.h"

#include <unordered_map>

namespace w32::plat {
namespace {

// A null `surface` marks a DC on the desktop surface, which CloseWindowDc treats differently from
// a window's DC.
struct OpenDc {
    HWND hwnd;
    std::shared_ptr<Surface> surface; // kept alive while the DC is out
};

std::unordered_map<HDC, OpenDc>& OpenDcs() {
    static auto* dcs = new std::unordered_map<HDC, OpenDc>();
    return *dcs;
}

RECT Union(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// A parent comes before its children, so its painting cannot cover theirs. Children go from the
// back of the list, leaving the front one, which ChildAt hits first, painted last. A hidden window
// hides its whole subtree.
Window* FirstToPaint(Window* w) {
    if (!w->Visible()) return nullptr;
    if (w->updatePending) return w;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
        if (Window* found = FirstToPaint(*it)) return found;
    return nullptr;
}

Surface& DesktopSurface() {
    // This surface belongs to no window, so what is drawn through GetDC(nullptr) does not land in
    // any window's surface.
    static auto* desktop = new Surface(kScreenWidth, kScreenHeight, 0);
    return *desktop;
}

// Child windows draw into the surface of their top-level window. The origin maps client (0, 0) to
// the right place there, and the clip, given in surface coordinates, bounds the drawing.
HDC OpenWindowDc(Window* w, RECT clipOnSurface) {
    Window* top = TopLevelOf(w);
    POINT origin = ClientOriginOnSurface(w);
    HDC dc = CreateSurfaceDC(top->surface.get(), origin, clipOnSurface);
    if (!dc) return nullptr;
    OpenDcs()[dc] = OpenDc{w->handle, top->surface};
    NoteWindowDcOpened();
    return dc;
}

bool CloseWindowDc(HDC dc) {
    auto& dcs = OpenDcs();
    auto it = dcs.find(dc);
    if (it == dcs.end()) return false;
    // This is read before the erase, which invalidates the iterator. Desktop DCs were not reported
    // to NoteWindowDcOpened, so they must not be reported as closed either.
    bool onDesktop = !it->second.surface;
    DestroySurfaceDC(dc);
    dcs.erase(it);
    if (!onDesktop) NoteWindowDcClosed();
    PresentAfterDrawing();
    return true;
}

// The end `x1` is exclusive, and the span is cut to `clip`. Pixels are written straight into the
// row, so `clip` must lie within the surface.
void DrawHorizontal(Surface& s, const RECT& clip, int y, int x0, int x1, std::uint32_t px) {
    if (y < clip.top || y >= clip.bottom) return;
    for (int x = std::max<int>(x0, clip.left); x < std::min<int>(x1, clip.right); ++x)
        s.Row(y)[x] = px;
}

void DrawVertical(Surface& s, const RECT& clip, int x, int y0, int y1, std::uint32_t px) {
    if (x < clip.left || x >= clip.right) return;
    for (int y = std::max<int>(y0, clip.top); y < std::min<int>(y1, clip.bottom); ++y)
        s.Row(y)[x] = px;
}

constexpr std::uint32_t kFramePixel = 0x000000;
constexpr std::uint32_t kCaptionPixel = 0x000080;
constexpr COLORREF kCaptionText = 0xFFFFFF;

void DrawCaptionText(Window* w, Surface& s, const RECT& bar, const RECT& clip) {
    // The DC's origin is the corner of the bar, so the text rectangle below starts at zero and
    // leaves 4 px free on either side.
    HDC dc = CreateSurfaceDC(&s, POINT{bar.left, bar.top}, Intersect(bar, clip));
    if (!dc) return;
    SetTextColor(dc, kCaptionText);
    SetBkMode(dc, TRANSPARENT);
    RECT r{4, 0, bar.right - bar.left - 4, bar.bottom - bar.top};
    DrawTextA(dc, w->text.c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    DestroySurfaceDC(dc);
}

} // namespace

void InvalidateClientArea(Window* w, const RECT& area, bool erase) {
    if (!w || !w->alive) return;
    RECT r = Intersect(area, ClientRect(w));
    if (IsEmpty(r)) return;
    // The update region is one bounding rectangle: adding (50, 50, 60, 60) to (0, 0, 10, 10) gives
    // (0, 0, 60, 60), with the area between them included.
    w->update = w->updatePending ? Union(w->update, r) : r;
    w->updatePending = true;
    // One request to erase is enough; later calls without it do not withdraw it before the window
    // is painted or validated.
    w->updateErase = w->updateErase || erase;
    for (Window* c : w->children) {
        if (!c->Visible()) continue;
        RECT under = Intersect(r, c->rect);
        if (IsEmpty(under)) continue;
        int b = BorderWidth(c);
        // A child's rectangle is in its parent's client coordinates, so the shift removes its
        // position, border and caption. For a child at left 20 with a border of 1, parent x = 25
        // becomes 4. The recursive call cuts off what falls on the frame.
        POINT to{-(c->rect.left + b), -(c->rect.top + b + CaptionHeight(c))};
        InvalidateClientArea(c, Offset(under, to), erase);
    }
}

void InvalidateUnder(Window* w) {
    // Invalidating the parent also reaches the siblings that overlap the rectangle, through the
    // recursion in InvalidateClientArea.
    if (w->IsChild()) {
        InvalidateClientArea(w->parent, w->rect, true);
        return;
    }
    const auto& tops = TopLevelWindows();
    for (Window* o : tops) {
        // The list runs from bottom to top, so the windows before `w` are those below it, and
        // those above need no repaint.
        if (o == w) break;
        if (!o->Visible()) continue;
        POINT origin = ClientOriginOnScreen(o);
        InvalidateClientArea(o, Offset(w->rect, POINT{-origin.x, -origin.y}), true);
    }
}

Window* NextWindowToPaint() {
    // Lower windows are painted first, the reverse of the order in which MouseTarget tests them.
    for (Window* top : TopLevelWindows())
        if (Window* w = FirstToPaint(top)) return w;
    return nullptr;
}

void SendPaint(Window* w) {
    Send(w, WM_PAINT, 0, 0);
}

void DrawFrame(Window* w) {
    int b = BorderWidth(w), cap = CaptionHeight(w);
    if (b == 0 && cap == 0) return;
    Window* top = TopLevelOf(w);
    if (!top->surface) return;
    Surface& s = *top->surface;
    // A top-level window's surface is the window itself, so its frame runs along the surface's
    // edges. A child's frame is placed in its parent's client area and clipped to it.
    RECT clip{0, 0, s.width, s.height};
    RECT frame{0, 0, s.width, s.height};
    if (w->IsChild()) {
        clip = ClientClipOnSurface(w->parent);
        frame = Offset(w->rect, ClientOriginOnSurface(w->parent));
    }
    if (b) {
        DrawHorizontal(s, clip, frame.top, frame.left, frame.right, kFramePixel);
        // `bottom` and `right` are exclusive, so the last row and column lie one pixel before
        // them.
        DrawHorizontal(s, clip, frame.bottom - 1, frame.left, frame.right, kFramePixel);
        DrawVertical(s, clip, frame.left, frame.top, frame.bottom, kFramePixel);
        DrawVertical(s, clip, frame.right - 1, frame.top, frame.bottom, kFramePixel);
    }
    if (cap) {
        RECT bar{frame.left + b, frame.top + b, frame.right - b, frame.top + b + cap};
        for (int y = bar.top; y < bar.bottom; ++y)
            DrawHorizontal(s, clip, y, bar.left, bar.right, kCaptionPixel);
        DrawCaptionText(w, s, bar, clip);
    }
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
    if (!hwnd) {
        for (Window* top : TopLevelWindows())
            InvalidateClientArea(top, ClientRect(top), erase);
        return TRUE;
    }
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    InvalidateClientArea(w, rect ? *rect : ClientRect(w), erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, LPCRECT rect) {
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    if (!rect) {
        w->updatePending = false;
        w->updateErase = false;
        return TRUE;
    }
    // A bounding rectangle cannot lose a part; it empties when wholly covered.
    RECT left = Intersect(w->update, *rect);
    // The region is cleared only when `rect` covers all of it: with (0, 0, 50, 50) pending,
    // validating (0, 0, 50, 20) leaves the whole region pending.
    if (left.left == w->update.left && left.top == w->update.top && left.right == w->update.right &&
        left.bottom == w->update.bottom) {
        w->updatePending = false;
        w->updateErase = false;
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    // A window that is not shown keeps its pending update for later, and the call still succeeds.
    if (!IsShown(w)) return TRUE;
    if (w->updatePending) SendPaint(w);
    // Painting runs window procedures that can change the child list, so handles are copied first.
    // The recursive call looks each one up and returns FALSE if its window is gone.
    std::vector<HWND> children;
    for (Window* c : w->children)
        children.push_back(c->handle);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        UpdateWindow(*it);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    Window* w = FindWindowOf(hwnd);
    if (!ps) return nullptr;
    *ps = PAINTSTRUCT{};
    if (!w) return nullptr;
    // With nothing pending the rectangle is empty, so the DC returned clips away all drawing. Use
    // GetDC to draw outside an update.
    RECT update = w->updatePending ? w->update : RECT{0, 0, 0, 0};
    bool erase = w->updatePending && w->updateErase;
    // The flags are cleared before WM_ERASEBKGND is sent and the caller draws, so an invalidation
    // made during painting is kept for another WM_PAINT.
    w->updatePending = false;
    w->updateErase = false;
    // The border and caption are redrawn at every BeginPaint, whatever part of the client area is
    // pending.
    DrawFrame(w);
    POINT origin = ClientOriginOnSurface(w);
    HDC dc = OpenWindowDc(w, Intersect(ClientClipOnSurface(w), Offset(update, origin)));
    if (!dc) return nullptr;
    ps->hdc = dc;
    ps->rcPaint = update;
    // The erase goes through the same DC, so it is clipped to the update region. A nonzero answer
    // means the background was erased; zero sets fErase, leaving that to the caller.
    if (erase) ps->fErase = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    // After a failed BeginPaint that cleared `ps`, the DC is null and not in the table, so nothing
    // is closed.
    if (ps) CloseWindowDc(ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (!hwnd) {
        Surface& d = DesktopSurface();
        HDC dc = CreateSurfaceDC(&d, POINT{0, 0}, RECT{0, 0, d.width, d.height});
        if (dc) OpenDcs()[dc] = OpenDc{nullptr, nullptr};
        return dc;
    }
    Window* w = FindWindowOf(hwnd);
    if (!w) return nullptr;
    // Unlike BeginPaint, this clips to the window's client clip rather than the update region, and
    // leaves a pending update as it is.
    return OpenWindowDc(w, ClientClipOnSurface(w));
}

int ReleaseDC(HWND, HDC dc) {
    return CloseWindowDc(dc) ? 1 : 0;
}

} // namespace w32
