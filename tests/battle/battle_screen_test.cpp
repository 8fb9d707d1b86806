// The battle screen as the player sees it: a real quest battle and the
// training arena set up from the data files, drawn with the frame, the panel
// buttons, the minimap and the view into a main window, scrolled, and saved
// as screenshots (BUILD/tests/shots/battle_*.png). Also the rules that show
// and hide the panel buttons, and the frame's shape.
#include "battle_fixture.h"
#include "game_data_fixture.h"

#include "battle/screen/battle_colors.h"
#include "battle/screen/battle_quest.h"
#include "battle/commands/command_busy.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/screen/screen_frame.h"
#include "data/game_buffers.h"
#include "data/quest.h"
#include "shell/process.h"
#include "ui/ui_fonts.h"

using namespace w32;
using battletest::BattleTest;
using battletest::CANVAS;
using battletest::LoadGameData;

namespace {

// The battle the screen procedure draws.
BATTLE* ShownBattle = nullptr;

LRESULT ScreenProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    DrawScreenFrame(dc);
    if (ShownBattle) ShownBattle->Draw(dc);
    EndPaint(hwnd, &ps);
    return 0;
}

class BattleScreen : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        UiFonts.Create();
        WNDCLASSA wc{};
        wc.lpfnWndProc = ScreenProc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "BattleScreenTest";
        RegisterClassA(&wc); // a second registration fails harmlessly
        hWndMain = CreateWindowExA(0, "BattleScreenTest", "Orlemarch II", WS_POPUP, 0, 0, 800, 600,
                                   nullptr, nullptr, nullptr, nullptr);
        ShowWindow(hWndMain, SW_SHOWNORMAL);
        wCommandBusy = 0;
        *Battle.GetTurnState()->GetSidePtr() = kHeroesSide;
    }
    void TearDown() override {
        ShownBattle = nullptr;
        DestroyWindow(hWndMain);
        hWndMain = nullptr;
        wCommandBusy = 0;
        BattleTest::TearDown();
    }
    void Repaint() {
        InvalidateRect(hWndMain, nullptr, TRUE);
        UpdateWindow(hWndMain);
        Pump();
    }
};

// --- The panel buttons -------------------------------------------------------

struct PANELCASE {
    const char* what;
    int result, side, mode;
    WORD busy;
    const char* quest;    // visible quest buttons: M S E C, '-' hidden
    const char* training; // visible training buttons: X E C, '-' hidden
};

std::string Visible(const BUTTONDEF* table, const char* letters) {
    std::string shown;
    for (int i = 0; letters[i]; ++i)
        shown += IsWindowVisible(table[i].hWnd) ? letters[i] : '-';
    return shown;
}

TEST_F(BattleScreen, PanelButtonsShowOnlyWhatThePlayerMayPressNow) {
    const PANELCASE cases[] = {
        {"no command", 0, 0, 0, 0, "MSE-", "XE-"},
        {"a result pending", 1, 0, 0, 0, "----", "---"},
        {"the enemies' side", 0, 1, 0, 0, "----", "---"},
        {"command menu open", 0, 0, 0, kBusyMenuOpen, "----", "---"},
        {"attack waits", 0, 0, 6 + 8, 0, "---C", "--C"},
        {"move chosen", 0, 0, 1, 0, "---C", "--C"},
        {"magic runs", 0, 0, 7 + 8, kBusyActionRuns, "----", "---"},
        {"items wait", 0, 0, 4 + 8, kBusyMenuOpen, "---C", "--C"},
    };
    for (int training = 0; training < 2; ++training) {
        GameFlags.Clear();
        GameFlags.Set(flags::Training, training);
        CreatePanelButtons(nullptr, hWndMain);
        const BUTTONDEF* table = CurrentPanelButtons();
        for (int i = 0; i < (training ? 3 : 4); ++i) {
            ASSERT_NE(table[i].hWnd, nullptr);
            EXPECT_FALSE(IsWindowVisible(table[i].hWnd)) << "created hidden";
        }
        for (const auto& c : cases) {
            GameFlags.Set(flags::BattleResult, c.result);
            GameFlags.Set(flags::CommandMode, c.mode);
            *Battle.GetTurnState()->GetSidePtr() = std::int16_t(c.side);
            wCommandBusy = c.busy;
            UpdatePanelButtons();
            EXPECT_EQ(Visible(table, training ? "XEC" : "MSEC"), training ? c.training : c.quest)
                << c.what;
        }
        if (training) {
            EXPECT_FALSE(IsWindowVisible(table[3].hWnd)) << "the empty row";
        }
        DestroyPanelButtons();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(table[i].hWnd, nullptr);
    }
}

TEST_F(BattleScreen, StayEquipOrAWaitAloneLeaveTheButtonsAsTheyAre) {
    CreatePanelButtons(nullptr, hWndMain);
    UpdatePanelButtons(); // no command: Menu, Save, End Turn
    for (int mode : {flags::CommandStay, flags::CommandEquip, flags::CommandWaitsForTarget}) {
        GameFlags.Set(flags::CommandMode, mode);
        UpdatePanelButtons();
        EXPECT_EQ(Visible(QuestPanelButtons, "MSEC"), "MSE-") << mode;
    }
    DestroyPanelButtons();
    UpdatePanelButtons(); // after the battle: nothing left to show or hide
}

TEST_F(BattleScreen, PanelButtonsSendTheirCommandsInTheControlFont) {
    CreatePanelButtons(nullptr, hWndMain);
    const int ids[] = {234, 245, 235, 244};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetDlgCtrlID(QuestPanelButtons[i].hWnd), ids[i]);
        EXPECT_EQ(
            reinterpret_cast<HFONT>(SendMessageA(QuestPanelButtons[i].hWnd, WM_GETFONT, 0, 0)),
            UiFonts.GetControlFont());
    }
    DestroyPanelButtons();
}

// --- The frame ---------------------------------------------------------------

TEST_F(BattleScreen, TheFrameIsRaisedGreyWithBlackLinesArrowsAndTheMinimapFrame) {
    CANVAS window(800, 600, RGB(7, 7, 7));
    DrawScreenFrame(window.DC());
    const COLORREF grey = RGB(192, 192, 192), white = RGB(255, 255, 255), dark = RGB(128, 128, 128),
                   black = RGB(0, 0, 0);
    const struct {
        int x, y;
        COLORREF want;
        const char* what;
    } px[] = {
        {60, 300, grey, "side panel"},
        {400, 7, black, "top arrow"},
        {300, 7, grey, "top bar"},
        {7, 300, black, "left arrow"},
        {792, 300, black, "right arrow"},
        {400, 592, black, "bottom arrow"},
        {16, 300, black, "line x 16"},
        {300, 15, black, "line y 15"},
        {784, 300, black, "line x 784"},
        {300, 584, black, "line y 584"},
        {127, 300, black, "panel edge"},
        {17, 300, white, "panel's left edge lit"},
        {126, 300, dark, "panel's right edge shaded"},
        {60, 583, dark, "panel's bottom shaded"},
        {60, 16, white, "panel's top lit"},
        {31, 60, black, "minimap frame"},
        {112, 60, black, "minimap frame"},
        {70, 29, black, "minimap frame"},
        {70, 90, black, "minimap frame"},
        {400, 300, RGB(7, 7, 7), "view left alone"},
    };
    for (const auto& p : px)
        EXPECT_EQ(window.At(p.x, p.y), p.want) << p.what;
}

// The kept frame is exact: painted shape by shape over any background, the
// frame leaves no pixel outside the view unpainted, so copying its picture
// gives the same screen; and the copy leaves the view alone.
TEST_F(BattleScreen, TheCopiedFrameIsThePaintedFrameEverywhereOutsideTheView) {
    CANVAS red(800, 600, RGB(255, 0, 0)), blue(800, 600, RGB(0, 0, 255)),
        copied(800, 600, RGB(0, 255, 0));
    PaintScreenFrame(red.DC());
    PaintScreenFrame(blue.DC());
    DrawScreenFrame(copied.DC());
    DrawScreenFrame(copied.DC()); // the second copy comes from the kept picture
    int differ = 0, touched = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const bool view =
                x >= kViewX && x < kViewX + kViewWidth && y >= kViewY && y < kViewY + kViewHeight;
            if (view) {
                touched += copied.At(x, y) != RGB(0, 255, 0);
                continue;
            }
            differ += red.At(x, y) != blue.At(x, y) || copied.At(x, y) != red.At(x, y);
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(touched, 0);
}

// --- Real battles ------------------------------------------------------------

// Battle b (0 to 9) of quest q into the battle, as a battle start does, with
// the first preset party and the quest's own hero in slot 0, its turn engine
// on the battle and its first turn shown.
void StartQuestBattle(BATTLE& battle, int q, int b) {
    HDC dc = GetDC(hWndMain);
    const bool started = questbattle::StartQuestBattle(battle, q, b, dc);
    ReleaseDC(hWndMain, dc);
    ASSERT_TRUE(started);
    battle.GetTurnState()->Attach(battle.GetParty(), battle.GetQuest());
    questbattle::ShowFirstTurn(battle);
}

TEST_F(BattleScreen, AQuestBattleIsDrawnAndScrolledLikeThePlayerSeesIt) {
    StartQuestBattle(Battle, 0, 1);
    ShownBattle = &Battle;
    CreatePanelButtons(nullptr, hWndMain);
    UpdatePanelButtons();
    Repaint();
    Shot("battle_quest1_battle2_start");
    // The heroes start on the left edge; the view opens on hero 0.
    EXPECT_EQ(Battle.GetScrollX(), 0);
    for (int k = 0; k < 20; ++k)
        Battle.ScrollRight();
    for (int k = 0; k < 20; ++k)
        Battle.ScrollDown();
    EXPECT_EQ(Battle.GetScrollX(), kMaxScrollX);
    EXPECT_EQ(Battle.GetScrollY(), kMaxScrollY);
    Repaint();
    Shot("battle_quest1_battle2_scrolled");
    // A click in the minimap's middle centres the view there and draws at once.
    EXPECT_EQ(CheckCenterWithMap({72, 60}), 1);
    Pump();
    Shot("battle_quest1_battle2_minimap_click");
    EXPECT_EQ(Battle.GetScrollX(), 312);
    EXPECT_EQ(Battle.GetScrollY(), 196);
    DestroyPanelButtons();
}

// The kept back buffer shows nothing of an earlier redraw: a view drawn
// after other scroll positions is the view a fresh battle object draws.
TEST_F(BattleScreen, AViewRedrawnAfterScrollingIsTheViewAFreshBattleDraws) {
    StartQuestBattle(*battle, 2, 4);
    CANVAS fresh(800, 600), reused(800, 600);
    battle->Draw(fresh.DC());
    auto other = std::make_unique<BATTLE>();
    StartQuestBattle(*other, 2, 4);
    for (int k = 0; k < 9; ++k) {
        other->ScrollRight();
        other->ScrollDown();
        other->Draw(reused.DC());
    }
    other->CenterOn(other->GetHero(0)->creature.GetLocation());
    other->Draw(reused.DC());
    int differ = 0;
    for (int y = kViewY; y < kViewY + kViewHeight; ++y)
        for (int x = kViewX; x < kViewX + kViewWidth; ++x)
            differ += fresh.At(x, y) != reused.At(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(BattleScreen, EveryQuestsBattlesDrawWithTheirObjectsAndHeroes) {
    for (int q = 0; q < kQuestCount; ++q) {
        StartQuestBattle(*battle, q, q * 3 % 10);
        ShownBattle = battle.get();
        Repaint();
        Shot("battle_quest" + std::to_string(q + 1) + "_battle" + std::to_string(q * 3 % 10 + 1));
        // Hero 0 stands at the view's mark (or the view is against an edge).
        const HERO& h = *battle->GetHero(0);
        EXPECT_TRUE(h.creature.x - battle->GetScrollX() == 256 || battle->GetScrollX() == 0 ||
                    battle->GetScrollX() == kMaxScrollX);
    }
}

TEST_F(BattleScreen, TheStartUpAimsTheBattlesOwnRecordAtTheBattleBuffers) {
    LoadGameData();
    AimBattleQuestAtBuffers();
    EXPECT_EQ(&BattleQuest(), Battle.GetQuest());
    EXPECT_EQ(Battle.GetQuest()->GetEnemies(), GameBuffers.pBattleEnemies);
    EXPECT_EQ(Battle.GetQuest()->GetBoxes(), GameBuffers.pBattleBoxes);
    EXPECT_EQ(Battle.GetQuest()->GetText(), GameBuffers.pBattleText);
    EXPECT_EQ(Battle.GetQuest()->GetTitle(), GameBuffers.pBattleTitle);
}

TEST_F(BattleScreen, EveryStartCellOfEveryQuestBattleIsOpenGroundWithNothingOnIt) {
    for (int q = 0; q < kQuestCount; ++q) {
        for (int b = 0; b < kBattlesPerQuest; ++b) {
            StartQuestBattle(*battle, q, b);
            for (std::int16_t i = 0; i < battle->GetParty()->MemberCount(); ++i) {
                const std::uint32_t at = battle->GetHero(i)->creature.GetLocation();
                const std::uint16_t t = battle->TileAtPixel(at);
                EXPECT_EQ(GameBuffers.pTileTable[t].GetMoveClass(), 1)
                    << "quest " << q + 1 << " battle " << b + 1 << " slot " << i;
                int index = 0;
                EXPECT_EQ(battle->ObjectAt(at, &index, 0), objectcode::Hero)
                    << "quest " << q + 1 << " battle " << b + 1 << " slot " << i;
            }
        }
    }
}

TEST_F(BattleScreen, WhileACommandWaitsForItsTargetOnlyCancelShows) {
    StartQuestBattle(*battle, 1, 0);
    ShownBattle = battle.get();
    CreatePanelButtons(nullptr, hWndMain);
    GameFlags.Set(flags::CommandMode, flags::CommandMove);
    UpdatePanelButtons();
    // The cells around hero 0 as a move's reachable cells.
    const HERO& h = *battle->GetHero(0);
    NODELIST* cells = battle->NewHighlightList();
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -3; dx <= 0; ++dx)
            cells->AppendPoint(std::int16_t(h.creature.x + 32 * dx),
                               std::int16_t(h.creature.y + 32 * dy));
    cells->SetCount(20);
    Repaint();
    Shot("battle_quest2_battle1_move_waits");
    EXPECT_EQ(Visible(QuestPanelButtons, "MSEC"), "---C");
    DestroyPanelButtons();
}

} // namespace
