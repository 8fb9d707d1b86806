// The table dialogs: the header catalogue, the template builder, running and
// centring, the control font, the title convention and the rectangle helpers.
#include "ui_test_util.h"

#include "ui/dialog_template.h"
#include "ui/message_box_layouts.h"
#include "ui/rects.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include <cstring>

using namespace w32;

namespace {

TEST(DialogCatalogue, EveryHeaderIsABorderedPopupOfAGameSize) {
    for (int i = 0; i < kDialogCount; ++i) {
        const DIALOGHEADER& h = DialogHeaders[i];
        // Dialog 60 is the only one with a title bar, and so the only one whose header carries a
        // caption text.
        const DWORD frame = i == 60 ? WS_CAPTION : WS_BORDER;
        EXPECT_EQ(h.style, WS_POPUP | frame) << i;
        // The command menu, a narrow column, is the one dialog under 85 units wide.
        EXPECT_TRUE(h.cx >= (i == 32 ? 55 : 85) && h.cx <= 308 && h.cy >= 40 && h.cy <= 265) << i;
        EXPECT_EQ(h.x != 0 || h.y != 0, i == 32) << "only the command menu is placed " << i;
        EXPECT_STREQ(h.caption, i == 60 ? "STATISTICS" : "") << i;
    }
    EXPECT_EQ(DialogHeaders[32].x, 16);
    EXPECT_EQ(DialogHeaders[32].y, 114);
}

TEST(DialogCatalogue, EveryGivenTableEndsWithTheWhiteRectangleThenTheTerminator) {
    InitDialogItemTables();
    for (int i = 0; i < kDialogCount; ++i) {
        const DIALOGITEM* rows = GetDialogItems(i);
        // An index without a table gives null and is passed over here; the last loop makes up for
        // this where a table is required.
        if (!rows) continue;
        // The count takes in the white rectangle but not the terminator, so rows[n - 1] is the end
        // row and rows[n] the terminator with id 0.
        const int n = CountDialogItems(rows);
        // An assertion, since with n at 0 the checks below would read rows[-1].
        ASSERT_GE(n, 1) << i;
        EXPECT_LE(n, kMaxDialogControls) << i;
        EXPECT_EQ(rows[n - 1].id, DWORD(kEndControlId)) << i;
        EXPECT_EQ(rows[n - 1].style, WS_VISIBLE | SS_WHITERECT) << i;
        EXPECT_EQ(rows[n].id, 0u) << i;
    }
    // The layouts 50 to 59 belong to the message boxes, which cannot run without rows, so a null
    // table is an error for them.
    for (int i = 50; i < 60; ++i)
        EXPECT_NE(GetDialogItems(i), nullptr) << i;
}

TEST(DialogTemplate, HoldsTheHeaderAndEveryRowInDialogUnits) {
    InitDialogItemTables();
    // The template is a block of memory that the caller gives back with FreeDialogTemplate; item
    // points into it and is dead after that.
    DLGTEMPLATE* t = BuildDialogTemplate(55);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->style, WS_POPUP | WS_BORDER);
    EXPECT_EQ(t->cdit, 5) << "title, Yes, No, text, 845";
    EXPECT_EQ(t->cx, 152);
    EXPECT_EQ(t->cy, 75);
    // After the header: three empty strings, then the first item on a DWORD.
    auto* bytes = reinterpret_cast<const BYTE*>(t);
    // The header takes 18 bytes and each empty string one 2-byte zero: 18 + 3 * 2 = 24, already a
    // multiple of four, so no padding precedes the item.
    auto* item = reinterpret_cast<const DLGITEMTEMPLATE*>(bytes + 24);
    EXPECT_EQ(item->id, kTitleControlId);
    EXPECT_EQ(item->style, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME);
    EXPECT_EQ(item->x, 7);
    EXPECT_EQ(item->cy, 14);
    FreeDialogTemplate(t);
    // An index that yields no template gives null, negative ones included, so the result has to be
    // tested before use.
    EXPECT_EQ(BuildDialogTemplate(62), nullptr);
    EXPECT_EQ(BuildDialogTemplate(-1), nullptr);
}

TEST(TextSlots, ReloadingASlotChangesOnlyThatSlotsText) {
    // The second argument names one of three slots, 0 to 2. The pointer returned leads to the
    // slot's text, not to a copy made for the caller.
    const char* title = LoadResString(686, 0);
    const char* caption = LoadResString(500, 1);
    EXPECT_STREQ(title, "Stats...");
    EXPECT_STREQ(caption, "Orlemarch II");
    // The pointer in title stays good but now shows the new text. Whoever needs two texts at once
    // must load them into different slots or copy the first.
    LoadResString(687, 0);
    EXPECT_STREQ(title, "Party Member...") << "a slot-0 text held earlier changes";
    EXPECT_STREQ(caption, "Orlemarch II");
    EXPECT_STREQ(LoadResString(501, 2), "") << "an absent id gives the empty text";
    EXPECT_STREQ(LoadResString(500, 3), "") << "no fourth slot";
}

// With edges 10, 20, 30, 40 the points inside run from 10 to 29 across and from 20 to 39 down, so
// rectangles that share an edge never both claim a point.
TEST(ShortRect, LeftAndTopAreInsideRightAndBottomOutside) {
    SHORTRECT r;
    EXPECT_EQ(SetShortRect(&r, 10, 20, 30, 40), 1);
    struct Case {
        int x, y, in;
    } cases[] = {{10, 20, 1}, {29, 39, 1}, {30, 20, 0}, {10, 40, 0},
                 {9, 25, 0},  {15, 19, 0}, {-5, 25, 0}, {20, -30, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PtInShortRect(&r, MAKELONG(WORD(c.x), WORD(c.y))), c.in) << c.x << "," << c.y;
    // The point travels as two 16-bit halves, where -15 becomes 0xFFF1. Read back unsigned it
    // would be 65521 and miss the rectangle from -20 to -10.
    SetShortRect(&r, -20, -20, -10, -10);
    EXPECT_EQ(PtInShortRect(&r, MAKELONG(WORD(-15), WORD(-12))), 1) << "signed halves";
}

TEST(DialogUnitsRect, ConvertsWithTheBaseUnits) {
    DIALOGUNITS u;
    RECT r{};
    // The arguments are a corner and a size, while the result holds edges. At two pixels per unit
    // both ways, right is 2 * (10 + 30) = 80 and bottom 2 * (20 + 40) = 120.
    u.MakeRect(10, 20, 30, 40, &r);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 80);
    EXPECT_EQ(r.bottom, 120);
}

// Steps are queued first and the dialog is run last, since RunDialogFrom returns only after a step
// has ended it.
class TableDialogRun : public uitest::DialogTest {};

// A 100x50 dialog with a title placeholder, a button and the end row.
const DIALOGITEM kTestRows[] = {
    {10, 5, 80, 13, kTitleControlId, WS_VISIBLE | SS_BLACKFRAME, "STATIC", ""},
    {30, 30, 40, 14, IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "&OK"},
    kEndControlRow,
    kTerminatorRow,
};
const DIALOGHEADER kTestHeader{WS_POPUP | WS_BORDER, 0, 0, 0, 100, 50, "", "", "", 0, ""};

// Shared between a test and ProbeProc: the test sets index and dy before the run, and the
// procedure counts its paints. Each run assigns a fresh state, so no count carries over.
struct ProbeState {
    int index = -1;
    int dy = 0;
    int paints = 0;
} probe;

INT_PTR ProbeProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dlg, probe.index, probe.dy);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint also validates the window. Without it WM_PAINT would keep coming, and the
        // queue would not go idle for the next step.
        HDC dc = BeginPaint(dlg, &ps);
        DrawDialogTitle(dlg, dc, FontSmall, {686});
        ++probe.paints;
        EndPaint(dlg, &ps);
        return TRUE;
    }
    case WM_COMMAND:
        // Any command ends the dialog with its own id. Enter sends the default button's IDOK, and
        // the dialog manager sends IDCANCEL for Escape although no such button exists.
        EndDialog(dlg, LOWORD(wp));
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // For the colour messages a dialog procedure returns the brush itself as its result, not
        // TRUE with a separate message result.
        return reinterpret_cast<INT_PTR>(DialogBrush());
    default:
        return FALSE;
    }
}

TEST_F(TableDialogRun, HundredByFiftyUnitsIsTwoHundredByHundredPixelsCentred) {
    struct Case {
        int dy;
    } cases[] = {{0}, {12}, {-40}};
    for (const Case& c : cases) {
        probe = ProbeState{-1, c.dy, 0};
        Step([c] {
            RECT client{}, window{};
            GetClientRect(Top(), &client);
            GetWindowRect(Top(), &window);
            EXPECT_EQ(client.right, 200);
            EXPECT_EQ(client.bottom, 100);
            const int w = window.right - window.left, h = window.bottom - window.top;
            EXPECT_EQ(w, 202) << "one border pixel on each side";
            // (800 - 202) / 2 = 299. Vertically (600 - 102) / 2 = 249, to which dy is added: 12
            // gives 261 and -40 gives 209, so a positive dy moves the dialog down.
            EXPECT_EQ(window.left, (800 - w) / 2);
            EXPECT_EQ(window.top, (600 - h) / 2 + c.dy);
        });
        Key(VK_RETURN, 13);
        EXPECT_EQ(RunDialogFrom(nullptr, kTestHeader, kTestRows, ProbeProc), IDOK);
    }
}

TEST_F(TableDialogRun, CenteringSendsTheControlFontOnlyWithAnIndex) {
    constexpr int kSpareIndex = 49;
    // Lends the test rows to index 49, so that CenterDialog can be given an index whose table
    // matches the dialog on screen.
    SetDialogItems(kSpareIndex, kTestRows);
    struct Case {
        int index;
        bool controlFont;
    } cases[] = {{-1, false}, {kSpareIndex, true}};
    for (const Case& c : cases) {
        probe = ProbeState{c.index, 0, 0};
        Step([c] {
            auto font = reinterpret_cast<HFONT>(SendDlgItemMessageA(Top(), IDOK, WM_GETFONT, 0, 0));
            if (c.controlFont)
                EXPECT_EQ(font, UiFonts.GetControlFont());
            else
                EXPECT_EQ(font, nullptr) << "WM_GETFONT answers NULL for the system font";
        });
        Key(VK_ESCAPE, 27);
        EXPECT_EQ(RunDialogFrom(nullptr, kTestHeader, kTestRows, ProbeProc), IDCANCEL);
    }
    // The tables outlive the test, so the index is emptied again.
    SetDialogItems(kSpareIndex, nullptr);
}

TEST_F(TableDialogRun, TitlePlaceholderIsHiddenAndTheTitlePaintedOverIt) {
    probe = ProbeState{-1, 0, 0};
    Step([] {
        HWND dlg = Top();
        EXPECT_GE(probe.paints, 1);
        // DrawDialogTitle takes the place of the title from this control and hides it, as its
        // black frame would otherwise show around the text.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, kTitleControlId)));
        // Client (20, 10) is the placeholder's corner; "Stats..." is 89 wide
        // in a 160-pixel box, so its S starts 35 pixels in.
        RECT w{};
        GetWindowRect(dlg, &w);
        // The 1 is the window's border; 20 and 10 are the placeholder's corner (10, 5) in units,
        // doubled.
        const int left = w.left + 1 + 20, top = w.top + 1 + 10;
        const plat::Surface& screen = plat::ComposeScreen();
        int dark = 0;
        for (int y = top; y < top + 14; ++y)
            for (int x = left + 35; x < left + 35 + 89; ++x)
                if ((screen.Row(y)[x] & 0xFF) < 0x80) ++dark;
        EXPECT_GT(dark, 100) << "the title's dark lettering";
        // This column lies just left of the centred text. The top edge of the frame would cross it
        // in the first row scanned.
        for (int y = top; y < top + 14; ++y)
            EXPECT_EQ(screen.Row(y)[left + 34], 0xFFFFFFu) << "no frame left at " << y;
    });
    Shot("table_dialog_title");
    Key(VK_RETURN, 13);
    EXPECT_EQ(RunDialogFrom(nullptr, kTestHeader, kTestRows, ProbeProc), IDOK);
}

TEST_F(TableDialogRun, ControlRectangleFlagsMoveTheDialogsCorner) {
    probe = ProbeState{-1, 0, 0};
    Step([] {
        // The corner is measured from the window's outer edge, so without flags the border adds 1.
        // Each flag takes its own part off, and they add up: 1 for the border, 20 for the caption
        // in y only, and 4 for each frame flag.
        struct Case {
            int flags;
            int dx, dy;
        } cases[] = {{0, 1, 1},
                     {kRectBorder, 0, 0},
                     {kRectCaption, 1, 1 - 20},
                     {kRectFrame, 1 - 4, 1 - 4},
                     {kRectFrame | kRectFrame2, 1 - 8, 1 - 8},
                     {kRectCaption | kRectBorder, 0, -20}};
        for (const Case& c : cases) {
            std::int16_t r[4];
            GetControlRect(Top(), IDOK, r, c.flags, 0);
            // The button's 30, 30, 40, 14 units are 60, 60, 80, 28 pixels. The last two values are
            // a width and a height, which the flags leave alone.
            EXPECT_EQ(r[0], 60 + c.dx) << c.flags;
            EXPECT_EQ(r[1], 60 + c.dy) << c.flags;
            EXPECT_EQ(r[2], 80);
            EXPECT_EQ(r[3], 28);
        }
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(Top(), IDOK)));
    });
    Key(VK_RETURN, 13);
    EXPECT_EQ(RunDialogFrom(nullptr, kTestHeader, kTestRows, ProbeProc), IDOK);
}

TEST_F(TableDialogRun, WindowCentreOfAWiderPictureIsNegative) {
    // A popup without a border, so the width is exactly the 100 asked for.
    HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr, nullptr,
                             nullptr);
    WINRECT r(w);
    EXPECT_EQ(r.CenterX(60), 20);
    EXPECT_EQ(r.CenterX(150), -25);
    // (100 - 101) / 2 is -1 / 2, which integer division makes 0; a right shift would give -1.
    EXPECT_EQ(r.CenterX(101), 0) << "rounded toward zero";
    // The member keeps the latest result, here that of CenterX(101) and not the -25 before it.
    EXPECT_EQ(r.nCenterX, 0);
    DestroyWindow(w);
}

} // namespace
