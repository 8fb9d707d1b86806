// Every control kind in one dialog, drawn as the game's dialogs are (white
// background, the bold control font), saved as PNG screenshots for a person to
// look at, and checked at a few pixels.
#include "controls_test_util.h"

#include "gdi/picture.h"
#include "w32/gdi.h"

#include <filesystem>

using namespace w32;
using namespace controls_test;

namespace {

constexpr DWORD kShown = WS_VISIBLE;

// Builds the template with one or more controls of each kind. GalleryProc and the test find them
// by these ids, so a changed id must be changed there too. The buttons 1 and 2 have to keep the
// values of IDOK and IDCANCEL, and the text of the SS_ICON item is the name of the icon to load.
TemplateWriter Gallery() {
    TemplateWriter t(WS_POPUP | WS_BORDER, 0, 0, 300, 200);
    t.Item("STATIC", "Edit Member...", 2100, kShown | SS_CENTER, 10, 6, 280, 10)
        .Item("STATIC", "", 9999, kShown | SS_BLACKFRAME, 10, 18, 280, 1)
        .Item("STATIC", "&Name:", 3001, kShown | SS_RIGHT, 10, 26, 40, 8)
        .Item("COMBOBOX", "Thorvald", 602, kShown | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL, 54, 24,
              90, 56)
        .Item("STATIC", "Weapon:", 3002, kShown | SS_RIGHT, 10, 44, 40, 8)
        .Item("COMBOBOX", "", 202, kShown | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 54, 42, 90,
              56)
        .Item("BUTTON", "&Male", 1500, kShown | BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 162, 32, 50,
              10)
        .Item("BUTTON", "&Female", 1501, kShown | BS_RADIOBUTTON, 162, 46, 50, 10)
        .Item("BUTTON", "Gender", 2500, kShown | BS_GROUPBOX, 154, 20, 66, 42)
        .Item("STATIC", "Strength", 3003, kShown | SS_LEFT, 10, 66, 40, 8)
        .Item("SCROLLBAR", "", 620, kShown | SBS_HORZ, 54, 66, 68, 8)
        .Item("STATIC", "57", 3004, kShown | SS_RIGHT, 124, 66, 16, 8)
        .Item("STATIC",
              "A long text wraps between words inside its control, and a\nnew line starts "
              "where the text says so.",
              3000, kShown | SS_LEFT, 10, 82, 130, 32)
        .Item("STATIC", "Centred text", 3005, kShown | SS_CENTER, 10, 118, 130, 8)
        .Item("STATIC", "", 2016, kShown | SS_BLACKRECT, 230, 24, 24, 24)
        .Item("STATIC", "TestIcon", 2000, kShown | SS_ICON, 262, 24, 16, 16)
        .Item("SCROLLBAR", "", 621, kShown | SBS_VERT | WS_TABSTOP, 282, 24, 8, 60)
        .Item("LISTBOX", "", 1120, kShown | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 154, 68, 120, 48)
        .Item("EDIT", "save1.sav", 1152, kShown | WS_TABSTOP, 10, 130, 130, 12)
        .Item("button", "", 2001, kShown | BS_OWNERDRAW, 154, 124, 16, 16)
        .Item("BUTTON", "&Details", 226, kShown | WS_TABSTOP, 176, 124, 50, 14)
        .Item("BUTTON", "&Off", 227, kShown | WS_TABSTOP | WS_DISABLED, 232, 124, 50, 14)
        .Item("BUTTON", "&OK", 1, kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, 176, 176, 50, 16)
        .Item("BUTTON", "&Cancel", 2, kShown | WS_TABSTOP, 232, 176, 50, 16)
        .Item("STATIC", "", 845, kShown | SS_WHITERECT, 0, 0, 1, 1);
    return t;
}

// Fills and styles the controls once in WM_INITDIALOG, then answers the colour, owner-draw and
// command messages for as long as the dialog runs.
INT_PTR GalleryProc(HWND d, UINT msg, WPARAM wp, LPARAM lp) {
    // Created on the first call and kept from then on. WM_SETFONT hands over only the handle, so
    // the font must outlive the controls. The negative height asks for 12-pixel characters rather
    // than 12-pixel line cells.
    static HFONT font = CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial Bold");
    switch (msg) {
    case WM_INITDIALOG: {
        RECT r;
        GetWindowRect(d, &r);
        // Moves the dialog to the middle of an 800 by 600 screen without changing its size. At 602
        // by 402 pixels, border included, it lands at 99, 99.
        MoveWindow(d, (800 - (r.right - r.left)) / 2, (600 - (r.bottom - r.top)) / 2,
                   r.right - r.left, r.bottom - r.top, FALSE);
        for (HWND c :
             {GetDlgItem(d, 2100), GetDlgItem(d, 3000), GetDlgItem(d, 3001), GetDlgItem(d, 3002),
              GetDlgItem(d, 3003), GetDlgItem(d, 3004), GetDlgItem(d, 3005), GetDlgItem(d, 602),
              GetDlgItem(d, 202), GetDlgItem(d, 1500), GetDlgItem(d, 1501), GetDlgItem(d, 2500),
              GetDlgItem(d, 1120), GetDlgItem(d, 1152), GetDlgItem(d, 226), GetDlgItem(d, 227),
              GetDlgItem(d, 1), GetDlgItem(d, 2)})
            SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
        for (const char* s : {"Short Sword", "Long Sword", "Mace", "War Hammer", "Battle Axe",
                              "Dagger", "Spear", "Quarterstaff"})
            SendDlgItemMessageA(d, 202, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        // The list has no sort style, so entries keep the order in which they were added and index
        // 1 is "Long Sword". The same holds for the list box below, where index 2 is "brakus.sav".
        SendDlgItemMessageA(d, 202, CB_SETCURSEL, 1, 0);
        for (const char* s :
             {"[..]", "[quests]", "brakus.sav", "camp.sav", "dungeon.sav", "last.sav"})
            SendDlgItemMessageA(d, 1120, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendDlgItemMessageA(d, 1120, LB_SETCURSEL, 2, 0);
        // These radio buttons are not automatic, so the choice is set by code: within 1500 to 1501
        // this checks 1501 and clears the other.
        CheckRadioButton(d, 1500, 1501, 1501);
        HWND bar = GetDlgItem(d, 620);
        // The range has to come before the position, because SetScrollPos limits its value to the
        // current range. The 57 agrees with the number shown in static 3004.
        SetScrollRange(bar, SB_CTL, 1, 100, FALSE);
        SetScrollPos(bar, SB_CTL, 57, FALSE);
        SetScrollRange(GetDlgItem(d, 621), SB_CTL, 0, 10, FALSE);
        // Nonzero leaves the first focus to the dialog manager.
        return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // A stock brush belongs to the system, so it can be returned on every message without
        // being created or deleted. Push buttons do not ask with these messages and so keep their
        // own face colour.
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_DRAWITEM: {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        // Only button 2001 has BS_OWNERDRAW, so the whole item is filled with one flat colour that
        // the test can recognise. The brush is made for this one fill and deleted straight after
        // it.
        HBRUSH b = CreateSolidBrush(RGB(40, 90, 160));
        FillRect(dis->hDC, &dis->rcItem, b);
        DeleteObject(b);
        return 1;
    }
    case WM_COMMAND:
        // Selection and focus changes in the lists and the field arrive here as commands too, so
        // only the ids of OK and Cancel end the dialog.
        if (LOWORD(wp) == IDCANCEL || LOWORD(wp) == IDOK) EndDialog(d, LOWORD(wp));
        return 1;
    default:
        return 0;
    }
}

std::string ShotPath(const char* name) {
    // The folder is created relative to the working directory; if it already exists the call does
    // nothing.
    std::filesystem::create_directories("shots");
    return std::string("shots/") + name;
}

class Gallery_ : public DialogTest {};

TEST_F(Gallery_, EveryControlKindIsDrawnAndSaved) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    TemplateWriter t = Gallery();
    COLORREF background = 0, okFace = 0, okOutline = 0, blackRect = 0, owner = 0, icon = 0;
    // Everything is sampled while the dialog is up, since its windows are gone after Run. A failed
    // ASSERT leaves only this callback, so the rest of the script still plays and the dialog still
    // ends.
    Step([&] {
        const auto& s = plat::ComposeScreen();
        ASSERT_TRUE(plat::WritePng(ShotPath("controls_gallery.png"), s));
        RECT dlg, ok, rect, od, ic;
        GetWindowRect(GetDlgItem(Top(), 2000), &ic);
        GetWindowRect(Top(), &dlg);
        GetWindowRect(GetDlgItem(Top(), 1), &ok);
        GetWindowRect(GetDlgItem(Top(), 2016), &rect);
        GetWindowRect(GetDlgItem(Top(), 2001), &od);
        // Takes screen coordinates, the same that GetWindowRect yields, so no conversion is
        // needed. Row comes first, then column.
        auto at = [&](int x, int y) { return plat::ColorFromPixel(s.Row(y)[x]); };
        // This point lies near the bottom and left of the OK button, where no control covers the
        // white background.
        background = at(dlg.left + 300, dlg.top + 380);
        // The outline is read on the button's left edge at half height. The face is read a few
        // pixels in from the corner, past the outline and clear of the centred label.
        okOutline = at(ok.left, (ok.top + ok.bottom) / 2);
        okFace = at(ok.left + 6, ok.top + 4);
        blackRect = at(rect.left + 10, rect.top + 10);
        owner = at(od.left + 5, od.top + 5);
        // The icon is read at its very first pixel, so it has to be drawn from the control's top
        // left corner.
        icon = at(ic.left, ic.top);
    });
    ClickControl(202); // the weapon list drops over the controls below it
    Step([&] {
        ASSERT_TRUE(
            plat::WritePng(ShotPath("controls_gallery_dropped.png"), plat::ComposeScreen()));
    });
    // Two presses are needed: while the list is down, Escape is used up by closing it, and only
    // the next one reaches the dialog as IDCANCEL.
    Key(VK_ESCAPE); // closes the list
    Key(VK_ESCAPE); // ends the dialog
    EXPECT_EQ(Run(t, main, GalleryProc), IDCANCEL);
    EXPECT_EQ(background, RGB(255, 255, 255));
    EXPECT_EQ(okOutline, RGB(44, 34, 24)) << "the default button's dark outline";
    EXPECT_NE(okFace, RGB(255, 255, 255)) << "push buttons keep their own face";
    EXPECT_EQ(blackRect, RGB(0, 0, 0));
    EXPECT_EQ(owner, RGB(40, 90, 160));
    EXPECT_EQ(icon, RGB(255, 0, 0)) << "the icon its text names";
}

} // namespace
