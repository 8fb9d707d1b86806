/*
 * Carries out what the hero commands have in common, from a fresh grid to the end of the action.
 * NewGrid gives Battle a MOVES object, the command marks its targets on it, and WaitForTarget
 * turns the marks into a cell list with a highlighted copy. CandidateAt later looks the click up
 * in that list, BeginAction ends the choosing, and FinishAction hands over to the turn engine. The
 * marks must be set before the wait begins, as the list is filled at that moment.
 */
#include "battle/commands/command_steps.h"

#include "battle/scene/action_scene.h"
#include "battle/screen/battle.h"
#include "battle/commands/command_busy.h"
#include "battle/commands/hero_commands.h"
#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/turn/turn_engine.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/hero.h"
#include "data/tile.h"
#include "battle/screen/battle_songs.h"
#include "shell/breadcrumb.h"
#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/message_box_layouts.h"
#include "ui/res_strings.h"

#include "w32.h"

#include <cstdio>

using namespace w32;

namespace cmdstep {

void Redraw(const char* label) {
    HDC dc = GetDC(hWndMain);
    SetStep(label);
    Battle.Draw(dc);
    ReleaseDC(hWndMain, dc);
}

void SetMode(int mode) {
    GameFlags.Set(flags::CommandMode, mode);
}

HERO& Member() {
    return *Battle.GetCurrentMember();
}

std::string NameOf(const HERO& hero) {
    return std::string(hero.creature.GetName());
}

// A string without %s ignores the extra argument, so callers may leave arg empty. Text too long
// for the buffer is cut off, not written past its end.
void Notice(int textId, int captionId, const std::string& arg) {
    char text[kStringSlotBytes + 64];
    std::snprintf(text, sizeof text, LoadResString(textId, 0), arg.c_str());
    ShowMessageBox(hWndMain, text, LoadResString(captionId, 1), kBoxOk);
}

bool Ask(const char* text, int captionId) {
    return ShowMessageBox(hWndMain, text, LoadResString(captionId, 1), kBoxYesNo) == IDYES;
}

// The words are cleared first, so that ActionComplete already finds no command under way.
void FinishAction() {
    wCommandBusy = 0;
    SetMode(flags::CommandNone);
    nItemsGiven = 0;
    ActionComplete();
}

// The grid belongs to Battle, so the returned reference holds only until the next NewGrid or
// FreeMoves. The cell list goes too, as it was made from the old grid.
MOVES& NewGrid(std::int16_t selectedSpell) {
    Battle.FreeCellList();
    Battle.FreeMoves();
    GRIDCONTEXT context;
    context.tiles = GameBuffers.pTileTable;
    context.tileCount = GameBuffers.pTileTable ? kTileCapacity : 0;
    context.selectedSpell = selectedSpell;
    auto* grid = new MOVES(Battle.GetParty(), Battle.GetQuest(), &Member(), nullptr,
                           Battle.GetLevelTiles(), context);
    Battle.SetMoves(grid);
    return *grid;
}

// The highlights are a separate copy so that BeginAction can free them while the cell list stays
// readable.
void HighlightCellList() {
    NODELIST* cells = Battle.GetCellList();
    Battle.SetHighlights(cells ? new NODELIST(*cells) : nullptr);
}

namespace {

void WaitOnCells(TargetCells cells, const char* label) {
    UpdatePanelButtons();
    // The wait bit is added to the mode, which thus still tells which command is waiting.
    SetMode(GameFlags.Get(flags::CommandMode) | flags::CommandWaitsForTarget);
    MOVES& grid = *Battle.GetMoves();
    NODELIST* list = Battle.NewCellList();
    if (cells == TargetCells::Reachable)
        grid.ListReachable(list);
    else
        grid.ListInRange(list);
    HighlightCellList();
    Redraw(label);
}

} // namespace

void WaitOnCellsInRange(const char* label) {
    WaitOnCells(TargetCells::InRange, label);
}

void WaitForTarget(int count, TargetCells cells, int textId, int captionId, NoticeArg arg,
                   const char* label) {
    if (count == 0) {
        Notice(textId, captionId, arg == NoticeArg::HeroName ? NameOf(Member()) : std::string());
        BackToCommandMenu();
        return;
    }
    WaitOnCells(cells, label);
}

// A result of 0 is a listed cell whose value is 0, distinct from the -1 of a miss. The corner is
// written in either case, so callers must test the result before they use it.
int CandidateAt(POINT click, std::uint32_t* corner) {
    Battle.ScreenToTileCorner(&click);
    *corner = PackLocation(std::int16_t(click.x), std::int16_t(click.y));
    NODELIST* cells = Battle.GetCellList();
    if (!cells || !cells->HitTest(*corner)) return -1;
    return int(cells->GetValue());
}

void BeginAction() {
    Battle.FreeHighlights();
    wCommandBusy |= kBusyActionRuns;
    UpdatePanelButtons();
}

void SceneSong() {
    StartSceneSong();
}

void BattleSong() {
    StartBattleSong();
}

void PlayScene() {
    SceneSong();
    RunActionScene(hWndMain);
    BattleSong();
}

} // namespace cmdstep
