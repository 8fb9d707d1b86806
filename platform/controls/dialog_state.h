// What the parts of the dialog manager share: the state of a running
// dialog, and a snapshot of its controls for keyboard navigation.
#pragma once

#include "controls/control_base.h"
#include "controls/dialog_manager.h"
#include "controls/dialog_nav.h"

#include <vector>

namespace w32::plat {

struct DialogState {
    DialogFn proc;
    HFONT font = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    HWND lastFocus = nullptr;
    int defId = 0;
};

StateTable<DialogState>& Dialogs();

// The direct child of `dialog` that holds `h` (h itself when it is one).
HWND ChildOf(HWND dialog, HWND h);

// The dialog's controls in creation order, as the navigation rules see them.
struct Snapshot {
    std::vector<HWND> windows;
    std::vector<NavItem> items;
    int IndexOf(HWND h) const;
};
Snapshot TakeSnapshot(HWND dialog);
HWND FirstTabStopWindow(HWND dialog);
// Moves the focus as the keyboard does: an edit field gets its text selected.
void FocusControl(HWND h);
// DM_SETDEFID's id, else the default push button's, else IDOK.
int DefaultId(HWND dialog, const Snapshot& s);
// WM_COMMAND (id, BN_CLICKED) to the dialog, unless that button is disabled.
void SendCommand(HWND dialog, int id);

} // namespace w32::plat
