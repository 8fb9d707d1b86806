// What the parts of the window manager tell each other.
#pragma once

#include "user/window.h"

#include <cstdint>

namespace w32::plat {

// window_tree.cpp
Window* AddWindow(std::unique_ptr<Window> w); // gives it its handle
void UnlinkWindow(Window* w);                 // out of its parent's list or the top-levels
// How many window procedures are running now (0 in the program's own loop).
int ProcedureDepth();

// paint.cpp
// Invalidates `r` (client coordinates of `w`) and the children under it.
void InvalidateClientArea(Window* w, const RECT& r, bool erase);
// Invalidates what lies under a window rectangle given in screen coordinates
// in every top-level window below `above` (all when null), or, for a child,
// in its parent: called when a window hides, moves or dies.
void InvalidateUnder(Window* w);
Window* NextWindowToPaint();
void SendPaint(Window* w);
// Draws the window's border and caption bar into its surface.
void DrawFrame(Window* w);

// focus.cpp
void ActivateWindow(Window* w);
// A window hid or died: moves focus and activation away from it.
void ForgetWindow(Window* w);
Window* ActiveWindow();
Window* FocusWindow();
// The screen gained or lost the desktop's focus.
void AppFocusChanged(bool gained);

// timers.cpp
bool TakeDueTimer(MSG* msg);
std::uint64_t NextTimerDue(); // Clock::kNever when none
void KillTimersOf(Window* w);

// screen.cpp
void MarkScreenDirty();
void PresentIfDirty();
// After EndPaint and ReleaseDC: presents unless the last present is less than
// a frame old (a dialog's controls painting one after another); what is left
// is presented at the next wait, Sleep, or paint a frame later.
void PresentAfterDrawing();
void NoteWindowDcOpened();
void NoteWindowDcClosed();

// message_queue.cpp
std::uint64_t MessageTime();

// input.cpp
// Turns a raw input event into a message for the window that gets it; false
// when no window takes it (a disabled window, nothing under the mouse).
struct RawInput;
bool RouteInput(const RawInput& in, MSG* out);

} // namespace w32::plat
