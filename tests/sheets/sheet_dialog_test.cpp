// A hero's figure and bars in a real table dialog, as a player meets them:
// drawn at hidden placeholder controls when the dialog paints. The screen is
// saved as BUILD/tests/shots/sheets_dialog.png.
#include "ui/ui_test_util.h"

#include "sheets/figure_drawing.h"
#include "sheets/gauge.h"

#include "ui/table_dialog.h"

#include "figure_model.h"

namespace {

using namespace sheetstest;
using namespace w32;

constexpr int kHpBarId = 2002, kMpBarId = 2003;

// Positions and sizes are in dialog units, which come out as two pixels each here: the figure's
// 12, 24 and 16 x 16 become 24, 48 and 32 x 32 pixels. The pixel checks in the test depend on
// these numbers.
const DIALOGITEM kRows[] = {
    {10, 5, 120, 13, kTitleControlId, WS_VISIBLE | SS_BLACKFRAME, "STATIC", ""},
    {12, 24, 16, 16, kFigureControlId, WS_VISIBLE | SS_BLACKFRAME, "STATIC", ""},
    {36, 24, 90, 8, kHpBarId, WS_VISIBLE | SS_BLACKFRAME, "STATIC", ""},
    {36, 34, 90, 8, kMpBarId, WS_VISIBLE | SS_BLACKFRAME, "STATIC", ""},
    {50, 50, 40, 14, IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "&OK"},
    kEndControlRow,
    kTerminatorRow,
};
const DIALOGHEADER kHeader{WS_POPUP | WS_BORDER, 0, 0, 0, 140, 70, "", "", "", 0, ""};

// The dialog procedure reads the hero from here when it paints, so it must be set before the
// dialog runs.
HERO shownHero;

void DrawBar(HWND dlg, HDC dc, int id, std::int32_t fill, std::int32_t current,
             std::int32_t maximum) {
    std::int16_t r[4];
    GetControlRect(dlg, id, r, kRectBorder, 1);
    // The control's rectangle is left, top, width and height, while the gauge takes two packed
    // corners, so the size is added to the origin for the second one.
    GAUGE bar(PackShorts(r[0], r[1]), PackShorts(r[0] + r[2], r[1] + r[3]), fill);
    bar.Draw(dc, current, maximum);
}

INT_PTR SheetProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dlg, -1, 0);
        return TRUE;
    case WM_PAINT: {
        // BeginPaint and EndPaint must stay paired: BeginPaint clears the update region, and
        // without that WM_PAINT would keep coming.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dlg, &ps);
        DrawDialogTitle(dlg, dc, FontSmall, {686});
        DrawFigureAtControl(shownHero, dlg, dc, kFigureControlId, kRectBorder);
        HGDIOBJ old = SelectObject(dc, UiFonts.GetControlFont());
        DrawBar(dlg, dc, kHpBarId, GAUGE_RED, 25, 120);
        DrawBar(dlg, dc, kMpBarId, GAUGE_BLUE, 31, 36);
        // The earlier font goes back in before EndPaint gives up the context.
        SelectObject(dc, old);
        EndPaint(dlg, &ps);
        return TRUE;
    }
    case WM_COMMAND:
        // The pressed control's id becomes the dialog's result, which is how the test gets IDOK.
        EndDialog(dlg, LOWORD(wp));
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // For the colour messages the return value is the background brush itself, not a handled
        // flag.
        return reinterpret_cast<INT_PTR>(DialogBrush());
    }
    return FALSE;
}

class SheetDialog : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        LoadGameSheets();
        for (const PictureOf& p : kTestPictures)
            items[p.id].picture = p.picture;
        BindItemTable(items.data());
    }
    void TearDown() override {
        // The bound table points into this fixture's own array, so it is unbound before the
        // fixture goes away.
        BindItemTable(nullptr);
        DialogTest::TearDown();
    }
    std::array<ITEM, kItemCount> items{};
};

TEST_F(SheetDialog, FigureAndBarsAtTheirPlaceholders) {
    shownHero = Dressed(21, 32, {STEEL_HELM, PLATE, SWORD, KITE_SHIELD});
    // The check, the shot and the key press are set up first, because RunDialogFrom returns only
    // when the dialog has closed. Return presses the default OK button and so ends it.
    Step([] {
        HWND dlg = Top();
        for (int id : {kFigureControlId, kHpBarId, kMpBarId})
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, id))) << id;
        RECT w;
        GetWindowRect(dlg, &w);
        plat::Surface screen = plat::ComposeScreen();
        plat::Surface model(32, 32, 0xFFFFFF);
        ASSERT_TRUE(ModelFigure(model, 0, 0, EquippedFigure(shownHero)));
        // The border pixel, then the control at 24, 48 of the client.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(screen.Row(w.top + 1 + 48 + y)[w.left + 1 + 24 + x], model.Row(y)[x])
                    << x << ", " << y;
        // The bars' frames: the HP bar's top-left corner is black.
        EXPECT_EQ(screen.Row(w.top + 1 + 48)[w.left + 1 + 72], 0u);
    });
    Shot("sheets_dialog");
    Key(VK_RETURN, 13);
    EXPECT_EQ(RunDialogFrom(nullptr, kHeader, kRows, SheetProc), IDOK);
}

} // namespace
