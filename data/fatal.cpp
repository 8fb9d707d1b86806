/*
 * Turns a zero or null value into the end of the program: each assertion calls Fail, which reports
 * through messageSink, destroys the main window and exits.
 */
#include "data/fatal.h"

#include "shell/process.h"
#include "w32/user.h"

#include <cstdlib>

using namespace w32;

const char* const kFatalErrorText =
    "There is not enough memory available to continue. You may have run software prior to "
    "this that used needed memory. To avoid getting this error message, restart Windows "
    "before running this software in the future and do not load any other software prior to "
    "or while running this software.";
const char* const kFatalErrorCaption = "Orlemarch2 Error";

namespace {

void SystemMessageBox(HWND owner, const char* text, const char* caption) {
    // Task modal blocks the thread's other top-level windows even when owner is null.
    MessageBoxA(owner, text, caption, MB_TASKMODAL);
}

MESSAGESINK messageSink = SystemMessageBox;

[[noreturn]] void Fail() {
    ShowFatalError();
    std::exit(1);
}

} // namespace

void SetFatalMessageSink(MESSAGESINK sink) {
    messageSink = sink != nullptr ? sink : SystemMessageBox;
}

void ShowFatalError() {
    // The message comes before DestroyWindow because the main window owns it.
    messageSink(hWndMain, kFatalErrorText, kFatalErrorCaption);
    if (hWndMain != nullptr) DestroyWindow(hWndMain);
}

void AssertPointer(const void* p) {
    if (p == nullptr) Fail();
}

// Only zero fails, so a negative error code passes; callers compare first, as in r != CB_ERR.
void AssertResult(LRESULT v) {
    if (v == 0) Fail();
}

void AssertDC(HDC h) {
    if (h == nullptr) Fail();
}

void AssertBitmap(HBITMAP h) {
    if (h == nullptr) Fail();
}

void AssertWindow(HWND h) {
    if (h == nullptr) Fail();
}
