// Reaching a dialog's controls by id: texts, numbers, radio buttons and
// messages. A missing control or a dead dialog does nothing.
#include "controls/dialog_state.h"

#include <cstdio>
#include <cstdlib>

namespace w32 {

using namespace w32::plat;

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND h = GetDlgItem(dialog, id);
    return h ? SendMessageA(h, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND h = GetDlgItem(dialog, id);
    return h ? SetWindowTextA(h, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int max) {
    HWND h = GetDlgItem(dialog, id);
    if (!h) {
        // The caller's buffer is emptied when the control is missing, so it never keeps stale
        // text.
        if (text && max > 0) text[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(h, text, max));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The longest result, "-2147483648", needs 12 bytes with its terminator. The same bits print
    // differently by sign: 0xFFFFFFFF gives "-1" when signed and "4294967295" when not.
    char buf[16];
    if (isSigned)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    else
        std::snprintf(buf, sizeof buf, "%u", value);
    return SetDlgItemTextA(dialog, id, buf);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char buf[32] = {};
    GetDlgItemTextA(dialog, id, buf, sizeof buf);
    char* end = nullptr;
    long long v = std::strtoll(buf, &end, 10);
    // The whole text must be a number: empty text leaves end at buf, and "12x" stops at the x, so
    // both fail. "-5" passes only when isSigned is set. A failure returns 0, which only the
    // translated flag can tell from a real zero.
    bool ok = end != buf && *end == 0 && (isSigned || v >= 0) && v <= 0xFFFFFFFFLL;
    if (translated) *translated = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    if (!dialog || !IsWindow(dialog)) return FALSE;
    for (HWND h : ChildWindows(dialog)) {
        int id = ControlId(h);
        // Buttons are picked by id range, not by group style, and ids outside it are left alone.
        // With first 10, last 12 and check 11, 10 and 12 are cleared and 11 is set; a check
        // outside the range clears them all.
        if (id >= first && id <= last)
            SendMessageA(h, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND h = GetDlgItem(dialog, id);
    if (!h) return FALSE;
    SendMessageA(h, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND h = GetDlgItem(dialog, id);
    return h ? static_cast<UINT>(SendMessageA(h, BM_GETCHECK, 0, 0)) : 0;
}

} // namespace w32
