// What every control window of the layer shares: its state kept beside the
// window, notifications to the parent, the WM_CTLCOLOR* question, the font, and
// the drawing of faces, frames and focus marks in the layer's own look.
#pragma once

#include "w32/controls.h"
#include "w32/gdi.h"
#include "controls/classes.h"
#include "controls/window_access.h"

#include <string>

#include <memory>
#include <unordered_map>

namespace w32::plat {

// One state object per live window of a control class, made at WM_NCCREATE
// and dropped at WM_NCDESTROY.
template <class State> class StateTable {
  public:
    // Null for a window that has died (its state goes with it).
    State* Find(HWND h) {
        auto it = map_.find(h);
        if (it == map_.end()) return nullptr;
        if (!IsWindow(h)) {
            map_.erase(it);
            return nullptr;
        }
        return it->second.get();
    }
    State& Make(HWND h) {
        if (++made_ % 64 == 0) Sweep();
        return *(map_[h] = std::make_unique<State>());
    }
    void Drop(HWND h) { map_.erase(h); }

  private:
    void Sweep() {
        for (auto it = map_.begin(); it != map_.end();)
            it = IsWindow(it->first) ? std::next(it) : map_.erase(it);
    }
    std::unordered_map<HWND, std::unique_ptr<State>> map_;
    unsigned made_ = 0;
};

// The layer's palette.
namespace look {
constexpr COLORREF kFace = RGB(214, 206, 188);
constexpr COLORREF kLight = RGB(255, 252, 242);
constexpr COLORREF kShadow = RGB(132, 120, 98);
constexpr COLORREF kDark = RGB(44, 34, 24);
constexpr COLORREF kText = RGB(28, 22, 16);
constexpr COLORREF kGrayText = RGB(150, 140, 122);
constexpr COLORREF kWindow = RGB(255, 255, 255);
constexpr COLORREF kTrack = RGB(234, 228, 214);
constexpr COLORREF kSelection = RGB(104, 60, 26);
constexpr COLORREF kSelectionText = RGB(255, 248, 230);
} // namespace look

HBRUSH SolidBrush(COLORREF c); // cached for the life of the program
void FillSolid(HDC dc, const RECT& r, COLORREF c);
void FrameSolid(HDC dc, const RECT& r, COLORREF c);
// A raised 3D face (sunken when `pressed`), filled with `face`.
void DrawRaisedFace(HDC dc, const RECT& r, bool pressed, HBRUSH face);
// A sunken field border around a white interior (edit fields, lists).
void DrawSunkenField(HDC dc, const RECT& r, COLORREF inside);
// A dotted rectangle: the keyboard focus mark.
void DrawFocusMark(HDC dc, const RECT& r);
enum class Arrow { Up, Down, Left, Right };
void DrawArrowGlyph(HDC dc, const RECT& r, Arrow dir, bool enabled);

int ControlId(HWND h);
DWORD ControlStyle(HWND h);
// WM_COMMAND (id, code) to the parent, with the control as lParam.
void NotifyParent(HWND control, WORD code);
// Asks the parent for the control's brush (WM_CTLCOLOR*); `fallback` when the
// parent leaves it. The DC's colours are set by the parent's answer.
HBRUSH AskCtlColor(HWND control, UINT msg, HDC dc, HBRUSH fallback);
// The font to draw with: the one set by WM_SETFONT, or the system font.
HFONT FontOr(HFONT font);

// Draws a window at once through GetDC (a changed text must show even while
// the thread is busy), unless it is hidden.
// Answers WM_PAINT: draws the control's whole client area with `draw`.
inline LRESULT PaintControl(HWND h, void (*draw)(HWND, HDC)) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    if (dc) draw(h, dc);
    EndPaint(h, &ps);
    return 0;
}

template <class Paint> void PaintNow(HWND h, Paint paint) {
    if (!IsWindowVisible(h)) return;
    HDC dc = GetDC(h);
    if (!dc) return;
    paint(dc);
    ReleaseDC(h, dc);
}

// WM_SETFONT, WM_GETFONT and WM_SETREDRAW, which every control with a font
// answers alike: a new font is kept (and `refit` lays the control out for it,
// where its size follows the font) and drawn at once when lParam asks;
// turning drawing back on repaints what changed while it was off. True, with
// the answer in `result`, when `msg` was one of the three.
template <class State, class Refit>
bool AnswerFontMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, State& st, LRESULT& result,
                       Refit refit) {
    result = 0;
    switch (msg) {
    case WM_SETFONT:
        st.font = reinterpret_cast<HFONT>(wp);
        refit(h, st);
        if (LOWORD(static_cast<std::uintptr_t>(lp))) InvalidateRect(h, nullptr, TRUE);
        return true;
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(st.font);
        return true;
    case WM_SETREDRAW:
        st.redraw = wp != 0;
        if (st.redraw) InvalidateRect(h, nullptr, TRUE);
        return true;
    default:
        return false;
    }
}

template <class State>
bool AnswerFontMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, State& st, LRESULT& result) {
    return AnswerFontMessage(h, msg, wp, lp, st, result, [](HWND, State&) {});
}

// The text of a window as a string.
std::string WindowText(HWND h);

// Window procedures of the classes, for registration.
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ScrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT DialogProc(HWND, UINT, WPARAM, LPARAM);

// Class name of dialogs made by the dialog manager.
constexpr const char* kDialogClass = "#32770";

} // namespace w32::plat
