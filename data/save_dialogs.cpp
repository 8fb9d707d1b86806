/*
 * Runs the Save and Open loops over one shared state, FileDialog. A loop reduces the current name
 * to its bare file name, backs it up, fills the dialog structure and calls the chooser, until the
 * name has the required extension or the player cancels. The accepted path then goes to the
 * saved-game writer or reader. The choosers and the writer and reader are held as pointers, so
 * each can be replaced without touching the loops.
 */
#include "data/save_dialogs.h"

#include "data/file_messages.h"
#include "data/game_paths.h"
#include "shell/hook_registry.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32/kernel.h"

#include <cstring>
#include <string>

using namespace w32;

FILEDIALOGSTATE FileDialog;
const char kSaveFileFilter[] = "Orlemarch II Save Files (*.sav)\0*.sav\0";

namespace {

// Only saving asks before it overwrites, and only opening demands that the file exists.
// OFN_ENABLEHOOK is needed in both sets, or the dialog ignores lpfnHook and is not centred.
constexpr DWORD kSaveFlags =
    OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
constexpr DWORD kOpenFlags =
    OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ENABLEHOOK | OFN_HIDEREADONLY;

FILECHOOSER openChooser = GetOpenFileNameA;
FILECHOOSER saveChooser = GetSaveFileNameA;
SAVEDGAMEFN saveGame = nullptr;
SAVEDGAMEFN loadGame = nullptr;
// Initialising this constant is what performs the registrations; && stops at the first one that
// returns false and leaves the later ones undone.
const bool kRegistered =
    RegisterHook("SaveGame", &saveGame) && RegisterHook("LoadGame", &loadGame) &&
    RegisterHook("OpenFileChooser", &openChooser) && RegisterHook("SaveFileChooser", &saveChooser);

const char* const kFileErrorTitle = "File Error";

// Copies at most kFileNameBytes - 1 = 4095 characters and then the terminator, so the target must
// have room for kFileNameBytes. Longer text is cut.
void CopyName(char* to, const char* from) {
    const std::size_t n = strnlen(from, kFileNameBytes - 1);
    std::memmove(to, from, n);
    to[n] = '\0';
}

void RestoreName() {
    CopyName(FileDialog.szFile, FileDialog.szBackup);
}

// Sets only what differs between the two dialogs. The filter, buffer sizes, start directory and
// default extension stay as InitFileDialog left them, so that call must come first, and name and
// title must be as large as the sizes it stored.
void Prepare(HWND owner, char* name, char* title, const char* dialogTitle, DWORD flags) {
    OPENFILENAMEA& o = FileDialog.ofn;
    o.hwndOwner = owner;
    o.lpstrFile = name;
    o.lpstrFileTitle = title;
    o.lpstrTitle = dialogTitle;
    o.Flags = flags;
    o.lpfnHook = FileDialogHook;
}

// Runs the dialog until the player cancels or picks a name with the required
// extension; false on Cancel (the old name is back).
bool ChooseName(HWND owner, const char* filter, bool saving, const char* wrongExtension) {
    StripDirectory(FileDialog.szFile);
    // Taken after the directory is stripped, so cancelling brings back "one.sav" and not
    // "C:\games\one.sav".
    CopyName(FileDialog.szBackup, FileDialog.szFile);
    for (;;) {
        // Each pass starts from a fresh structure, because the platform's dialog writes results
        // such as flags and offsets back into it.
        InitFileDialog(owner, filter, FileDialog.pDefaultExtension);
        const BOOL chosen = saving ? ShowSaveDialog(owner, FileDialog.szFile,
                                                    FileDialog.szFileTitle, FileDialog.pTitle)
                                   : ShowOpenDialog(owner, FileDialog.szFile,
                                                    FileDialog.szFileTitle, FileDialog.pTitle);
        if (!chosen) {
            RestoreName();
            return false;
        }
        if (CheckExtension(FileDialog.szFile, FileDialog.pRequiredExtension)) return true;
        ShowFileMessage(owner, wrongExtension, kFileErrorTitle);
        // The refused name is dropped as well, so the dialog opens again with the name from before
        // the loop.
        RestoreName();
    }
}

} // namespace

void SetFileDialogTexts(const char* title, const char* defaultExtension,
                        const char* requiredExtension) {
    // Stores the pointers and not copies of the texts, so the strings must stay alive as long as
    // the loops may use them. Null becomes an empty text.
    FileDialog.pTitle = title ? title : "";
    FileDialog.pDefaultExtension = defaultExtension ? defaultExtension : "";
    FileDialog.pRequiredExtension = requiredExtension ? requiredExtension : "";
}

void InitFileDialog(HWND owner, const char* filter, const char* defaultExtension) {
    OPENFILENAMEA& o = FileDialog.ofn;
    o = OPENFILENAMEA{};
    o.lStructSize = 76;
    o.hwndOwner = owner;
    o.lpstrFilter = filter;
    o.lpstrFile = FileDialog.szFile;
    o.nMaxFile = kFileNameBytes;
    o.lpstrFileTitle = FileDialog.szFileTitle;
    o.nMaxFileTitle = kFileTitleBytes;
    o.lpstrInitialDir = GameDirectory().c_str();
    o.lpstrDefExt = defaultExtension;
}

BOOL ShowSaveDialog(HWND owner, char* name, char* title, const char* dialogTitle) {
    Prepare(owner, name, title, dialogTitle, kSaveFlags);
    return saveChooser(&FileDialog.ofn);
}

BOOL ShowOpenDialog(HWND owner, char* name, char* title, const char* dialogTitle) {
    Prepare(owner, name, title, dialogTitle, kOpenFlags);
    return openChooser(&FileDialog.ofn);
}

UINT_PTR FileDialogHook(HWND hook, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return 0;
    // An Explorer-style dialog hands its hook a child window, so the window to centre is the
    // parent.
    CenterDialog(GetParent(hook), -1, 12);
    return 1;
}

int CheckExtension(const char* name, const char* extension) {
    if (name == nullptr || extension == nullptr) return 0;
    char ext[_MAX_EXT] = {};
    _splitpath(name, nullptr, nullptr, nullptr, ext);
    // _splitpath leaves the dot in ext, so the extension must be passed with its dot: "one.SAV"
    // matches ".sav" but would not match "sav".
    return ext[0] != '\0' && _stricmp(ext, extension) == 0 ? 1 : 0;
}

void StripDirectory(char* name) {
    if (name == nullptr) return;
    char file[_MAX_FNAME] = {}, ext[_MAX_EXT] = {};
    _splitpath(name, nullptr, nullptr, file, ext);
    // The file name and extension are the tail of the name they replace, so the result is no
    // longer than the old text and fits in its place.
    std::string bare = std::string(file) + ext;
    std::memcpy(name, bare.c_str(), bare.size() + 1);
}

int ChooseAndSaveGame(HWND owner, const char* filter) {
    if (!ChooseName(owner, filter, true, "File names must have the extension .sav.")) return 0;
    // A missing writer is treated like one that returns 0. The chosen name stays in szFile after a
    // failure, so the next attempt offers it again.
    if (saveGame == nullptr || !saveGame(FileDialog.szFile)) {
        ShowFileMessage(owner, "Error occurred, your game was not saved.", kFileErrorTitle);
        return 0;
    }
    ShowFileMessage(owner, "Your game has been saved.", "File Saved");
    return 1;
}

int ChooseAndLoadGame(HWND owner, const char* filter) {
    if (!ChooseName(owner, filter, false,
                    "You can only open file names that have the extension .sav."))
        return 0;
    if (loadGame == nullptr || !loadGame(FileDialog.szFile)) {
        const std::string text = LoadResString(kSavedGameDamaged, 0);
        ShowFileMessage(owner, text.c_str(), kFileErrorTitle);
        // Unlike a failed save, a failed load forgets the name, so the next loop does not offer
        // the damaged file again.
        FileDialog.szFile[0] = '\0';
        FileDialog.szFileTitle[0] = '\0';
        return 0;
    }
    return 1;
}

void SetSavedGameFunctions(SAVEDGAMEFN save, SAVEDGAMEFN load) {
    saveGame = save;
    loadGame = load;
}

void SetFileChoosers(FILECHOOSER open, FILECHOOSER save) {
    openChooser = open ? open : GetOpenFileNameA;
    saveChooser = save ? save : GetSaveFileNameA;
}
