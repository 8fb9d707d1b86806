// The last line of defence: a null pointer, handle or failed call guarded by
// one of these ends the program in order. The player sees the fixed
// out-of-memory message, the main window is destroyed (which runs the normal
// shutdown), and the process exits with code 1.
#pragma once

#include "data/message_sink.h"
#include "w32/base.h"

// Each returns normally when its value is non-zero.
void AssertPointer(const void* p);
void AssertResult(w32::LRESULT v);
void AssertDC(w32::HDC h);
void AssertBitmap(w32::HBITMAP h);
void AssertWindow(w32::HWND h);

// Shows the fatal message owned by the main window, then destroys the main
// window. It returns; the assertion helpers exit afterwards.
void ShowFatalError();

extern const char* const kFatalErrorText;
extern const char* const kFatalErrorCaption;

// How the fatal message reaches the player: the system message box unless a
// test puts its own sink in place (null restores the message box).
void SetFatalMessageSink(MESSAGESINK sink);
