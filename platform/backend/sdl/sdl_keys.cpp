/*
 * Turns an SDL key code into a virtual key and, separately, into the character it types, each
 * worked out from the arguments alone, with 0 where a key gives nothing.
 */
#include "backend/sdl/sdl_keys.h"

#include "w32/user.h"

#include <cstring>

namespace w32::plat {

unsigned VirtualKeyOf(SDL_Keycode key) {
    // SDL letter codes are lowercase ASCII while virtual keys use the uppercase codes, so SDLK_c
    // gives 'A' + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return unsigned('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return unsigned(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return unsigned(VK_F1 + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_END:
        return VK_END;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    default:
        return (key > 32 && key < 127) ? unsigned(key) : 0;
    }
}

unsigned char TypedCharOf(SDL_Keycode key, Uint16 mods) {
    bool shift = (mods & KMOD_SHIFT) != 0;
    // With Ctrl held nothing is typed, not even a control character.
    if (mods & KMOD_CTRL) return 0;
    if (key >= SDLK_a && key <= SDLK_z) {
        // Shift and Caps Lock cancel each other: with both on, the A key types 'a'.
        bool upper = shift != ((mods & KMOD_CAPS) != 0);
        return static_cast<unsigned char>((upper ? 'A' : 'a') + (key - SDLK_a));
    }
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_SPACE:
        return ' ';
    default:
        break;
    }
    if (key <= 32 || key >= 127) return 0;
    if (!shift) return static_cast<unsigned char>(key);
    // The two tables run in parallel, so a change to one needs the same change in the other. Shift
    // with ';' finds index 15, which holds ':' in the second.
    static const char plain[] = "1234567890-=[]\\;',./`";
    static const char shifted[] = "!@#$%^&*()_+{}|:\"<>?~";
    const char* at = std::strchr(plain, char(key));
    return at ? static_cast<unsigned char>(shifted[at - plain]) : static_cast<unsigned char>(key);
}

} // namespace w32::plat
