// Resources: the pictures, sounds, texts, strings and icon embedded in the
// program (resources/manifest.txt). The instance handle is accepted and not
// needed: every program has one bundle. Names are matched without regard to
// case; a name may also be a number (MAKEINTRESOURCEA or "#123").
// See docs/gdi.md.
#pragma once

#include "w32/base.h"

namespace w32 {

// A new 32-bit bitmap of the named picture each call; NULL when there is none.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);

// The named icon; the same handle for every call, never to be destroyed.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// Draws an icon with its transparency at (x, y).
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

// Raw resources by type ("WAVE", "TEXT"; types given by number find nothing)
// and name or number. The data stays
// valid and unchanged for the whole run, and is followed by one zero byte.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Nothing to free: returns FALSE, as it does on 32-bit Windows.
BOOL FreeResource(HGLOBAL data);

// Copies string `id` of the string table into buffer, at most size - 1
// characters and a terminating zero, and returns the number of characters
// copied; 0 (and an empty buffer) when there is no such string.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);

} // namespace w32
