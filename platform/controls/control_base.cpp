/*
 * Paints the common look of the controls and carries their notifications and colour questions to
 * the parent window. FillSolid, FrameSolid and the line helpers take their brushes from one
 * process-wide cache, and the bevels and arrows are built from those one-pixel lines. The messages
 * to the parent are sent, not posted, so the parent's handler has finished by the time a helper
 * returns. RegisterControlClasses must run before a window of these classes is made;
 * CreateDialogFromLayout calls it first.
 */
#include "controls/control_base.h"

#include <algorithm>
#include <map>
#include <string>

namespace w32::plat {

HBRUSH SolidBrush(COLORREF c) {
    static std::map<COLORREF, HBRUSH> cache;
    // The lookup inserts a null slot for a new colour, filled on the next line. If creation fails
    // the slot stays null and the next request tries again. Callers share the brush and must not
    // delete it.
    HBRUSH& b = cache[c];
    if (!b) b = CreateSolidBrush(c);
    return b;
}

void FillSolid(HDC dc, const RECT& r, COLORREF c) {
    FillRect(dc, &r, SolidBrush(c));
}
void FrameSolid(HDC dc, const RECT& r, COLORREF c) {
    FrameRect(dc, &r, SolidBrush(c));
}

namespace {

void HLine(HDC dc, int x0, int x1, int y, COLORREF c) {
    RECT r{x0, y, x1, y + 1};
    FillSolid(dc, r, c);
}
void VLine(HDC dc, int x, int y0, int y1, COLORREF c) {
    RECT r{x, y0, x + 1, y1};
    FillSolid(dc, r, c);
}

// Two-pixel bevel: outer light/dark, inner white/shadow (reversed when sunk).
void Bevel(HDC dc, const RECT& r, COLORREF tl1, COLORREF br1, COLORREF tl2, COLORREF br2) {
    // The top and left lines stop one pixel short, so the bottom and right colours own the two
    // shared corners. For a 10 x 10 rectangle at 0,0 the top line covers x 0 to 8 and the bottom
    // line x 0 to 9; the inner ring repeats this one pixel further in.
    HLine(dc, r.left, r.right - 1, r.top, tl1);
    VLine(dc, r.left, r.top, r.bottom - 1, tl1);
    HLine(dc, r.left, r.right, r.bottom - 1, br1);
    VLine(dc, r.right - 1, r.top, r.bottom, br1);
    HLine(dc, r.left + 1, r.right - 2, r.top + 1, tl2);
    VLine(dc, r.left + 1, r.top + 1, r.bottom - 2, tl2);
    HLine(dc, r.left + 1, r.right - 1, r.bottom - 2, br2);
    VLine(dc, r.right - 2, r.top + 1, r.bottom - 1, br2);
}

} // namespace

void DrawRaisedFace(HDC dc, const RECT& r, bool pressed, HBRUSH face) {
    FillRect(dc, &r, face);
    // The bevel takes two pixels on each side, so below 4 pixels opposite edges would overlap and
    // only the fill is drawn.
    if (r.right - r.left < 4 || r.bottom - r.top < 4) return;
    if (pressed)
        Bevel(dc, r, look::kDark, look::kLight, look::kShadow, look::kFace);
    else
        Bevel(dc, r, look::kLight, look::kDark, look::kFace, look::kShadow);
}

void DrawSunkenField(HDC dc, const RECT& r, COLORREF inside) {
    FillSolid(dc, r, inside);
    if (r.right - r.left < 4 || r.bottom - r.top < 4) return;
    Bevel(dc, r, look::kShadow, look::kLight, look::kDark, look::kFace);
}

void DrawFocusMark(HDC dc, const RECT& r) {
    for (int x = r.left; x < r.right; x += 2) {
        SetPixel(dc, x, r.top, look::kDark);
        SetPixel(dc, x, r.bottom - 1, look::kDark);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        SetPixel(dc, r.left, y, look::kDark);
        SetPixel(dc, r.right - 1, y, look::kDark);
    }
}

void DrawArrowGlyph(HDC dc, const RECT& r, Arrow dir, bool enabled) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // A 16 x 16 box gives size 4 and centre 8,8. An Up arrow then has rows at y 6 to 9 that are 1,
    // 3, 5 and 7 pixels wide; Down starts with its tip at y 10 and widens upwards.
    int size = std::max(2, std::min(w, h) / 4); // rows of the triangle
    int cx = r.left + w / 2, cy = r.top + h / 2;
    COLORREF c = enabled ? look::kDark : look::kGrayText;
    for (int i = 0; i < size; ++i) {
        switch (dir) {
        case Arrow::Up:
            HLine(dc, cx - i, cx + i + 1, cy - size / 2 + i, c);
            break;
        case Arrow::Down:
            HLine(dc, cx - i, cx + i + 1, cy + size / 2 - i, c);
            break;
        case Arrow::Left:
            VLine(dc, cx - size / 2 + i, cy - i, cy + i + 1, c);
            break;
        case Arrow::Right:
            VLine(dc, cx + size / 2 - i, cy - i, cy + i + 1, c);
            break;
        }
    }
}

int ControlId(HWND h) {
    return static_cast<int>(GetDlgCtrlID(h));
}
DWORD ControlStyle(HWND h) {
    return StyleOf(h);
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    // The id shares wParam with the code, so only its low 16 bits arrive. The parent may destroy
    // the control while it handles this.
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ControlId(control)), code),
                 reinterpret_cast<LPARAM>(control));
}

HBRUSH AskCtlColor(HWND control, UINT msg, HDC dc, HBRUSH fallback) {
    HWND parent = GetParent(control);
    if (!parent) return fallback;
    LRESULT r =
        SendMessageA(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    return r ? reinterpret_cast<HBRUSH>(r) : fallback;
}

HFONT FontOr(HFONT font) {
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

std::string WindowText(HWND h) {
    int n = GetWindowTextLengthA(h);
    // One extra byte holds the terminator, since the size passed below counts it. The string is
    // then cut to what was really copied, because the reported length may be larger than the text.
    std::string s(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
    int got = GetWindowTextA(h, s.data(), static_cast<int>(s.size()));
    s.resize(got > 0 ? got : 0);
    return s;
}

void RegisterControlClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    struct Entry {
        const char* name;
        WNDPROC proc;
    };
    for (Entry e :
         {Entry{"BUTTON", ButtonProc}, Entry{"STATIC", StaticProc},
          Entry{"SCROLLBAR", ScrollBarProc}, Entry{"EDIT", EditProc}, Entry{"LISTBOX", ListBoxProc},
          Entry{"COMBOBOX", ComboBoxProc}, Entry{kDialogClass, DialogProc}}) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = e.proc;
        wc.lpszClassName = e.name;
        wc.hCursor = nullptr;
        RegisterClassA(&wc);
    }
}

} // namespace w32::plat
