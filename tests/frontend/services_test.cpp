// The genie's services and the shops as a player meets them, with real
// clicks and keys: the advice, Training, the questions to save first and a
// save that fails, and the shops' refusals.
#include "front_end_fixture.h"
#include "own_temp_path.h"

#include "frontend/genie_services_dlg.h"
#include "frontend/services_dialogs.h"
#include "frontend/shop_dlgs.h"

#include "party/party_dialogs.h"

#include "battle/screen/battle.h"
#include "battle/saves/saved_game.h"
#include "data/item_table.h"
#include "data/progress.h"
#include "ui/message_box_layouts.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include <filesystem>
#include <string>

using namespace w32;

namespace {

// Plays whole visits to the services and shops: queued clicks, keys and checks run inside
// RunTableDialog, and the test body looks at the result and the globals after it returns. The
// dialogs and the tests share GameFlags, PlayerParty and QuestProgress, which SetUp prepares in
// part for each test. Changes made directly in a test body take effect before the steps queued for
// the next run; a change meant for the middle of a run has to sit in a Step.
constexpr int kNameField = 1152; // the file dialogs' name field
constexpr std::uint16_t kRoundShield = 77;

class ServicesTest : public fetest::FrontEndTest {
  protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        RegisterServicesDialogs();
        RegisterPartyDialogs();
        InstallSavedGames();
        // Pack changes the global party, so each test starts from a new copy of the preset. The
        // gold is set after the copy, which would otherwise overwrite it.
        PlayerParty = PresetParties[0];
        PlayerParty.member[0] = QuestHeroes[0];
        PlayerParty.SetStartingGold();
        QuestProgress.SetBattle(1);
    }
    int RunServices() {
        return RunTableDialog(hWndMain, kGenieServicesDialog, GenieServicesDlgProc);
    }
    // Reads whichever dialog is on top at that moment, so it has to be called from inside a Step
    // while the message is up.
    static std::string MessageText() {
        char text[600] = {};
        GetDlgItemTextA(Top(), kMessageTextControlId, text, sizeof text);
        return text;
    }
    // Tells the services by their advice button; with a message or the quest map on top this is
    // false.
    static bool IsServices() { return GetDlgItem(Top(), kAdviceButton) != nullptr; }
    // Empties member i's unworn pack and gives it the items.
    static void Pack(int i, std::initializer_list<std::uint16_t> items) {
        HERO& hero = PlayerParty.member[i];
        for (int p = kFirstPackPosition; p < kInventorySize; ++p) {
            // hero.equipped holds inventory positions, not item ids, so a position found there is
            // worn and its item stays.
            bool worn = false;
            for (std::int16_t s : hero.equipped)
                worn = worn || s == p;
            if (!worn) hero.TakeItem(p);
        }
        for (std::uint16_t id : items)
            hero.AddItem(id);
    }
};

TEST_F(ServicesTest, TheAdviceOfABattleAndOfAFinishedQuest) {
    // Battle 11 stands for a finished quest, whose advice depends on the quest alone: quest 2
    // gives 733 + 2 = 735.
    struct Case {
        int quest, battle, id;
    } cases[] = {{1, 3, 812}, {2, 11, 735}};
    for (const Case& c : cases) {
        GameFlags.Set(flags::QuestNumber, c.quest);
        QuestProgress.SetBattle(static_cast<std::uint16_t>(c.battle));
        ClickControl(kAdviceButton);
        Step([c] { EXPECT_EQ(MessageText(), LoadResString(c.id, 0)) << c.id; });
        Shot(c.battle == 11 ? "services_advice_finished" : "services_advice");
        ClickControl(IDOK);
        // Training closes the services with its own id, which ends this run before the next row
        // changes the flags.
        ClickControl(kTrainingButton);
        EXPECT_EQ(RunServices(), kTrainingButton);
    }
}

TEST_F(ServicesTest, TrainingNeverAsksToSave) {
    // With the mark set, a question would leave the run waiting for an answer; the return straight
    // after the click shows that none came up.
    GameFlags.Set(flags::UnsavedChanges, 1);
    ClickControl(kTrainingButton);
    EXPECT_EQ(RunServices(), kTrainingButton);
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
}

TEST_F(ServicesTest, TheQuestionsToSaveFirstAndTheQuestMapsCancel) {
    GameFlags.Set(flags::UnsavedChanges, 1);
    ClickControl(kPlayQuestButton);
    Step([] { EXPECT_EQ(MessageText(), LoadResString(518, 0)); });
    Shot("services_save_question");
    ClickControl(IDCANCEL);
    Step([] { EXPECT_TRUE(IsServices()) << "Cancel: the services stay"; });
    // The cancelled question left the mark set, so the same button asks again.
    ClickControl(kPlayQuestButton);
    ClickControl(IDNO);
    Step([] {
        EXPECT_FALSE(IsServices()) << "No: the quest map";
        EXPECT_EQ(GameFlags.Get(flags::Phase), flags::PhaseBattle);
    });
    // Cancelling the quest map has to undo the phase it was opened with, or the services would go
    // on with PhaseBattle set.
    ClickControl(IDCANCEL);
    Step([] {
        EXPECT_TRUE(IsServices());
        EXPECT_EQ(GameFlags.Get(flags::Phase), flags::PhaseNone);
    });
    // Exit, Yes, and the Save dialog cancelled: the services stay unsaved.
    ClickControl(IDOK);
    Step([] { EXPECT_EQ(MessageText(), LoadResString(643, 0)); });
    ClickControl(IDYES);
    Step([] { EXPECT_NE(GetDlgItem(Top(), kNameField), nullptr) << "the Save dialog"; });
    Key(VK_ESCAPE);
    Step([] {
        EXPECT_TRUE(IsServices());
        EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
    });
    // The cancelled save left the mark at 1, so Esc brings the question again; No then leaves with
    // IDCANCEL, the result of Esc rather than of the Exit button.
    Key(VK_ESCAPE);
    ClickControl(IDNO);
    EXPECT_EQ(RunServices(), IDCANCEL);
}

TEST_F(ServicesTest, ASaveThatFailsKeepsTheUnsavedMarkAndASavedOneTagsTheBattle) {
    GameFlags.Set(flags::UnsavedChanges, 1);
    // A different tag beforehand, so that finding "GAME" at the end shows the successful save
    // wrote it.
    Battle.GetQuest()->SetMagic("QUST");
    ClickControl(kSaveButton);
    ClickControl(kNameField);
    // No file can be created under /proc on Linux, whatever the user's rights, so this save has to
    // fail.
    for (char ch : std::string("/proc/road.sav"))
        Key(0, static_cast<unsigned char>(ch));
    Key(VK_RETURN);
    Step([] { EXPECT_EQ(MessageText(), "Error occurred, your game was not saved."); });
    Shot("services_save_failed");
    ClickControl(IDOK);
    Step([] {
        EXPECT_TRUE(IsServices());
        EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
    });
    // The += joins ".sav" to the name itself, where / would make it a file in a folder. Any
    // leftover is removed, so that the file found at the end comes from this run.
    const std::string path = (OwnTempPath("om2_services_test") += ".sav").string();
    std::filesystem::remove(path);
    ClickControl(kSaveButton);
    ClickControl(kNameField);
    // Empties the name field before typing: 40 is well over the 14 characters of the failed name,
    // and a backspace in an empty field does nothing.
    for (int i = 0; i < 40; ++i)
        Key(VK_BACK);
    for (char ch : path)
        Key(0, static_cast<unsigned char>(ch));
    Key(VK_RETURN);
    Step([] { EXPECT_EQ(MessageText(), "Your game has been saved."); });
    ClickControl(IDOK);
    Step([] {
        EXPECT_TRUE(IsServices()) << "a plain Save stays";
        EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 0);
        EXPECT_EQ(FieldText(Battle.GetQuest()->Image().tag, kTagWidth), "GAME");
    });
    // The save cleared the mark, so this leaves at once without a question.
    ClickControl(IDOK);
    EXPECT_EQ(RunServices(), IDOK);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

// The armour shop's kind, chosen in dialog 21, lists that kind and stays in
// the flags (and so in a saved game) after the shop.
TEST_F(ServicesTest, TheArmourKindChosenStaysTheShopKind) {
    // The armour button follows the weapons button. It sets the general armour kind 1, which the
    // choice of helmets below narrows to 5.
    ClickControl(kWeaponsButton + 1);
    Step([] { EXPECT_EQ(GameFlags.Get(flags::ShopKind), 1); });
    ClickControl(210);
    ClickControl(kBuyButton);
    Shot("services_armor_kind");
    ClickControl(kBodyArmorButton + 1);
    Step([] {
        EXPECT_EQ(GameFlags.Get(flags::ShopKind), 5);
        char first[64] = {};
        GetDlgItemTextA(Top(), 202, first, sizeof first);
        EXPECT_EQ(std::string(first), "Leather Cap") << "the helmets";
    });
    Shot("services_buy_helmets");
    ClickControl(kLeaveShopButton);
    // Control 215 identifies the member dialog.
    Step([] { EXPECT_NE(GetDlgItem(Top(), 215), nullptr) << "back in the member dialog"; });
    ClickControl(IDOK);
    Step([] { EXPECT_EQ(GameFlags.Get(flags::ShopKind), 5); });
    ClickControl(IDOK);
    EXPECT_EQ(RunServices(), IDOK);
}

TEST_F(ServicesTest, TheShopsRefusals) {
    HERO& first = PlayerParty.member[0];
    Pack(0, {});
    // Adds item 6 until AddItem returns 0, which means that the pack is full.
    while (first.AddItem(6) != 0) {
    }
    // Taken after the filling, so the comparison at the end covers only what the shop visit did.
    const HERO before = first;
    GameFlags.Set(flags::ShopKind, 0);
    ClickControl(210);
    ClickControl(kBuyButton);
    Step([&] {
        EXPECT_EQ(MessageText(), std::string(first.creature.GetName()) + " cannot hold anymore.");
    });
    ClickControl(IDOK);
    ClickControl(IDCANCEL);
    // The armour shop buys back a lone shield though helmets were chosen last.
    Step([] {
        // Done in a step because it belongs between the two visits: member 1 gets the shield after
        // the refusal and before the click on 211, that member's button.
        Pack(1, {kRoundShield});
        GameFlags.Set(flags::ShopKind, 5);
    });
    ClickControl(211);
    ClickControl(kSellButton);
    Step([] { EXPECT_NE(GetDlgItem(Top(), kLeaveShopButton), nullptr) << "the sell dialog"; });
    Shot("services_sell_shield");
    ClickControl(kLeaveShopButton);
    ClickControl(IDOK);
    EXPECT_EQ(RunTableDialog(hWndMain, kMemberDialog, WhoWillShopDlgProc), IDOK);
    EXPECT_EQ(std::memcmp(&first, &before, sizeof before), 0) << "nothing written back";
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 0);

    // Too little gold for the first weapon.
    PlayerParty.SetGold(GetItem(6).GetPrice() - 1);
    // The pack is emptied again, since a full one would be refused at the Buy button, before any
    // price came up.
    Pack(0, {});
    GameFlags.Set(flags::ShopKind, 0);
    ClickControl(210);
    ClickControl(kBuyButton);
    ClickControl(IDOK);
    Step([] {
        EXPECT_EQ(MessageText(), "You do not have enough gold to purchase this\n" +
                                     std::string(GetItem(6).GetName()) + ".");
    });
    ClickControl(IDOK);
    ClickControl(kLeaveShopButton);
    ClickControl(IDOK);
    EXPECT_EQ(RunTableDialog(hWndMain, kMemberDialog, WhoWillShopDlgProc), IDOK);
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 0);
}

} // namespace
