/*
 * Reads the live window tree to find controls by id, search shown texts and print windows. The
 * searches go depth first and drop a hidden window with all its children, while the dump keeps
 * hidden ones. Window texts come through ShownText, so waits, checks and logs see the same string.
 */
#include "backend/headless/window_inspect.h"

#include "user/window.h"

#include <functional>
#include <vector>

namespace w32::plat {
namespace {

// Drops one & and keeps the character after it: &File gives File, && gives &, and a & at the very
// end stays.
std::string WithoutPrefixes(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size()) ++i;
        out += s[i];
    }
    return out;
}

// The window passed in is not tested itself, and a child is matched before its own children.
HWND FindIn(Window* w, int id) {
    for (Window* c : w->children) {
        if (!c->alive || !c->Visible()) continue;
        if (c->id == id) return c->handle;
        if (HWND h = FindIn(c, id)) return h;
    }
    return nullptr;
}

bool ShowsText(Window* w, const std::string& text) {
    if (!w->alive || !w->Visible()) return false;
    std::string t = ShownText(w->handle);
    // Either form may match, so a script can write a label with or without its &.
    if (t.find(text) != std::string::npos || WithoutPrefixes(t).find(text) != std::string::npos)
        return true;
    for (Window* c : w->children)
        if (ShowsText(c, text)) return true;
    return false;
}

void DumpWindow(std::ostream& out, Window* w, int depth) {
    RECT r;
    GetWindowRect(w->handle, &r);
    out << std::string(depth * 2, ' ') << (w->wndClass ? w->wndClass->name : "?") << " id=" << w->id
        << " \"" << ShownText(w->handle) << "\" (" << r.left << "," << r.top << ")-(" << r.right
        << "," << r.bottom << ")" << (w->Visible() ? " visible" : " hidden")
        << (w->Enabled() ? "" : " disabled") << (GetFocus() == w->handle ? " focus" : "") << "\n";
    for (Window* c : w->children)
        if (c->alive) DumpWindow(out, c, depth + 1);
}

} // namespace

std::string ShownText(HWND hwnd) {
    char buf[2048];
    // A text longer than the buffer is cut; a zero or negative count gives an empty string.
    int n = GetWindowTextA(hwnd, buf, sizeof buf);
    return std::string(buf, n > 0 ? std::size_t(n) : 0);
}

HWND FindVisibleControl(int id) {
    const auto& tops = TopLevelWindows();
    // Enabled windows go first, so a dialog's control wins over one with the same id in a disabled
    // window.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->Visible() && (*it)->Enabled())
            if (HWND h = FindIn(*it, id)) return h;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->Visible())
            if (HWND h = FindIn(*it, id)) return h;
    return nullptr;
}

bool AnyWindowShowsText(const std::string& text) {
    for (Window* w : TopLevelWindows())
        if (ShowsText(w, text)) return true;
    return false;
}

void DumpWindowTree(std::ostream& out) {
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        DumpWindow(out, *it, 0);
}

std::string DescribeTopLevel(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    if (!w) return "";
    std::string s = (w->wndClass ? w->wndClass->name : "?") + " \"" + ShownText(hwnd) + "\"";
    std::string controls;
    std::function<void(Window*)> walk = [&](Window* p) {
        for (Window* c : p->children) {
            if (!c->alive || !c->Visible()) continue;
            std::string t = ShownText(c->handle);
            // A control without text is left out, but its children are still walked.
            if (!t.empty()) controls += (controls.empty() ? "" : ", ") + ("\"" + t + "\"");
            walk(c);
        }
    };
    walk(w);
    if (!controls.empty()) s += ": " + controls;
    return s;
}

} // namespace w32::plat
