/*
 * Draws one line of edit text, finds the caret position under a pixel, and maps keys to line
 * operations. Positions come from measuring the text up to a character with the font selected in
 * the DC, so the caller must select the same font for drawing and for hit testing. The line itself
 * is changed by the key handling alone, while drawing adjusts the caller's scroll offset.
 */
#include "controls/edit_draw.h"

#include "controls/control_base.h"

#include <algorithm>

namespace w32::plat {
namespace {

int TextWidth(HDC dc, const std::string& s, int n) {
    SIZE sz{0, 0};
    if (n > 0) GetTextExtentPoint32A(dc, s.c_str(), n, &sz);
    return sz.cx;
}

} // namespace

void DrawEditText(HDC dc, const RECT& r, const EditLine& line, bool focused, int& scroll,
                  COLORREF back) {
    const std::string& s = line.Text();
    int width = r.right - r.left;
    int caretX = TextWidth(dc, s, line.Caret());
    // Scrolls just far enough to show the caret: with width 100 and the caret at 150, scroll
    // becomes 52 and the caret is drawn at 98, inside the field.
    if (caretX - scroll > width - 2) scroll = caretX - width + 2;
    if (caretX - scroll < 0) scroll = caretX;
    scroll = std::max(scroll, 0);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    int y = r.top + (r.bottom - r.top - tm.tmHeight) / 2;
    int x = r.left - scroll;
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, back);
    SetTextColor(dc, look::kText);
    ExtTextOutA(dc, x, y, ETO_CLIPPED, &r, s.c_str(), static_cast<UINT>(s.size()), nullptr);
    // The selected part is drawn again over the plain text, its box cut to the field because
    // either end may be scrolled out of view.
    if (focused && line.HasSelection()) {
        int a = TextWidth(dc, s, line.SelStart()), b = TextWidth(dc, s, line.SelEnd());
        RECT sel{std::max<LONG>(x + a, r.left), y, std::min<LONG>(x + b, r.right), y + tm.tmHeight};
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, look::kSelection);
        SetTextColor(dc, look::kSelectionText);
        std::string part = s.substr(line.SelStart(), line.SelEnd() - line.SelStart());
        ExtTextOutA(dc, x + a, y, ETO_OPAQUE | ETO_CLIPPED, &sel, part.c_str(),
                    static_cast<UINT>(part.size()), nullptr);
    }
    if (focused && !line.HasSelection()) {
        RECT caret{x + caretX, y, x + caretX + 1, y + tm.tmHeight};
        if (caret.left >= r.left && caret.left < r.right) FillSolid(dc, caret, look::kDark);
    }
}

int CaretFromX(HDC dc, const std::string& text, int x) {
    int best = 0, bestDist = 1 << 30;
    for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
        int d = std::abs(TextWidth(dc, text, i) - x);
        // A tie keeps the earlier position: with 8-pixel characters, x 12 gives caret 1 and x 13
        // gives caret 2.
        if (d < bestDist) best = i, bestDist = d;
    }
    return best;
}

bool EditKey(EditLine& line, int vk, bool shift, bool& handled) {
    // Caret keys are handled yet return false, so a caller must check both results to know whether
    // to redraw.
    handled = true;
    switch (vk) {
    case VK_LEFT:
        line.Left(shift);
        return false;
    case VK_RIGHT:
        line.Right(shift);
        return false;
    case VK_HOME:
        line.Home(shift);
        return false;
    case VK_END:
        line.End(shift);
        return false;
    case VK_DELETE:
        return line.Delete();
    case VK_BACK:
        return line.Backspace();
    default:
        handled = false;
        return false;
    }
}

} // namespace w32::plat
