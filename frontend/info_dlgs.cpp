/*
 * Runs three small dialogs: an information menu, the About box it opens, and the music switch it
 * opens. Each procedure first offers its message to CommonMessage, which paints the title and
 * supplies the background brush, and then handles its own opening and commands. The music dialog
 * reads the current setting when it opens and changes the song list only on OK.
 */
#include "frontend/info_dlgs.h"

#include "frontend/frontend_dialogs.h"

#include "music/song_list.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"
#include "w32/kernel.h"

using namespace w32;

namespace {

constexpr int kInformationTitle = 675; // "Information..."
constexpr int kAboutTitle = 676;       // "About..."
constexpr int kMusicTitle = 677;       // "Music..."

// The line under the icon in the About dialog.

// The music switch's state between its opening and its OK.
int bMusicWasOff = 0;

// Answers a whole WM_PAINT: BeginPaint and EndPaint validate the window, without which Windows
// would keep sending the message.
void PaintTitle(HWND dialog, int title) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawDialogTitle(dialog, dc, FontSmall, {title});
    EndPaint(dialog, &ps);
}

// What every one of the three answers besides its commands.
bool CommonMessage(HWND dialog, UINT msg, int title, INT_PTR& result) {
    // The return value says whether the message was handled and result carries the answer. They
    // are separate because 0 is a proper answer to WM_PAINT and could not also mean "not handled".
    switch (msg) {
    case WM_PAINT:
        PaintTitle(dialog, title);
        result = 0;
        return true;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        result = reinterpret_cast<INT_PTR>(DialogBrush());
        return true;
    default:
        return false;
    }
}

// Acts on the radio button that is checked when OK is pressed. Playback starts only if the music
// was off at opening, so OK with the music already on does not restart the song.
void ApplyMusicChoice(HWND dialog) {
    SONGLIST& songs = SongList();
    if (IsDlgButtonChecked(dialog, kMusicOnRadio) == BST_CHECKED) {
        songs.SetMusicOn();
        if (bMusicWasOff) {
            songs.Play();
            Sleep(1);
        }
    } else if (IsDlgButtonChecked(dialog, kMusicOffRadio) == BST_CHECKED) {
        // The switch goes off before Restart, because Restart relies on it to start nothing after
        // stopping the song.
        songs.SetMusicOff();
        songs.Restart(); // stops the song; with the music off nothing starts
        Sleep(1);
    }
}

} // namespace

INT_PTR InformationDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (CommonMessage(dialog, msg, kInformationTitle, result)) return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kInformationDialog, 0);
        DialogInitHook(dialog);
        return 1;
    }
    if (msg != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL:
        // The button's id is the result, so IDOK and IDCANCEL reach the caller unchanged.
        EndDialog(dialog, LOWORD(wParam));
        return 1;
    case kAboutButton:
        // The nested dialog is owned by this one, and the information dialog stays open after it
        // returns.
        RunTableDialog(dialog, kAboutDialog, AboutDlgProc);
        return 1;
    case kMusicButton:
        RunTableDialog(dialog, kMusicDialog, MusicDlgProc);
        return 1;
    default:
        return 0;
    }
}

INT_PTR AboutDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (CommonMessage(dialog, msg, kAboutTitle, result)) return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kAboutDialog, 0);
        DialogInitHook(dialog);
        return 1;
    }
    if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return 1;
    }
    return 0;
}

INT_PTR MusicDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (CommonMessage(dialog, msg, kMusicTitle, result)) return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kMusicDialog, 0);
        DialogInitHook(dialog);
        // Kept for ApplyMusicChoice, which needs the state from before the player touched the
        // radio buttons.
        bMusicWasOff = SongList().IsMusicOff();
        CheckRadioButton(dialog, kMusicOnRadio, kMusicOffRadio,
                         bMusicWasOff ? kMusicOffRadio : kMusicOnRadio);
        return 1;
    }
    if (msg != WM_COMMAND) return 0;
    const int id = LOWORD(wParam);
    switch (id) {
    // A click moves only the check mark. The music itself waits for OK, so Cancel has nothing to
    // undo.
    case kMusicOnRadio:
    case kMusicOffRadio:
        CheckRadioButton(dialog, kMusicOnRadio, kMusicOffRadio, id);
        return 1;
    case IDOK:
        ApplyMusicChoice(dialog);
        EndDialog(dialog, IDOK);
        return 1;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return 1;
    default:
        return 0;
    }
}
