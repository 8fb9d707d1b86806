/*
 * Loads file messages from the string table and passes them to sink, the one replaceable function
 * through which they all reach the player.
 */
#include "data/file_messages.h"

#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32/kernel.h"
#include "w32/user.h"

#include <string>

using namespace w32;

namespace {

void MessageBoxSink(HWND owner, const char* text, const char* caption) {
    ShowMessageBox(owner, text, caption, kBoxOk);
}

MESSAGESINK sink = MessageBoxSink;

} // namespace

void SetFileMessageSink(MESSAGESINK s) {
    sink = s ? s : MessageBoxSink;
}

void ShowFileMessage(HWND owner, const char* text, const char* caption) {
    sink(owner, text, caption);
}

void ShowStringMessage(HWND owner, int textId, int captionId) {
    // The local strings own the text, so the c_str pointers stay valid until the sink returns.
    const std::string text = LoadResString(textId, 0);
    const std::string caption = LoadResString(captionId, 1);
    ShowFileMessage(owner, text.c_str(), caption.c_str());
}

void ShowMissingFileMessage(HWND owner, const char* name) {
    const std::string format = LoadResString(kNamedFileDamaged, 0);
    std::string text;
    // The name is spliced in place of the first %s, so percent signs inside it stay plain text:
    // "File %s lost" with "a.dta" gives "File a.dta lost". A text without the marker is shown
    // whole.
    const std::string::size_type at = format.find("%s");
    if (at == std::string::npos)
        text = format;
    else
        text = format.substr(0, at) + (name ? name : "") + format.substr(at + 2);
    const std::string caption = LoadResString(kProductCaption, 1);
    ShowFileMessage(owner, text.c_str(), caption.c_str());
}

void CloseMainWindow() {
    if (hWndMain && IsWindow(hWndMain)) DestroyWindow(hWndMain);
}
