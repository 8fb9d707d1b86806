/*
 * Implements two scrolling text panes and the help dialog that hosts one of them. Both window
 * procedures pass their own state and text to PaneProc, which measures the text at WM_CREATE, fits
 * the scroll bar at WM_SIZE, and turns WM_VSCROLL into a new line position that WM_PAINT draws
 * from. The state belongs to the class and not to the window, so only one pane of each class can
 * be in use at a time. The quest text is fetched again for each message, while the help text is
 * loaded once, when its pane is created.
 */
#include "ui/text_pane.h"

#include "shell/hook_registry.h"
#include "shell/process.h"
#include "ui/dialog_table.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32/gdi.h"
#include "w32/res.h"

#include <algorithm>
#include <string>

using namespace w32;

int nHelpSelector = kHeroHelp;

namespace {

constexpr int kFirstHelpName = 842; // "statsH_txt", then "statsE_txt"
constexpr int kRightGap = 5;
constexpr int kTopMargin = 5; // only the top position has it

// One pane's state; each class has one, reset by its WM_CREATE.
struct PANESTATE {
    int position = 0;
    // The highest scroll position, in lines; 0 means the text doesn't scroll.
    int largest = 0;
    // Kept at 1 or more, because OnCreate and ScrolledPosition divide by it.
    int lineHeight = 1;
    int leftMargin = 0;
    int barWidth = 0;
    int pageHeight = 0;
    // Where the last paint put the top of the text, so that the next one can wipe it there.
    int previousTop = 0;
    HWND bar = nullptr;
};

PANESTATE QuestPane;
PANESTATE StatsPane;
PANETEXTSOURCE QuestTextSource = nullptr;
const bool kRegistered = RegisterHook("QuestPaneTextSource", &QuestTextSource);
std::string StatsText; // the help, up to its first zero byte

// Never returns null, so the drawing code needs no check.
const char* QuestText() {
    const char* text = QuestTextSource ? QuestTextSource() : nullptr;
    return text ? text : "";
}

// The help named by string 842 + selector, bounded by the resource's size.
std::string LoadHelpText() {
    char name[15] = {};
    // A missing name string, resource or data each leads to an empty help text, and the pane still
    // opens.
    if (LoadStringA(hInst, UINT(kFirstHelpName + nHelpSelector), name, sizeof name) <= 0) return {};
    HRSRC found = FindResourceA(hInst, name, "TEXT");
    if (!found) return {};
    const char* data = static_cast<const char*>(LockResource(LoadResource(hInst, found)));
    if (!data) return {};
    const DWORD size = SizeofResource(hInst, found);
    // The search stops at the resource's size, so the data needs no terminating zero.
    return std::string(data, std::find(data, data + size, '\0'));
}

// Measuring and painting both take their rectangle from here and so wrap at the same width. The
// bar's width is left free even when the bar is hidden.
RECT TextRect(HWND pane, const PANESTATE& s) {
    RECT r;
    GetClientRect(pane, &r);
    r.right -= s.barWidth + kRightGap;
    r.left += s.leftMargin;
    return r;
}

void OnCreate(HWND pane, PANESTATE& s, const char* text, int shownLines, bool hideEmptyBar) {
    s = PANESTATE{};
    s.barWidth = GetSystemMetrics(SM_CXVSCROLL);
    HDC dc = GetDC(pane);
    HGDIOBJ old = SelectObject(dc, UiFonts.GetTextFont());
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    s.lineHeight = std::max(1, int(tm.tmHeight + tm.tmExternalLeading));
    s.leftMargin = tm.tmAveCharWidth + 3;
    RECT r = TextRect(pane, s);
    const int height = DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK);
    // A text 480 pixels high in 16-pixel lines has 30 lines; with 20 shown, the largest position
    // is 10. A text that fits gives 0, not a negative number.
    s.largest = std::max(0, height / s.lineHeight - shownLines);
    SelectObject(dc, old);
    ReleaseDC(pane, dc);
    // The bar is created without a size; OnSize places it once the pane's own size is known.
    s.bar =
        CreateWindowExA(0, "scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, pane,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), hInst, nullptr);
    if (hideEmptyBar && s.largest == 0) {
        ShowScrollBar(s.bar, SB_CTL, FALSE);
        return;
    }
    SetScrollRange(s.bar, SB_CTL, 0, s.largest, FALSE);
    SetScrollPos(s.bar, SB_CTL, 0, FALSE);
}

void OnSize(HWND pane, PANESTATE& s, LPARAM lParam) {
    const int width = LOWORD(lParam);
    const int height = HIWORD(lParam);
    s.pageHeight = height + 2;
    // The bar reaches one pixel past the pane's top, right and bottom edges.
    MoveWindow(s.bar, width - s.barWidth + 1, -1, s.barWidth, height + 2, TRUE);
    // Focus given to the pane is passed on to the bar by WM_SETFOCUS, so the keyboard scrolls the
    // text.
    SetFocus(pane);
}

int ScrolledPosition(const PANESTATE& s, WPARAM wParam) {
    // A pane 358 pixels high has a pageHeight of 360, which makes a page 22 lines of 16 pixels.
    const int page = s.pageHeight / s.lineHeight;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        return s.position - 1;
    case SB_LINEDOWN:
        return s.position + 1;
    case SB_PAGEUP:
        return s.position - page;
    case SB_PAGEDOWN:
        return s.position + page;
    case SB_THUMBPOSITION:
        return static_cast<std::int16_t>(HIWORD(wParam));
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return s.largest;
    default:
        return s.position; // the text follows the thumb once it is released
    }
}

void OnVScroll(HWND pane, PANESTATE& s, WPARAM wParam) {
    if (GetFocus() != pane && GetFocus() != s.bar) SetFocus(pane);
    // ScrolledPosition may step outside the range, such as -1 for a line up at the top; the clamp
    // brings it back.
    s.position = std::clamp(ScrolledPosition(s, wParam), 0, s.largest);
    // An unchanged position ends here and causes no repaint.
    if (GetScrollPos(s.bar, SB_CTL) == s.position) return;
    SetScrollPos(s.bar, SB_CTL, s.position, TRUE);
    // The background isn't erased, which avoids flicker; OnPaint removes the old text itself.
    InvalidateRect(pane, nullptr, FALSE);
}

void OnPaint(HWND pane, PANESTATE& s, const char* text) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(pane, &ps);
    HGDIOBJ old = SelectObject(dc, UiFonts.GetTextFont());
    RECT r = TextRect(pane, s);
    // Scrolling moves the rectangle's top above the pane: position 3 with 16-pixel lines gives
    // -48. Position 0 gives 5, from the margin.
    r.top -= s.position * s.lineHeight;
    if (s.position == 0) r.top += kTopMargin;
    RECT wipe = r;
    wipe.top = s.previousTop;
    SetTextColor(dc, RGB(255, 255, 255));
    // White goes first, at the old top; in the other order it would wipe parts of the new text.
    DrawTextA(dc, text, -1, &wipe, DT_WORDBREAK | DT_NOPREFIX);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, text, -1, &r, DT_WORDBREAK | DT_NOPREFIX);
    s.previousTop = r.top;
    SelectObject(dc, old);
    EndPaint(pane, &ps);
}

LRESULT PaneProc(PANESTATE& s, const char* text, int shownLines, bool hideEmptyBar, HWND pane,
                 UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        OnCreate(pane, s, text, shownLines, hideEmptyBar);
        return 0;
    case WM_SIZE:
        OnSize(pane, s, lParam);
        return 0;
    case WM_SETFOCUS:
        SetFocus(s.bar);
        return 0;
    case WM_VSCROLL:
        OnVScroll(pane, s, wParam);
        return 0;
    case WM_PAINT:
        OnPaint(pane, s, text);
        return 0;
    case WM_DESTROY:
        return 0;
    default:
        return DefWindowProcA(pane, msg, wParam, lParam);
    }
}

// Only the button comes from the table; StatsHelpDlgProc creates the pane itself.
const DIALOGITEM kStatsHelpRows[] = {
    {61, 191, 47, 14, DWORD(kStatsHelpOkButton), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
     "BUTTON", "&OK"},
    kEndControlRow,
    kTerminatorRow,
};

TEXTPANEVIEW ViewOf(const PANESTATE& s) {
    return {s.position, s.largest, s.lineHeight, s.previousTop, s.bar};
}

} // namespace

void SetQuestPaneTextSource(PANETEXTSOURCE source) {
    QuestTextSource = source;
}

void RegisterStatsHelpRows() {
    SetDialogItems(kStatsHelpDialog, kStatsHelpRows);
}

void RegisterTextPanes(HINSTANCE instance) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    WNDCLASSA wc{};
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpfnWndProc = QuestTextWndProc;
    wc.lpszClassName = kQuestPaneClass;
    RegisterClassA(&wc);
    // The same structure serves both classes; only the procedure and the name differ.
    wc.lpfnWndProc = StatsTextWndProc;
    wc.lpszClassName = kStatsPaneClass;
    RegisterClassA(&wc);
}

LRESULT QuestTextWndProc(HWND pane, UINT msg, WPARAM wParam, LPARAM lParam) {
    return PaneProc(QuestPane, QuestText(), kQuestPaneLines, true, pane, msg, wParam, lParam);
}

LRESULT StatsTextWndProc(HWND pane, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The text must be loaded before PaneProc runs, since WM_CREATE measures it to set the scroll
    // range.
    if (msg == WM_CREATE) StatsText = LoadHelpText();
    return PaneProc(StatsPane, StatsText.c_str(), kStatsPaneLines, false, pane, msg, wParam,
                    lParam);
}

INT_PTR StatsHelpDlgProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kStatsHelpDialog, 0);
        SetWindowTextA(dialog,
                       nHelpSelector == kEnemyHelp ? "Enemy Character" : "Player Character");
        // WM_CREATE runs inside this call and reads nHelpSelector, so a later change shows only
        // when the dialog is opened again.
        CreateWindowExA(0, kStatsPaneClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 322, 360,
                        dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), hInst, nullptr);
        return 0; // the pane has taken the focus
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(dialog, &ps);
        EndPaint(dialog, &ps);
        return 0;
    }
    case WM_COMMAND:
        EndDialog(dialog, 1);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // For the colour messages a dialog procedure returns the brush itself, not a true or false
        // value.
        return reinterpret_cast<INT_PTR>(DialogBrush());
    default:
        return 0;
    }
}

TEXTPANEVIEW QuestPaneView() {
    return ViewOf(QuestPane);
}

TEXTPANEVIEW StatsPaneView() {
    return ViewOf(StatsPane);
}
