// The chain of front-end screens: each command 111 to 115 runs one modal
// screen and posts the command of the next one to the main window.
#pragma once

#include "w32/controls.h"

// The screens of party creation (dialog 7) and of the genie's services
// (dialog 19). InstallGameSeams sets them through the two setters; while
// one is missing, the command that would run it is left to DefWindowProcA.
struct PARTYSCREENS {
    w32::DLGPROC partyType = nullptr;
    w32::DLGPROC genieServices = nullptr;
};
extern PARTYSCREENS PartyScreens;
// Party creation: ends with 209 once the party is complete; any other result
// goes back to the genie choice. Absent: 114 is left to DefWindowProcA.
void SetPartyTypeScreen(w32::DLGPROC proc);
// The genie's services (dialog 19). Absent: 114 ends after party creation
// and 115 (saved between battles) does nothing.
void SetGenieServicesScreen(w32::DLGPROC proc);

// Posts WM_COMMAND `id` to the main window.
void PostCommand(int id);
// Before the genie's services open from the front end: no unsaved changes,
// no hero changed in a shop, shop kind 4.
void SetGenieEntryFlags();
// Runs the screen of command `id` (111 to 115) and posts what follows. False
// when the command has no screen to run (left to DefWindowProcA).
bool RunScreenCommand(w32::HWND hwnd, int id);
