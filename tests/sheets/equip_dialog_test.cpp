// An equip item dialog as a player meets it, on the headless backend: the
// weapon list with the worn weapon selected, the requirements of the line,
// and the refusal of a two-handed weapon while a shield is worn. The screens
// are saved as BUILD/tests/shots/sheets_equip_list.png and
// sheets_equip_refusal.png.
#include "ui/ui_test_util.h"

#include "sheets/equip_fillers.h"
#include "sheets/equip_rules.h"
#include "sheets/item_lists.h"

#include "data/game_flags.h"
#include "data/game_records.h"

#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"

#include "item_list_fixture.h"
#include "sheets_fixture.h"

namespace {

using namespace w32;

// Runs a small equip dialog through a scripted session: look at the weapon list, pick the
// greataxe, press Equip, read the refusal and close both windows. The dialog procedure keeps the
// chosen line and hands it to the requirement, rule and equip functions. The steps, shots and keys
// are set up first and take effect once the dialog runs, which is the last statement of the test.
constexpr int kEquipButton = 101;

const DIALOGITEM kRows[] = {
    {10, 5, 180, 13, kTitleControlId, WS_VISIBLE | SS_BLACKFRAME, "STATIC", ""},
    {12, 24, 16, 16, kEquipFigureId, WS_VISIBLE | SS_BLACKFRAME, "STATIC", ""},
    {36, 24, 80, 10, kEquipNameId, WS_VISIBLE, "STATIC", ""},
    {12, 46, 110, 80, kItemListId, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, "COMBOBOX", ""},
    {12, 64, 170, 10, kEffectTextId, WS_VISIBLE, "STATIC", ""},
    {12, 78, 24, 10, 2010, WS_VISIBLE, "STATIC", ""},
    {40, 78, 24, 10, 2013, WS_VISIBLE, "STATIC", ""},
    {12, 90, 24, 10, 2020, WS_VISIBLE, "STATIC", ""},
    {40, 90, 24, 10, 2023, WS_VISIBLE, "STATIC", ""},
    {130, 46, 50, 14, kEquipButton, WS_VISIBLE | WS_TABSTOP, "BUTTON", "&Equip"},
    {130, 90, 50, 14, IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "&OK"},
    kEndControlRow,
    kTerminatorRow,
};
const DIALOGHEADER kHeader{WS_POPUP | WS_BORDER, 0, 0, 0, 190, 110, "", "", "", 0, ""};

// Holds the line between messages: WM_INITDIALOG sets it from the fresh list, CBN_SELCHANGE
// updates it, and painting and the Equip button read it.
int shownLine = 0;

INT_PTR EquipProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dlg, -1, 0);
        FillEquipList(dlg);
        shownLine = GetItemListSel(dlg);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dlg, &ps);
        FillEquipHeroSheet(dlg, dc);
        ShowItemRequirements(dlg, shownLine);
        EndPaint(dlg, &ps);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wp) == kItemListId && HIWORD(wp) == CBN_SELCHANGE) {
            shownLine = GetItemListSel(dlg);
            ShowItemRequirements(dlg, shownLine);
        } else if (LOWORD(wp) == kEquipButton) {
            // The rule check comes first because EquipSelected is given just the line, and a
            // refused item must not reach the hero.
            if (CanEquip(dlg, shownLine)) EquipSelected(shownLine);
        } else if (LOWORD(wp) == IDOK) {
            EndDialog(dlg, IDOK);
        }
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // For the WM_CTLCOLOR messages a dialog procedure returns the brush itself instead of
        // TRUE.
        return reinterpret_cast<INT_PTR>(DialogBrush());
    }
    return FALSE;
}

std::string TextOf(HWND w) {
    char text[256] = {};
    GetWindowTextA(w, text, sizeof text);
    return text;
}

class EquipDialog : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        sheetstest::LoadGameSheets();
        list.SetUp();
    }
    void TearDown() override {
        list.TearDown();
        DialogTest::TearDown();
    }
    // Borrows the item list fixture as a member, since this class already derives from DialogTest.
    // The overrides make SetUp and TearDown callable from outside, and the empty TestBody is
    // needed because it is pure virtual in the base. Its TearDown runs before DialogTest's, the
    // reverse of the set-up.
    struct List : listtest::ItemListTest {
        void SetUp() override { ItemListTest::SetUp(); }
        void TearDown() override { ItemListTest::TearDown(); }
        void TestBody() override {}
    } list;
};

TEST_F(EquipDialog, TwoHandedWeaponRefusedWhileAShieldIsWorn) {
    using namespace listtest;
    HERO& hero = CurrentHero;
    hero.creature.SetName("Brann");
    hero.SetBaseStats(35, 10, 10, 45, 30, 10, 3);
    hero.SetGender(0);
    for (std::uint16_t id : {DAGGER, GREATAXE, BUCKLER})
        hero.AddItem(id);
    // The three items lie at positions 5, 6 and 7 in the order added, so this is the dagger and 7
    // the buckler.
    hero.EquipWeapon(5);
    hero.EquipShield(7);
    GameFlags.Set(flags::ShopKind, SLOT_WEAPON);
    MakeMainWindow();
    Step([] {
        HWND combo = GetDlgItem(Top(), kItemListId);
        // Bare hands, dagger and greataxe; the buckler is no weapon and gets no line.
        EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1) << "the worn dagger";
        EXPECT_EQ(TextOf(GetDlgItem(Top(), 2013)), "45");
    });
    Shot("sheets_equip_list");
    Step([] {
        HWND dlg = Top();
        SendDlgItemMessageA(dlg, kItemListId, CB_SETCURSEL, 2, 0);
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand; without it the
        // shown line would stay at the dagger.
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(kItemListId, CBN_SELCHANGE), 0);
        EXPECT_EQ(TextOf(GetDlgItem(dlg, 2023)), "40");
        // Posted, not sent: the refusal opens a message box, and a sent message would hold this
        // step until the box closed. Strength 45 meets the axe's 40, so the shield alone causes
        // the refusal.
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(kEquipButton, BN_CLICKED), 0);
    });
    Step([] {
        EXPECT_EQ(TextOf(GetDlgItem(Top(), kMessageTextControlId)),
                  "You must de-equip your shield before you can equip a two-handed weapon.");
    });
    Shot("sheets_equip_refusal");
    // The first Return closes the refusal; the second, after the weapon check, presses the default
    // OK button.
    Key(VK_RETURN, 13);
    Step([] { EXPECT_EQ(CurrentHero.GetWeaponSlot(), 5) << "still the dagger"; });
    Key(VK_RETURN, 13);
    EXPECT_EQ(RunDialogFrom(hWndMain, kHeader, kRows, EquipProc), IDOK);
}

} // namespace
