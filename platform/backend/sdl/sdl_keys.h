// SDL key codes to virtual keys and typed characters.
#pragma once

#include <SDL.h>

namespace w32::plat {

// The virtual key of an SDL key, or 0 for keys the game never sees.
unsigned VirtualKeyOf(SDL_Keycode key);
// The character the key types with these modifiers (US layout), or 0.
unsigned char TypedCharOf(SDL_Keycode key, Uint16 mods);

} // namespace w32::plat
