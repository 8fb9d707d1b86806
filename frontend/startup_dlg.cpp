#include "frontend/startup_dlg.h"

#include "frontend/frontend_dialogs.h"

#include "data/fatal.h"
#include "data/startup_load.h"
#include "music/song_list.h"
#include "shell/process.h"
#include "ui/rects.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"
#include "w32/res.h"

#include <cstdint>
#include <memory>

using namespace w32;

namespace {

constexpr int kPictureWidth = 320;
constexpr int kIntroHeight = 200;
constexpr int kNoticeHeight = 50;
constexpr int kIntroTop = 10;
constexpr int kNoticeTop = 210;

// Taken of the dialog at the first message it ever receives, kept for the run.
std::unique_ptr<WINRECT> StartupRect;

// The paint begins before the pictures are checked: a missing picture ends
// the game through the fatal message, and a paint left pending would come
// back to this dialog while that message is up, again and again.
void PaintPictures(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    AssertDC(dc);
    HBITMAP intro = LoadBitmapA(hInst, "IntroScr");
    AssertBitmap(intro);
    HBITMAP notice = LoadBitmapA(hInst, "NoticeScr");
    AssertBitmap(notice);
    HDC mem = CreateCompatibleDC(dc);
    AssertDC(mem);
    const int x = StartupRect->CenterX(kPictureWidth);
    HGDIOBJ old = SelectObject(mem, intro);
    BitBlt(dc, x, kIntroTop, kPictureWidth, kIntroHeight, mem, 0, 0, SRCCOPY);
    SelectObject(mem, notice);
    BitBlt(dc, x, kNoticeTop, kPictureWidth, kNoticeHeight, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(intro);
    DeleteObject(notice);
    EndPaint(dialog, &ps);
}

} // namespace

INT_PTR StartupDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    if (!StartupRect) StartupRect = std::make_unique<WINRECT>(dialog);
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kStartupDialog, 0);
        SongList().Init(kSongNames, static_cast<int>(reinterpret_cast<std::intptr_t>(hWndMain)));
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(DialogBrush());
    case WM_PAINT:
        PaintPictures(dialog);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            PostMessageA(dialog, WM_COMMAND, IDOK, 0); // Esc loads the data like OK
            return 1;
        }
        if (LOWORD(wParam) == IDOK) {
            if (!LoadStartupData(dialog)) return 0;
            EndDialog(dialog, 1);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}
