// Choosing a saved game's name: the Save and Open dialog loops around the
// platform's file dialogs. Both loops insist on the ".sav" extension, keep
// the previous name when the player cancels or picks a wrong one, and tell
// the player what happened. The dialogs never change the current directory.
#pragma once

#include "w32/controls.h"

constexpr int kFileNameBytes = 4096; // room for a full path; the dialog refuses longer ones
constexpr int kFileTitleBytes = 512;

// The state both loops share; the caller sets the texts before a loop.
struct FILEDIALOGSTATE {
    char szFile[kFileNameBytes] = {};   // the chosen name (a full path after a choice)
    char szBackup[kFileNameBytes] = {}; // the name before the loop
    char szFileTitle[kFileTitleBytes] = {};
    const char* pTitle = "";             // "Save Game" or "Load Game"
    const char* pDefaultExtension = "";  // "sav"
    const char* pRequiredExtension = ""; // ".sav"
    w32::OPENFILENAMEA ofn{};
};

extern FILEDIALOGSTATE FileDialog;
// "Orlemarch II Save Files (*.sav)" and "*.sav", double-zero terminated.
extern const char kSaveFileFilter[];

void SetFileDialogTexts(const char* title, const char* defaultExtension,
                        const char* requiredExtension);

// Fills the dialog structure: owner, filter, the name and title buffers, the
// game's directory to start in, the default extension.
void InitFileDialog(w32::HWND owner, const char* filter, const char* defaultExtension);
w32::BOOL ShowSaveDialog(w32::HWND owner, char* name, char* title, const char* dialogTitle);
w32::BOOL ShowOpenDialog(w32::HWND owner, char* name, char* title, const char* dialogTitle);
// Centres the file dialog 12 pixels below the middle of the screen.
w32::UINT_PTR FileDialogHook(w32::HWND hook, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);

// 1 when the name's extension is `extension` (".sav"), case ignored; a name
// without extension gives 0.
int CheckExtension(const char* name, const char* extension);
// Replaces the name in place by its file name and extension.
void StripDirectory(char* name);

// The Save loop: 1 when the game was saved under the chosen name.
int ChooseAndSaveGame(w32::HWND owner, const char* filter);
// The Open loop: 1 when the chosen saved game was loaded.
int ChooseAndLoadGame(w32::HWND owner, const char* filter);

// The saved-game writer and reader (1 on success) that the loops call, set by
// InstallSavedGames from InstallGameSeams. Absent: saving and loading fail
// with their messages.
using SAVEDGAMEFN = int (*)(const char* path);
void SetSavedGameFunctions(SAVEDGAMEFN save, SAVEDGAMEFN load);
// What shows the file dialogs: the platform's dialogs unless a test puts its
// own in place; null restores the platform's, so they are never absent.
using FILECHOOSER = w32::BOOL (*)(w32::OPENFILENAMEA* ofn);
void SetFileChoosers(FILECHOOSER open, FILECHOOSER save);
