// Windows, window classes, the message queue, painting, timers, focus and
// activation, cursors and the system message box of the platform interface.
// docs/platform.md describes the screen, the paint model and the clock.
#pragma once

#include "w32/base.h"

namespace w32 {

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// ---- Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_USER = 0x0400;

constexpr WPARAM SC_CLOSE = 0xF060;

// WM_ACTIVATE
constexpr WORD WA_INACTIVE = 0;
constexpr WORD WA_ACTIVE = 1;
constexpr WORD WA_CLICKACTIVE = 2;
// WM_SIZE
constexpr WPARAM SIZE_RESTORED = 0;
// Mouse message wParam
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
// WM_NCHITTEST results
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTBORDER = 18;

// ---- Virtual keys.
constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_PRIOR = 0x21;
constexpr WPARAM VK_NEXT = 0x22;
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_DELETE = 0x2E;
constexpr WPARAM VK_F1 = 0x70;
constexpr WPARAM VK_F4 = 0x73;
// Letters and digits are their upper-case ASCII codes ('A', '0').

// ---- Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000; // WS_BORDER | WS_DLGFRAME
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// ---- Extended window styles.
// A popup that a click does not activate (a combo box's dropped list).
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

// ---- Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_GLOBALCLASS = 0x4000;

// ---- ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// ---- System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;

// ---- Cursors. Only the system cursors exist (hInstance NULL).
inline LPCSTR const IDC_ARROW = MAKEINTRESOURCEA(32512);
inline LPCSTR const IDC_IBEAM = MAKEINTRESOURCEA(32513);
inline LPCSTR const IDC_WAIT = MAKEINTRESOURCEA(32514);

// ---- Structures.
struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// ---- Window classes. Class names match case-insensitively. Extra class and
// window bytes are not supported (cbClsExtra and cbWndExtra must be 0), nor
// menus. Registering a name twice fails with 0.
ATOM RegisterClassA(const WNDCLASSA* wc);

// ---- Windows. A handle is never reused; every call below treats a destroyed
// or unknown handle as Win32 treats an invalid one (failure, no effect).
//
// Children (WS_CHILD) live in their parent's client coordinates and draw into
// their top-level window's surface; the parent does not clip them. Popups
// (WS_POPUP) are top-level windows in screen coordinates, owned by
// `parent` when one is given. WS_BORDER adds one pixel on every side, and
// WS_CAPTION a caption bar of SM_CYCAPTION pixels above the client area.
// The sequence is WM_NCCREATE, WM_CREATE (client rectangle and GetDC valid),
// then for WS_VISIBLE the showing (WM_SIZE, activation of a top-level).
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param);
// Destroys the window's owned popups, then sends WM_DESTROY to the window and
// to its children; the windows underneath are repainted.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
// Returns whether the window was visible before. Hiding a hidden window, or
// showing a shown one, changes and invalidates nothing.
BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL IsWindowVisible(HWND hwnd);
// Windows here are never minimised; IsIconic is always FALSE.
BOOL IsIconic(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Screen coordinates, frame included.
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
// (0, 0, client width, client height).
BOOL GetClientRect(HWND hwnd, LPRECT rect);
// Returns whether the window was disabled before. A disabled window and its
// children get no mouse or keyboard input, and lose the focus.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR out, int max);
int GetWindowTextLengthA(HWND hwnd);
// The parent of a child window, or the owner of a popup.
HWND GetParent(HWND hwnd);
// The child of `dialog` with that id (direct children only), else NULL.
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);

// ---- Messages. One queue for the window thread. GetMessageA returns, in
// this order: posted and input messages (in arrival order; a new mouse move
// replaces one still queued), WM_QUIT, WM_PAINT for a window with an update
// region, WM_TIMER for a due timer (at most one pending per timer). When
// nothing is there it presents the screen and waits.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Filters are not supported: `hwnd`, `first` and `last` must be zero.
// FALSE for WM_QUIT.
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last);
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key that types a character:
// letters, digits, space, Return (13), Esc (27), Backspace (8), Tab (9).
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
void PostQuitMessage(int exitCode);
// The default handling: WM_NCCREATE TRUE; WM_CLOSE destroys; WM_ERASEBKGND
// fills with the class brush; WM_PAINT validates; WM_SETCURSOR asks the
// parent, then sets the class cursor (a NULL class cursor leaves the cursor);
// WM_ACTIVATE takes the focus; Alt+F4 becomes WM_CLOSE of the top-level
// window; WM_SETTEXT/WM_GETTEXT; everything else 0.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// ---- Painting.
// `rect` NULL: the whole client area. Children under the rectangle are
// invalidated too. hwnd NULL: every window.
BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, LPCRECT rect);
// Sends WM_PAINT now (to the window, then its children) when there is
// something to paint.
BOOL UpdateWindow(HWND hwnd);
// Takes the update region (clipping to it), sends WM_ERASEBKGND when it asks
// for erasing, and draws the window's frame. NULL for a stale window.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
// Ends the paint DC and presents the screen.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A DC on the whole client area, not clipped to the update region; default
// state each time. GetDC(NULL) is a DC on the screen (for compatible bitmaps).
HDC GetDC(HWND hwnd);
// Ends the DC and presents the screen. 1 when released.
int ReleaseDC(HWND hwnd, HDC dc);

// ---- Timers (window timers; the period is at least 10 ms). WM_TIMER comes
// with wParam = id. `hwnd` must be a window; `proc` must be NULL.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// ---- Focus and activation. The active window is a top-level window; the
// focus is it or one of its descendants. WM_ACTIVATEAPP(TRUE) goes to every
// top-level window when the application becomes active (the first time a
// top-level window is shown, and when the screen regains the desktop's
// focus); WM_ACTIVATEAPP(FALSE) when it loses it.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
BOOL SetForegroundWindow(HWND hwnd);

// ---- Cursors.
// `instance` must be NULL: only the system cursors IDC_ARROW, IDC_WAIT and
// IDC_IBEAM exist.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// Returns the previous cursor; NULL hides the cursor.
HCURSOR SetCursor(HCURSOR cursor);

int GetSystemMetrics(int index);

// ---- The system message box, drawn and run modally by the layer.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_TASKMODAL = 0x00002000;
// Returns IDOK, IDCANCEL or IDRETRY (w32/controls.h); 0 when the box could not
// be shown.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// MessageBeep is in w32/mm.h, with the sounds.

} // namespace w32
