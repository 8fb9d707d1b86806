// Where a message for the player goes: the fatal message (data/fatal.h) and
// the file messages (data/file_messages.h) each have one, which a test
// replaces to read the message instead of showing it.
#pragma once

#include "w32/base.h"

using MESSAGESINK = void (*)(w32::HWND owner, const char* text, const char* caption);
