// The dialog manager's internal entry: runs a modal dialog from a layout, with
// a procedure that may carry its own context (the file dialogs and the prompt
// box use it).
#pragma once

#include "controls/dialog_template.h"

#include <functional>
#include <vector>

namespace w32::plat {

using DialogFn = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;

// Base units of the system font: a dialog unit is 2 x 2 pixels.
constexpr int kBaseUnitX = 8;
constexpr int kBaseUnitY = 16;

// Creates the dialog hidden with all its controls, or returns null (after
// destroying what was made) when a control cannot be created.
HWND CreateDialogFromLayout(HINSTANCE instance, const DialogLayout& layout, HWND owner,
                            DialogFn proc);
// The modal run of a created dialog: WM_INITDIALOG and its focus rule, show,
// disable the owner, the loop, then re-enable and reactivate the owner.
INT_PTR RunModal(HWND dialog, HWND owner, LPARAM initParam);
INT_PTR RunDialog(HINSTANCE instance, const DialogLayout& layout, HWND owner, DialogFn proc,
                  LPARAM initParam);

// The direct children of a window in creation order.
std::vector<HWND> ChildWindows(HWND parent);
// Number of dialog loops running (nesting depth).
int ModalDepth();

} // namespace w32::plat
