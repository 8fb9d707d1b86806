// The hero commands on the game's battle object: a battle drawn as text
// (battle_map.h) loaded into the global Battle with its map composed, a main
// window to own the menu and the message boxes, the panel buttons, and the
// command words reset around each test. Dialogs are driven by the steps of
// DialogTest on the headless backend.
#pragma once

#include "battle_fixture.h"
#include "battle_map.h"
#include "ui/ui_test_util.h"

#include "battle/screen/battle.h"
#include "battle/commands/command_busy.h"
#include "battle/commands/hero_commands.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/turn/turn_engine.h"
#include "battle/screen/battle_words.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "shell/command_ids.h"
#include "ui/message_box_layouts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace commandtest {

class CommandTest : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        battletest::BindGameSheets();
        MakeMainWindow();
        ResetWords();
        std::copy(std::begin(fixture::kTiles), std::end(fixture::kTiles), tileTable.begin());
        GameBuffers.pTileTable = tileTable.data();
    }
    void TearDown() override {
        DestroyPanelButtons();
        Battle.FreeCellList();
        Battle.FreeHighlights();
        Battle.FreeMoves();
        Battle.FreePath();
        Battle.SetCurrentMember(nullptr);
        Battle.SetQuestEnemies(nullptr);
        Battle.SetQuestBoxes(nullptr);
        Battle.GetQuest()->Image() = QUESTIMAGE{};
        Battle.SetParty(PARTY{});
        GameBuffers.pTileTable = nullptr;
        ResetWords();
        DialogTest::TearDown();
    }
    static void ResetWords() {
        GameFlags.Clear();
        ResetBattleWords();
    }

    // The battle of the picture in Battle, hero 0 selected; every hero walks
    // `movement` cells and strikes at `range`.
    void Load(const std::vector<std::string>& picture, std::int16_t goalKind = 0,
              std::int16_t movement = 3, std::int16_t range = 1) {
        map = std::make_unique<BattleMap>(picture, goalKind);
        for (int i = 0; i < map->heroCount; ++i) {
            HERO& h = map->Hero(i);
            h.creature.stat[STAT_MOVEMENT] = movement;
            h.creature.ability[ABILITY_RANGE] = range;
            h.creature.SetName("Hero " + std::to_string(i));
            h.hitPoints = 20;
            h.creature.stat[STAT_HP] = 25;
            h.gender = 0;
            h.creature.picture = std::int16_t(i % 4);
            for (int p = 0; p < kFirstPackPosition; ++p)
                h.inventory[p] = std::uint16_t(p + 1); // the nothing items
        }
        Battle.SetParty(map->party);
        Battle.GetQuest()->Image() = map->quest.Image();
        Battle.SetQuestEnemies(map->enemies);
        Battle.SetQuestBoxes(map->boxes);
        Battle.SetQuestStoryText(text.data());
        Battle.SetQuestTitle(title.data());
        Battle.GetTurnState()->Attach(Battle.GetParty(), Battle.GetQuest());
        *Battle.GetTurnState()->GetSidePtr() = kHeroesSide;
        GameFlags.Set(flags::Phase, flags::PhaseBattle);
        std::copy(std::begin(map->cells), std::end(map->cells), levelTiles.begin());
        w32::HDC dc = w32::GetDC(hWndMain);
        Battle.SetupLevel(levelTiles.data(), dc, battletest::TileSheet(), 0);
        Battle.SetupHeroSprites(dc);
        w32::ReleaseDC(hWndMain, dc);
        Battle.SetSelectedHero(0);
        Battle.NewCellList();
        CreatePanelButtons(nullptr, hWndMain);
        UpdatePanelButtons();
    }

    HERO& Member(int i) { return *Battle.GetHero(std::int16_t(i)); }
    int Mode() const { return GameFlags.Get(flags::CommandMode); }

    // The window point over the middle of a map pixel position.
    static w32::POINT ClickAt(std::uint32_t mapPos) {
        return {PosX(mapPos) + kViewX - Battle.GetScrollX() + 16,
                PosY(mapPos) + kViewY - Battle.GetScrollY() + 16};
    }
    static std::uint32_t CellPos(int x, int y) { return PackPos(32 * x, 32 * y); }

    // Presses a key in the dialog that is up.
    void Press(char key) { Key(w32::UINT(key), static_cast<unsigned char>(key + 'a' - 'A')); }
    // The next message box shows `expected`; Enter closes it.
    void ExpectMessage(std::string expected) {
        Step([expected] {
            char shown[512] = {};
            w32::GetDlgItemTextA(Top(), kMessageTextControlId, shown, sizeof shown);
            EXPECT_EQ(std::string(shown), expected);
        });
        Key(w32::VK_RETURN, 13);
    }
    // The WM_COMMAND ids posted so far, taken off the queue.
    static std::vector<int> PostedCommands() {
        std::vector<int> ids;
        w32::MSG m;
        while (w32::plat::TakeMessage(&m))
            if (m.message == w32::WM_COMMAND)
                ids.push_back(w32::LOWORD(m.wParam));
            else
                w32::DispatchMessageA(&m);
        return ids;
    }
    // Whatever reopens the menu (171) is answered as the battle screen does.
    void ReopenMenu() {
        const std::vector<int> ids = PostedCommands();
        ASSERT_NE(std::find(ids.begin(), ids.end(), cmd::HeroChosen), ids.end());
        WM_LB_Hero(hWndMain);
    }
    // The hero walks its whole path, as the battle timer walks it.
    void Walk() {
        for (int i = 0; i < 100 && bHeroWalking; ++i)
            MoveHero(hWndMain);
    }

    std::unique_ptr<BattleMap> map;
    std::array<TILE, kTileCapacity> tileTable{};
    std::array<std::uint16_t, kMapCells> levelTiles{};
    std::array<char, kMaxStoryText> text{};
    std::array<char, kMaxTitle> title{};
};

} // namespace commandtest
