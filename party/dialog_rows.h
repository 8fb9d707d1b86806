// Shorthands for the control rows of the genie's services, shops and party
// dialogs: one constructor per kind of control the tables use. Coordinates
// are table units (two pixels).
#pragma once

#include "ui/dialog_table.h"

#include "w32/controls.h"

namespace rows {

constexpr w32::DWORD kVisible = w32::WS_VISIBLE;

constexpr DIALOGITEM Push(int x, int y, int cx, int cy, int id, const char* text) {
    return {x, y, cx, cy, w32::DWORD(id), kVisible | w32::WS_TABSTOP, "BUTTON", text};
}
constexpr DIALOGITEM DefPush(int x, int y, int cx, int cy, int id, const char* text) {
    return {
        x,        y,   cx, cy, w32::DWORD(id), kVisible | w32::WS_TABSTOP | w32::BS_DEFPUSHBUTTON,
        "BUTTON", text};
}
// A black frame: a place something is drawn at, or a thin line.
constexpr DIALOGITEM Frame(int x, int y, int cx, int cy, int id) {
    return {x, y, cx, cy, w32::DWORD(id), kVisible | w32::SS_BLACKFRAME, "STATIC", ""};
}
// A black frame that is not visible: the title place or a figure's place.
constexpr DIALOGITEM HiddenFrame(int x, int y, int cx, int cy, int id) {
    return {x, y, cx, cy, w32::DWORD(id), w32::SS_BLACKFRAME, "STATIC", ""};
}
constexpr DIALOGITEM Left(int x, int y, int cx, int cy, int id, const char* text) {
    return {x, y, cx, cy, w32::DWORD(id), kVisible | w32::SS_LEFT, "STATIC", text};
}
constexpr DIALOGITEM Centre(int x, int y, int cx, int cy, int id, const char* text) {
    return {x, y, cx, cy, w32::DWORD(id), kVisible | w32::SS_CENTER, "STATIC", text};
}
constexpr DIALOGITEM Right(int x, int y, int cx, int cy, int id, const char* text) {
    return {x, y, cx, cy, w32::DWORD(id), kVisible | w32::SS_RIGHT, "STATIC", text};
}
constexpr DIALOGITEM Group(int x, int y, int cx, int cy, int id, const char* text) {
    return {x, y, cx, cy, w32::DWORD(id), kVisible | w32::BS_GROUPBOX, "BUTTON", text};
}
// A drop-down list with a vertical scroll bar.
constexpr DIALOGITEM DropList(int x, int y, int cx, int cy, int id) {
    return {x,
            y,
            cx,
            cy,
            w32::DWORD(id),
            kVisible | w32::WS_TABSTOP | w32::WS_VSCROLL | w32::CBS_DROPDOWNLIST,
            "COMBOBOX",
            ""};
}

} // namespace rows
