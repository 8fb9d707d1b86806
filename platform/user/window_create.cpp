// CreateWindowExA and DestroyWindow.
#include "user/internal.h"

namespace w32 {
using namespace plat;

namespace {

// Creates windows and tears them down in a fixed order of messages. CreateWindowExA links the new
// window into the tree, sends WM_NCCREATE and WM_CREATE, either of which may refuse it, and shows
// it last. DestroyWindow destroys owned windows first, sends WM_DESTROY down the tree, then
// unlinks and marks dead.
std::unique_ptr<Window> NewWindow(const WindowClass* cls, LPCSTR name, DWORD style, DWORD exStyle,
                                  RECT rect, Window* parent, int id, HINSTANCE instance) {
    auto w = std::make_unique<Window>();
    w->wndClass = cls;
    w->proc = cls->proc;
    w->text = name ? name : "";
    // Held back so that the closing ShowWindow finds a hidden window and does the full work of a
    // first showing.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->rect = rect;
    w->instance = instance;
    if (style & WS_CHILD) {
        w->parent = parent;
        w->id = id;
    } else {
        w->owner = TopLevelOf(parent);
        w->surface = std::make_shared<Surface>(std::max<LONG>(0, rect.right - rect.left),
                                               std::max<LONG>(0, rect.bottom - rect.top));
    }
    return w;
}

void SendDestroy(Window* w) {
    Send(w, WM_DESTROY, 0, 0);
    // A copy, since a WM_DESTROY handler may destroy a child and so change the list being walked.
    std::vector<Window*> children = w->children;
    for (Window* c : children)
        if (c->alive) SendDestroy(c);
}

// The Window object stays in the table; only its timers, pixels and class data go, children first.
void MarkDead(Window* w) {
    for (Window* c : w->children)
        MarkDead(c);
    KillTimersOf(w);
    w->alive = false;
    w->surface.reset();
    w->classData.reset();
}

} // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parentHandle, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param) {
    const WindowClass* cls = FindClass(className);
    if (!cls) return nullptr;
    Window* parent = FindWindowOf(parentHandle);
    if ((style & WS_CHILD) && !parent) return nullptr;
    if (parentHandle && !parent) return nullptr;
    RECT rect{x, y, x + std::max(0, width), y + std::max(0, height)};
    int id = static_cast<int>(reinterpret_cast<std::intptr_t>(menuOrId));
    Window* w = AddWindow(NewWindow(cls, windowName, style, exStyle, rect, parent, id, instance));
    HWND h = w->handle;

    CREATESTRUCTA cs{param, instance, menuOrId,    parentHandle, height,    width,
                     y,     x,        LONG(style), windowName,   className, exStyle};
    // A refusal here sends no WM_DESTROY, while a -1 from WM_CREATE goes through DestroyWindow and
    // does.
    if (!Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        UnlinkWindow(w);
        MarkDead(w);
        return nullptr;
    }
    if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if ((style & WS_VISIBLE) && FindWindowOf(h)) ShowWindow(h, SW_SHOW);
    // A handler may have destroyed the window during creation or showing, so the handle is looked
    // up again.
    return FindWindowOf(h) ? h : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    // A second call from inside the window's own WM_DESTROY succeeds without starting over.
    if (!w || w->dying) return w ? TRUE : FALSE;
    w->dying = true;
    if (IsShown(w)) InvalidateUnder(w);

    // Collected first, because each DestroyWindow below removes an entry from the top-level list.
    std::vector<Window*> owned;
    for (Window* o : TopLevelWindows())
        if (o->owner == w) owned.push_back(o);
    for (Window* o : owned)
        DestroyWindow(o->handle);

    w->style &= ~WS_VISIBLE;
    ForgetWindow(w);
    SendDestroy(w);
    UnlinkWindow(w);
    MarkDead(w);
    ForgetWindow(w);
    MarkScreenDirty();
    return TRUE;
}

} // namespace w32
