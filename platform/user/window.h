// The window manager's model, for the rest of the layer (the dialog manager,
// the controls, the backends). Game code uses w32/user.h only.
//
// All of it belongs to the window thread.
#pragma once

#include "gdi/surface.h"
#include "w32/user.h"

#include <memory>
#include <string>
#include <vector>

namespace w32::plat {

struct WindowClass {
    ATOM atom;
    std::string name;
    UINT style;
    WNDPROC proc;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
};

struct Window {
    HWND handle = nullptr;
    const WindowClass* wndClass = nullptr;
    WNDPROC proc = nullptr;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HINSTANCE instance = nullptr;
    Window* parent = nullptr;      // children only
    Window* owner = nullptr;       // popups only
    std::vector<Window*> children; // top of the z-order first (creation order)
    // The window rectangle: in the parent's client coordinates for a child, in
    // screen coordinates for a top-level window.
    RECT rect{};
    bool alive = true;
    bool dying = false;
    bool sized = false; // WM_SIZE sent at least once

    // Update region, as its bounding rectangle in client coordinates.
    bool updatePending = false;
    bool updateErase = false;
    RECT update{};

    // Top-level windows only: the pixels of the whole window, frame included.
    std::shared_ptr<Surface> surface;

    // Per-window data of the code behind the window's class (a control's
    // state, the dialog manager's record). Released when the window dies.
    std::shared_ptr<void> classData;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool Visible() const { return (style & WS_VISIBLE) != 0; }
    bool Enabled() const { return (style & WS_DISABLED) == 0; }
};

// The live window behind a handle, or null (stale, destroyed, never made).
Window* FindWindowOf(HWND hwnd);
// Top-level windows, bottom of the z-order first.
const std::vector<Window*>& TopLevelWindows();
Window* TopLevelOf(Window* w);
// Visible itself and all its ancestors.
bool IsShown(const Window* w);
// Enabled itself and all its ancestors.
bool TakesInput(const Window* w);

// Geometry.
int BorderWidth(const Window* w);
int CaptionHeight(const Window* w);
RECT ClientRect(const Window* w); // (0, 0, width, height)
// Where the window's client (0,0) lies on its top-level surface.
POINT ClientOriginOnSurface(const Window* w);
// Where the window's client (0,0) lies on the screen.
POINT ClientOriginOnScreen(const Window* w);
// The part of the top-level surface that drawing in the client may touch
// (the client area, cut by every ancestor's client area), in surface pixels.
RECT ClientClipOnSurface(const Window* w);

// Sends a message to a live window (0 for a dead one).
LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);

// Raises a top-level window (and the popups it owns, which stay above it).
void BringToTop(Window* w);

// Lookup of registered classes (case-insensitive); null when none.
const WindowClass* FindClass(LPCSTR nameOrAtom);

} // namespace w32::plat
