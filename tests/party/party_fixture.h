// The party dialogs on the headless backend: the records and buffers as the
// start-up leaves them, the data files of the run directory loaded, the
// picture sheets bound, the dialog rows given, and a party of the first preset party's members.
#pragma once

#include "sheets/sheets_fixture.h"
#include "ui/ui_test_util.h"

#include "party/party_dialogs.h"
#include "party/party_state.h"

#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/startup_load.h"
#include "ui/text_pane.h"

#include <string>

namespace partytest {

class PartyDialogTest : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        static bool loaded = false;
        if (!loaded) {
            loaded = true;
            ASSERT_EQ(AllocGameBuffers(), 1);
            TagTemplates();
            AimQuestRecordsAtBuffers();
            SetGameDirectory(OM2_RUN_DIR);
            ASSERT_EQ(LoadStartupData(nullptr), 1);
        }
        sheetstest::LoadGameSheets();
        RegisterPartyDialogs();
        RegisterTextPanes(nullptr);
        RegisterStatsHelpRows();
        GameFlags.Clear();
        PlayerParty = PresetParties[0];
        PlayerParty.member[0] = QuestHeroes[0];
        PlayerParty.SetStartingGold();
        MakeMainWindow();
    }

    // Empties member i's pack and gives it the items.
    static void Pack(int i, std::initializer_list<std::uint16_t> items) {
        HERO& hero = PlayerParty.member[i];
        for (int p = kFirstPackPosition; p < kInventorySize; ++p)
            if (!IsWorn(hero, p)) hero.TakeItem(p);
        for (std::uint16_t id : items)
            hero.AddItem(id);
    }
    static bool IsWorn(const HERO& hero, int p) {
        for (std::int16_t s : hero.equipped)
            if (s == p) return true;
        return false;
    }
    static int Carried(const HERO& hero, std::uint16_t id) {
        int n = 0;
        for (int p = kFirstPackPosition; p < kInventorySize; ++p)
            n += hero.GetInventoryItem(p) == id && !IsWorn(hero, p);
        return n;
    }
    static bool Shown(int id) {
        w32::HWND control = w32::GetDlgItem(Top(), id);
        return control && w32::IsWindowVisible(control);
    }
    static std::string TextOf(int id) {
        char text[256] = {};
        w32::GetDlgItemTextA(Top(), id, text, sizeof text);
        return text;
    }
};

} // namespace partytest
