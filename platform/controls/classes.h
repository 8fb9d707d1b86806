// The standard control classes (BUTTON, STATIC, COMBOBOX, SCROLLBAR, EDIT,
// LISTBOX) and the dialog class. The window manager registers them before it
// looks up any class, so a program can create a "button" without a dialog.
#pragma once

namespace w32::plat {

// Registers them once; later calls do nothing.
void RegisterControlClasses();

} // namespace w32::plat
