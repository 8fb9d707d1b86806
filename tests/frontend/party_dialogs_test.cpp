// The party creation dialogs run for real on the headless backend: the
// member editor's budget with an overspent hero, the gender and picture
// dialogs' Cancel, a preset party of fewer than six members, and which
// Cancel asks before it discards the party.
#include "front_end_fixture.h"

#include "frontend/party_create_dlg.h"
#include "frontend/party_dialogs.h"
#include "frontend/party_edit_member_dlg.h"
#include "frontend/party_type_dlg.h"

#include "sheets/member_editor.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"

#include <string>

using namespace w32;

namespace {

// Drives nested modal dialogs by queueing steps first and opening the outermost dialog last.
// Command, Scroll, Key and Step only line up work; RunTableDialog at the end of a sequence plays
// it and returns that dialog's result. Each step acts on Top(), whichever dialog is uppermost when
// the step runs, so the order of steps has to follow the dialogs as they open and close. The
// dialogs leave their results in the globals CurrentHero, PlayerParty and GameFlags, which the
// steps and the closing checks read.
class PartyDialogs : public fetest::FrontEndTest {
  protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        RegisterPartyCreationDialogs();
    }
    // The command is posted because it may open another modal dialog, and a sent message would not
    // return until that one closed. The id is captured by value, as the step runs after this
    // method has returned.
    void Command(WORD id) {
        Step([id] { PostMessageA(Top(), WM_COMMAND, id, 0); });
    }
    // The message is sent, so the scroll has been handled when the step ends. The bar's handle
    // goes in lParam, which is how the dialog tells the bars apart; thumb matters only for the two
    // thumb codes.
    void Scroll(int bar, WORD code, int thumb = 0) {
        Step([=] {
            SendMessageA(Top(), WM_HSCROLL, MAKEWPARAM(code, WORD(thumb)),
                         reinterpret_cast<LPARAM>(GetDlgItem(Top(), bar)));
        });
    }
    // Expects the message box up with this text, then answers it with Enter.
    void ExpectMessage(const std::string& text) {
        Step([text] {
            char shown[300] = {};
            GetDlgItemTextA(Top(), kMessageTextControlId, shown, sizeof shown);
            EXPECT_EQ(shown, text);
        });
        // A separate step, after the text has been read. Enter takes the default button, which in
        // the confirmations used here is the one that goes ahead.
        Key(VK_RETURN);
    }
    static std::string Text(int id) {
        char text[64] = {};
        GetDlgItemTextA(Top(), id, text, sizeof text);
        return text;
    }
    // False for a hidden control and also for one that doesn't exist, so EXPECT_FALSE(Shown(id))
    // doesn't tell the two apart.
    static bool Shown(int id) {
        HWND c = GetDlgItem(Top(), id);
        return c && IsWindowVisible(c);
    }
};

TEST_F(PartyDialogs, AHeroOverspentTo405CanOnlyBeLoweredIntoAValidMember) {
    CurrentHero = HeroTemplate;
    // The base stats are 100 + 100 + 100 + 100 + 4 + 1 = 405 against a budget of 400, which the
    // editor shows as -5 points left.
    CurrentHero.Init(0, 0, 1, 0, 0, 100, 100, 100, 100, 4, 1, 5);
    CurrentHero.SetGender(kGenderFemale);
    CurrentHero.creature.SetName("Orla");
    CurrentHero.SetSpecies("Human");
    CurrentHero.SetClass("Ranger");
    Step([] { EXPECT_EQ(Text(2004), "-5"); });
    // Three ways to raise a stat, by line, by page and by dragging to 60, and each must be refused
    // while the points left are below zero.
    Scroll(624, SB_LINERIGHT);
    Scroll(625, SB_PAGERIGHT);
    Scroll(624, SB_THUMBTRACK, 60);
    Step([] {
        EXPECT_EQ(CurrentHero.creature.GetAgility(), 4) << "no point to spend";
        EXPECT_EQ(CurrentHero.creature.GetMana(), 1);
        // The bar itself must be back at 4 too, or it would show the dragged position while the
        // hero keeps the old value.
        EXPECT_EQ(GetScrollPos(GetDlgItem(Top(), 624), SB_CTL), 4);
        EXPECT_EQ(Text(2004), "-5");
    });
    // OK is refused with points overspent just as with points unspent: the count has to be exactly
    // 0.
    Command(IDOK);
    ExpectMessage("All stat points need to be used by distributing them among the base stats.");
    Scroll(620, SB_PAGELEFT); // 100 -> 90: five points to spend
    Step([] { EXPECT_EQ(Text(2004), "5"); });
    Scroll(625, SB_PAGERIGHT); // 1 -> 6: all of them
    Step([] {
        EXPECT_EQ(Text(2004), "0");
        EXPECT_EQ(Text(2015), "6");
    });
    Command(IDOK);
    // The steps queued above run inside this call, and the second OK ends it.
    EXPECT_EQ(RunTableDialog(hWndMain, kEditMemberDialog, EditMemberDlgProc), IDOK);
    EXPECT_EQ(CurrentHero.creature.GetEndurance(), 90);
    EXPECT_EQ(CurrentHero.creature.GetMana(), 6);
    EXPECT_EQ(CurrentHero.creature.GetMaxHP(), 270);
    EXPECT_EQ(CurrentHero.IsAlive(), 1);
}

TEST_F(PartyDialogs, CancellingThePictureKeepsTheGenderOpenAndCancellingBothRestoresThem) {
    CurrentHero = HeroTemplate;
    // The final -1 means no picture chosen, the value that cancelling the pictures has to bring
    // back.
    CurrentHero.Init(0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, -1);
    Command(kPictureButton); // no gender yet: the gender dialog first
    Command(kFemaleRadio);
    Command(IDOK); // on to the pictures
    Step([] {
        for (int i = 0; i < kPictureCount; ++i) {
            EXPECT_TRUE(Shown(kPictureButtons + i)) << i;
            EXPECT_FALSE(Shown(kPicturePlaces + i)) << i;
        }
        EXPECT_EQ(IsDlgButtonChecked(Top(), kPictureRadios), BST_CHECKED);
        // Opening the dialog already selects the first picture in the record, so Cancel has
        // something to undo even if nothing is clicked.
        EXPECT_EQ(CurrentHero.creature.GetPicture(), 0);
    });
    Command(WORD(kPictureButtons + 24)); // the last picture's button
    Step([] {
        EXPECT_EQ(IsDlgButtonChecked(Top(), kPictureRadios + 24), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(Top(), kPictureRadios), BST_UNCHECKED);
        EXPECT_EQ(CurrentHero.creature.GetPicture(), 24);
    });
    // Undoes the picture alone; the gender chosen one dialog earlier stays until that dialog is
    // cancelled as well.
    Command(IDCANCEL);
    Step([] {
        EXPECT_TRUE(Shown(kFemaleRadio)) << "the gender dialog stays";
        EXPECT_EQ(CurrentHero.creature.GetPicture(), -1);
        EXPECT_EQ(CurrentHero.GetGender(), kGenderFemale);
    });
    Command(IDCANCEL);
    Step([] {
        EXPECT_TRUE(Shown(kStatBarIds)) << "back in the editor";
        EXPECT_EQ(CurrentHero.GetGender(), kGenderNone);
        EXPECT_EQ(Text(2000), "Not Specified");
    });
    // In the editor the button switches the gender directly: from none to male, then to female.
    Command(kGenderButton);
    Step([] { EXPECT_EQ(Text(2000), "Male"); });
    Command(kGenderButton);
    Step([] { EXPECT_EQ(Text(2000), "Female"); });
    Command(IDCANCEL);
    EXPECT_EQ(RunTableDialog(hWndMain, kEditMemberDialog, EditMemberDlgProc), IDCANCEL);
    EXPECT_EQ(CurrentHero.GetGender(), kGenderNone) << "the whole record is put back";
}

TEST_F(PartyDialogs, APresetOfFewerMembersHidesTheirEditButtonsAndOneOfNoneEndsWithOne) {
    // The fixture loads the presets once per process, so the originals are put back at the end for
    // the tests that follow.
    const PARTY saved[2] = {PresetParties[0], PresetParties[1]};
    PresetParties[0].SetCount(3);
    PresetParties[1].SetCount(0);
    Command(kPresetNameButtons);
    // Slot 0 belongs to the quest hero and has no edit button. A count of 3 therefore leaves slots
    // 1 and 2, the first two buttons.
    Step([] {
        EXPECT_TRUE(Shown(kViewButton));
        EXPECT_TRUE(Shown(kFirstEditButton));
        EXPECT_TRUE(Shown(kFirstEditButton + 1));
        for (int id = kFirstEditButton + 2; id <= kLastEditButton; ++id)
            EXPECT_FALSE(Shown(id)) << id;
        EXPECT_EQ(PlayerParty.GetGold(), 600);
    });
    Command(IDCANCEL); // nothing new stored: no question
    Step([] {
        EXPECT_TRUE(Shown(kPresetNameButtons)) << "back in the preset choice";
        EXPECT_EQ(PlayerParty.GetCount(), 0);
    });
    Command(kPresetNameButtons + 1);
    Command(kContinuePartyButton); // no members: ends with 1, the preset choice stays
    Step([] { EXPECT_TRUE(Shown(kPresetNameButtons)); });
    Command(IDCANCEL);
    EXPECT_EQ(RunTableDialog(hWndMain, kPresetPartyDialog, PresetPartyDlgProc), IDCANCEL);
    PresetParties[0] = saved[0];
    PresetParties[1] = saved[1];
}

TEST_F(PartyDialogs, OnlyANewMemberMakesCancelAsk) {
    // A preset member deleted: Cancel discards without a question.
    Command(kPresetNameButtons);
    // The second edit button opens member[2], as slot 0 has none.
    Command(kFirstEditButton + 1);
    Command(kDeleteMemberButton);
    ExpectMessage("Are you sure?");
    Step([] {
        EXPECT_EQ(PlayerParty.member[2].IsAlive(), 0);
        EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 0);
    });
    // Two Cancels are enough, one for the party and one for the preset choice, as the editor has
    // closed itself after the deletion.
    Command(IDCANCEL);
    Command(IDCANCEL);
    EXPECT_EQ(RunTableDialog(hWndMain, kPresetPartyDialog, PresetPartyDlgProc), IDCANCEL);

    // A premade member stored in a custom party: Cancel asks; Yes discards.
    GameFlags.Set(flags::QuestNumber, 2);
    Command(kCustomPartyButton);
    Step([] {
        EXPECT_EQ(PlayerParty.GetCount(), 6);
        // Slot 0 is filled from the hero of the quest number set above.
        EXPECT_EQ(PlayerParty.member[0].creature.GetName(), QuestHeroes[2].creature.GetName());
    });
    // Edits slot 1, the first one free beside the quest hero. Storing the premade member is what
    // raises UnsavedChanges.
    Command(kFirstEditButton);
    Command(kPremadeButton);
    Command(IDOK);
    Step([] {
        EXPECT_EQ(PlayerParty.member[1].IsAlive(), 1);
        EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
    });
    Command(IDCANCEL);
    ExpectMessage("Your character(s) will not be saved.\nAre you sure you want to cancel?");
    Step([] {
        EXPECT_TRUE(Shown(kCustomPartyButton)) << "the party type dialog stays";
        EXPECT_EQ(PlayerParty.GetCount(), 0);
        EXPECT_EQ(PlayerParty.member[1].IsAlive(), 0);
    });
    Command(IDCANCEL);
    EXPECT_EQ(RunTableDialog(hWndMain, kPartyTypeDialog, PartyTypeDlgProc), IDCANCEL);
    // Discarding must not leave the party marked as accepted.
    EXPECT_EQ(GameFlags.Get(flags::PartyAccepted), 0);
}

} // namespace
