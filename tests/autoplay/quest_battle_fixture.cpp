#include "quest_battle_fixture.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_quest.h"
#include "battle/screen/battle_start.h"
#include "battle/commands/command_busy.h"
#include "battle/enemies/enemy_turn.h"
#include "battle/commands/hero_commands.h"
#include "battle/commands/item_commands.h"
#include "battle/commands/magic_commands.h"
#include "battle/screen/panel_buttons.h"
#include "battle/commands/panel_commands.h"
#include "battle/turn/turn_engine.h"
#include "battle/turn/turn_state.h"
#include "battle/screen/battle_words.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/random.h"
#include "shell/command_ids.h"
#include "shell/process.h"
#include "shell/startup_bitmaps.h"
#include "ui/bitmap_font.h"
#include "ui/dialog_table.h"
#include "ui/ui_fonts.h"

#include "support/quest_battle.h"

#include "backend/headless/headless_backend.h"
#include "gdi/picture.h"
#include "kernel/clock.h"
#include "user/message_queue.h"
#include "user/screen.h"

#include "w32.h"

#include <algorithm>
#include <filesystem>
#include <string>

using namespace w32;

namespace autoplay {
namespace {

// SetTimer and KillTimer must name the same id.
constexpr UINT_PTR kBattleTimer = 1;

void LoadStartupOnce() {
    // The loaded data outlives a single test, so this runs once per process. The flag is set
    // before the work, so a load that fails is not tried again by later tests.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    BindBitmapFonts(LoadBitmapA(nullptr, "Font"), LoadBitmapA(nullptr, "Font18g"),
                    LoadBitmapA(nullptr, "Font24"), LoadBitmapA(nullptr, "Font24g"));
    questbattle::BindGameSheets();
    ASSERT_TRUE(questbattle::LoadGameData());
    AimBattleQuestAtBuffers();
    InstallEnemyTurn();
    // The Items and Magic commands, as the game installs them.
    SetItemCommand(CH_Item);
    SetMagicCommand(CH_Magic);
}

bool HeroesSide() {
    return Battle.GetTurnState()->GetSide() == kHeroesSide;
}

// The second step of each command that waits for a target click.
struct SECONDSTEP {
    // The plain command; while it waits for its target, CommandMode holds this value plus
    // CommandWaitsForTarget.
    int command;
    int (*step)(POINT);
};
constexpr SECONDSTEP kSecondSteps[] = {
    {flags::CommandMove, CH_Move_2},     {flags::CommandOpen, CH_Open_2},
    {flags::CommandAttack, CH_Attack_2}, {flags::CommandItems, CH_Item_2},
    {flags::CommandMagic, CH_Magic_2},
};

// A click in the view: the waiting command's second step, or else the
// living hero under it (one that has not acted) taken in hand.
void OnViewClick(HWND hwnd, POINT p) {
    // A waiting command takes the click first, wherever it falls, so choosing a target never
    // selects another hero instead.
    for (const SECONDSTEP& s : kSecondSteps)
        if (GameFlags.Get(flags::CommandMode) == s.command + flags::CommandWaitsForTarget) {
            s.step(p);
            return;
        }
    // A hero can be taken in hand only on the heroes' side, with no command running and nobody
    // walking; otherwise the click is dropped.
    if (!HeroesSide() || wCommandBusy || bHeroWalking) return;
    POINT corner = p;
    // Changes the point in place from a screen position to its tile's corner, which is what
    // ObjectAt is asked about. ObjectAt then fills in the index of the hero found there.
    Battle.ScreenToTileCorner(&corner);
    int index = -1;
    if (Battle.ObjectAt(PackPos(corner.x, corner.y), &index, 1) != objectcode::Hero) return;
    Battle.SetSelectedHero(std::int16_t(index));
    // Posted rather than called, so WM_LB_Hero runs from the WM_COMMAND case once this click has
    // been handled.
    PostMessageA(hwnd, WM_COMMAND, cmd::HeroChosen, 0);
}

LRESULT StandInBattleScreen(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        Battle.Draw(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // The casts keep the sign of a coordinate: 0xFFFF is read as -1, not 65535.
        OnViewClick(hwnd, POINT{std::int16_t(LOWORD(lParam)), std::int16_t(HIWORD(lParam))});
        return 0;
    case WM_KEYDOWN:
        // The arrows scroll the view a cell, as on the battle screen.
        if (wParam == VK_LEFT) Battle.ScrollLeft();
        if (wParam == VK_RIGHT) Battle.ScrollRight();
        if (wParam == VK_UP) Battle.ScrollUp();
        if (wParam == VK_DOWN) Battle.ScrollDown();
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_TIMER:
        // Each tick does one thing at most. A walking hero is moved first, so the enemies wait
        // until the walk is over, and they stop acting once the battle has a result.
        if (bHeroWalking)
            MoveHero(hwnd);
        else if (!HeroesSide() && GameFlags.Get(flags::BattleResult) == 0)
            EnemyTurn();
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case cmd::HeroChosen:
            WM_LB_Hero(hwnd);
            return 0;
        case cmd::EndTurn:
            OnEndTurnButton(hwnd);
            return 0;
        case cmd::CancelCommand:
            OnCancelButton(hwnd);
            return 0;
        default:
            return 0;
        }
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// Preset party `preset` led by quest `quest`'s hero, everyone at full HP.
PARTY FreshParty(int quest, int preset) {
    // A copy, so the preset table stays as it was for other tests. The quest's hero takes the
    // first place before the loop, and so is revived and healed with the rest.
    PARTY party = PresetParties[preset];
    party.member[0] = QuestHeroes[quest];
    for (int i = 0; i < party.MemberCount(); ++i) {
        party.member[i].SetAlive(1);
        party.member[i].RefillHP();
    }
    return party;
}

} // namespace

void QuestBattleTest::SetUp() {
    // Time is virtual from the start, so timers and tick counts don't depend on the speed of the
    // machine.
    plat::Clock::Get().UseVirtualTime(100000);
    auto backend = std::make_unique<plat::HeadlessBackend>();
    // The handler is installed before any player exists; until Play makes one it returns false,
    // meaning that nothing was done.
    backend->SetIdleHandler([this] { return player && player->OnIdle(); });
    plat::InstallBackend(std::move(backend));
    LoadStartupOnce();
    UiFonts.Create();
    InitDialogItemTables();
    // Cleared before the window exists, so its first messages meet no flags left by an earlier
    // test.
    GameFlags.Clear();
    WNDCLASSA wc{};
    wc.lpfnWndProc = StandInBattleScreen;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "AutoplayBattleScreen";
    RegisterClassA(&wc);
    hWndMain = CreateWindowExA(0, "AutoplayBattleScreen", "Orlemarch II", WS_POPUP, 0, 0, 800, 600,
                               nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hWndMain, SW_SHOWNORMAL);
}

void QuestBattleTest::TearDown() {
    // The timer goes first and the window only after the battle's lists are freed, while hWndMain
    // still names it.
    KillTimer(hWndMain, kBattleTimer);
    DestroyPanelButtons();
    Battle.FreeCellList();
    Battle.FreeHighlights();
    Battle.FreeMoves();
    Battle.FreePath();
    Battle.SetCurrentMember(nullptr);
    DestroyWindow(hWndMain);
    hWndMain = nullptr;
    GameFlags.Clear();
    nCommandStep = 0;
    nItemsGiven = 0;
    wCommandBusy = 0;
    bHeroWalking = 0;
    // The player goes before the backend is replaced; the old idle handler tests for a null
    // player, so it stays harmless in between.
    player.reset();
    // Replaces the backend whose idle handler holds this fixture's address, since the fixture is
    // about to be destroyed.
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
    MSG m;
    // Empties the queue, so messages left from this test don't reach the next one's loop.
    while (plat::TakeMessage(&m))
        DispatchMessageA(&m);
    plat::Clock::Get().UseRealTime();
}

void QuestBattleTest::LoadBattle(int questIndex, int battle, long start, int preset) {
    questNumber = questIndex;
    battleNumber = battle;
    startMs = start;
    training = false;
    // The clock must be set before Reseed, which takes its seed from the tick count; the other way
    // round, the same start would not repeat the same battle.
    plat::Clock::Get().UseVirtualTime(std::uint64_t(start));
    Random.Reseed();
    QuestProgress.SetBattle(std::uint16_t(battle));
    ClearQuestBuffers();
    ASSERT_EQ(LoadQuestBattle(QuestFilePath(questNumber), QuestProgress, CurrentQuest), 1);
    QUEST& quest = *Battle.GetQuest();
    // The file is loaded into CurrentQuest, but the battle is played on Battle's own quest. Map
    // image, enemies and boxes are copied across first, and the enemies are then reset in that
    // copy.
    quest.Image() = CurrentQuest.Image();
    std::copy_n(CurrentQuest.GetEnemies(), CurrentQuest.GetEnemyCount(), quest.GetEnemies());
    std::copy_n(CurrentQuest.GetBoxes(), CurrentQuest.GetBoxCount(), quest.GetBoxes());
    for (std::uint16_t i = 0; i < quest.GetEnemyCount(); ++i)
        quest.ResetEnemy(i);

    Battle.SetParty(FreshParty(questNumber, preset));
    // Attached only after SetParty and the quest copy, so the turn state starts from the party and
    // enemies of this battle.
    Battle.GetTurnState()->Attach(Battle.GetParty(), Battle.GetQuest());
    *Battle.GetTurnState()->GetSidePtr() = kHeroesSide;
    GameFlags.Set(flags::Phase, flags::PhaseBattle);
    // The map is composed with the window's device context before the party is set up on it; the
    // context is borrowed and must be released.
    HDC dc = GetDC(hWndMain);
    Battle.SetupLevel(&quest.Image().cells[0][0], dc, StartupBitmaps.hBackGrd, 0);
    Battle.SetupParty(dc);
    ReleaseDC(hWndMain, dc);
    Battle.SetSelectedHero(0);
    Battle.NewCellList();
    CreatePanelButtons(nullptr, hWndMain);
    UpdatePanelButtons();
    InvalidateRect(hWndMain, nullptr, TRUE);
    // Without this timer no hero would finish a walk and the enemies' side would never move.
    SetTimer(hWndMain, kBattleTimer, 100, nullptr);
}

void QuestBattleTest::LoadTraining(int questIndex, int battle, long start, int preset) {
    questNumber = questIndex;
    battleNumber = battle;
    startMs = start;
    training = true;
    plat::Clock::Get().UseVirtualTime(std::uint64_t(start));
    GameFlags.Set(flags::QuestNumber, questIndex);
    QuestProgress.SetBattle(std::uint16_t(battle));
    // StartTraining is given only the window, so quest number, battle and party must already be in
    // the globals when it is called.
    PlayerParty = FreshParty(questIndex, preset);
    ASSERT_EQ(StartTraining(hWndMain), 0);
    ASSERT_EQ(GameFlags.Get(flags::Training), 1);
    // Set only after both checks: an ASSERT that fails returns from this function at once.
    SetTimer(hWndMain, kBattleTimer, 100, nullptr);
}

BATTLERECORD QuestBattleTest::Play(int turnLimit) {
    // From here on the idle handler has a player to call, so the battle must be loaded before
    // Play.
    player = std::make_unique<BATTLEPLAYER>(turnLimit, true);
    MSG m;
    // Runs until GetMessageA returns zero, which happens when WM_QUIT is taken from the queue.
    while (GetMessageA(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    BATTLERECORD r = player->Record();
    r.quest = training ? "Training" : GameBuffers.pQuestTitle;
    // For training the opponent's index stands in for the battle number. By the formula in the
    // header, quest 0 battle 1 gives 0 and quest 3 battle 11 gives 40, the last of the 41.
    r.battle = training ? TrainingOpponentIndex(questNumber, battleNumber, kTrainingOpponents)
                        : battleNumber;
    r.startTicks = startMs;
    return r;
}

void QuestBattleTest::Shot(const char* name) {
    MSG m;
    // Lets waiting messages, paints among them, run first so that the picture shows the current
    // state.
    while (plat::TakeMessage(&m))
        DispatchMessageA(&m);
    std::filesystem::create_directories("shots");
    ASSERT_TRUE(plat::WritePng(std::string("shots/") + name + ".png", plat::ComposeScreen()));
}

} // namespace autoplay
