#include "data/combo_fill.h"

#include "data/fatal.h"

#include "w32/controls.h"
#include "w32/user.h"

using namespace w32;

void FillComboBox(HWND combo, const char* const* strings) {
    SendMessageA(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const char* const* s = strings; s && *s; ++s) {
        const LRESULT r = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(*s));
        // Line 0 is a good answer: only the two error values are fatal.
        AssertResult(r != CB_ERR);
        AssertResult(r != CB_ERRSPACE);
    }
    SendMessageA(combo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(combo, nullptr, TRUE);
}
