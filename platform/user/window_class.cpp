// RegisterClassA and the class registry.
#include "user/internal.h"
#include "controls/classes.h"
#include "w32/kernel.h"

#include <list>

namespace w32::plat {
namespace {

// Holds the registered window classes in a list that only grows, and finds them by name or atom.
// RegisterClassA asks FindClass first, so a name differing only in case from a registered one is
// refused.
std::list<WindowClass>& Classes() {
    static auto* classes = new std::list<WindowClass>(); // stable addresses, never freed
    return *classes;
}

} // namespace

const WindowClass* FindClass(LPCSTR nameOrAtom) {
    if (!nameOrAtom) return nullptr;
    RegisterControlClasses();
    for (const auto& c : Classes()) {
        // An atom is a small integer carried in the pointer, so this test must come before the
        // string comparison reads it.
        if (IS_INTRESOURCE(nameOrAtom)) {
            if (c.atom == reinterpret_cast<std::uintptr_t>(nameOrAtom)) return &c;
        } else if (_stricmp(c.name.c_str(), nameOrAtom) == 0) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace w32::plat

namespace w32 {

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpfnWndProc)
        return 0;
    if (wc->cbClsExtra != 0 || wc->cbWndExtra != 0 || wc->lpszMenuName) return 0;
    if (plat::FindClass(wc->lpszClassName)) return 0;
    auto& classes = plat::Classes();
    // Nothing is ever removed, so the size gives a fresh atom: the third class gets 0xC002.
    ATOM atom = static_cast<ATOM>(0xC000 + classes.size());
    classes.push_back(plat::WindowClass{atom, wc->lpszClassName, wc->style, wc->lpfnWndProc,
                                        wc->hInstance, wc->hIcon, wc->hCursor, wc->hbrBackground});
    return atom;
}

} // namespace w32
