/*
 * Takes the selected hero in hand, runs the command menu and starts the chosen command. Move, Open
 * and Attack work in two halves: the first marks a grid and waits, the second acts on the clicked
 * cell. Stay and Equip need no target. nCommandStep tells how far the turn has come, and
 * CurrentHero keeps the hero as he was, so BackToCommandMenu can restore him. An action that is
 * carried out ends through FinishAction, a command given up through BackToCommandMenu; a walk ends
 * in neither, but sets bHeroWalking.
 */
#include "battle/commands/hero_commands.h"

#include "battle/turn/action_resolution.h"
#include "battle/scene/action_scene.h"
#include "battle/screen/battle.h"
#include "battle/turn/combat.h"
#include "battle/commands/command_busy.h"
#include "battle/commands/command_steps.h"
#include "battle/commands/command_menu_dlg.h"
#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/turn/turn_engine.h"
#include "battle/screen/battle_words.h"
#include "data/fatal.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "battle/screen/battle_songs.h"
#include "shell/breadcrumb.h"
#include "shell/command_ids.h"
#include "shell/hook_registry.h"
#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/message_box_layouts.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace w32;
using namespace cmdstep;

namespace {

HEROCOMMAND itemCommand = nullptr;
HEROCOMMAND magicCommand = nullptr;
EQUIPDIALOG equipDialog = nullptr;
// The initializer registers the three pointers before main code uses them; && stops at the first
// registration that fails.
const bool kRegistered = RegisterHook("ItemCommand", &itemCommand) &&
                         RegisterHook("MagicCommand", &magicCommand) &&
                         RegisterHook("EquipDialog", &equipDialog);

// String-table ids of the commands' captions and notices.
constexpr int kMoveCaption = 602;
constexpr int kCannotMoveText = 603;
constexpr int kAttackCaption = 605;
constexpr int kCannotAttackText = 606;
constexpr int kOpenCaption = 615;
constexpr int kNoBoxBesideText = 616;
constexpr int kItemFromBoxText = 618;
constexpr int kGoldFromBoxText = 619;
constexpr int kInventoryFullText = 621;

constexpr std::int16_t kGoldBox = 1;
constexpr std::int16_t kFirstItemBox = 2;
constexpr std::int16_t kLastItemBox = 5;
constexpr std::int16_t kOpenBoxFrame = 32;
constexpr std::int16_t kHeroAttacks = 1;

std::string MemberName() {
    return NameOf(Member());
}

// The mode is set before the command starts, because WaitForTarget adds its wait bit to it and
// BackToCommandMenu may clear it again. A hook that is still null gives the command up at once.
void RunCommand(int result) {
    switch (result) {
    case menucmd::Move:
        SetMode(flags::CommandMove);
        CH_Move();
        return;
    case menucmd::Stay:
        SetMode(flags::CommandStay);
        CH_Stay();
        return;
    case menucmd::Open:
        SetMode(flags::CommandOpen);
        CH_Open();
        return;
    case menucmd::Items:
        SetMode(flags::CommandItems);
        itemCommand ? itemCommand() : BackToCommandMenu();
        return;
    case menucmd::Equip:
        SetMode(flags::CommandEquip);
        CH_Equip();
        return;
    case menucmd::Attack:
        SetMode(flags::CommandAttack);
        CH_Attack();
        return;
    case menucmd::Magic:
        SetMode(flags::CommandMagic);
        magicCommand ? magicCommand() : BackToCommandMenu();
        return;
    case menucmd::Cancel:
        BackToCommandMenu();
        return;
    default:
        return;
    }
}

} // namespace

void WM_LB_Hero(HWND window) {
    const std::int16_t selected = Battle.GetSelectedHero();
    // The index may come from a saved game: one outside the party takes no
    // hero in hand.
    if (selected < 0 || selected >= Battle.GetParty()->GetCount()) return;
    HERO* hero = Battle.GetHero(selected);
    // Only a fresh take saves the before-image. When the menu reopens after a walk the step is not
    // kNoCommandStep, so CurrentHero keeps the cell the hero walked from.
    if (nCommandStep == kNoCommandStep) {
        AssertPointer(hero);
        Battle.SetCurrentMember(hero);
        CurrentHero = *hero;
    }
    wCommandBusy |= kBusyMenuOpen;
    NODELIST* cells = Battle.NewCellList();
    UpdatePanelButtons();
    if (hero->IsAlive()) Battle.GetTurnState()->ListOneHero(cells, selected);
    // Copies the list just filled, so it must follow ListOneHero; a dead hero leaves the list
    // without his cell.
    HighlightCellList();
    Battle.CenterOn(hero->creature.GetLocation());
    Redraw("WM_LB_Hero");
    InstallCommandMenuRows();
    RunCommand(RunTableDialog(window, kCommandMenuDialog, CommandMenuDlgProc));
}

// The flood starts at the hero's own location, and its count decides between the wait and the
// notice. The path list is renewed here for the walk that CH_Move_2 plans.
void CH_Move() {
    Battle.FreeCellList();
    Battle.FreeMoves();
    Battle.NewPathList();
    MOVES& grid = NewGrid();
    grid.SetupMove();
    const int count = grid.FloodReachable(Member().creature.GetLocation());
    WaitForTarget(count, TargetCells::Reachable, kCannotMoveText, kMoveCaption, NoticeArg::HeroName,
                  "CH_Move");
}

void CH_Open() {
    MOVES& grid = NewGrid();
    grid.SetupOpen();
    WaitForTarget(grid.CountTargetsInRange(), TargetCells::InRange, kNoBoxBesideText, kOpenCaption,
                  NoticeArg::None, "CH_Open");
}

void CH_Attack() {
    MOVES& grid = NewGrid();
    grid.SetupAttack();
    WaitForTarget(grid.CountTargetsInRange(), TargetCells::InRange, kCannotAttackText,
                  kAttackCaption, NoticeArg::HeroName, "CH_Attack");
}

void CH_Stay() {
    FinishAction();
}

// Unlike Open and Attack this accepts the value 0, since a cell to walk to needs no occupant; only
// -1 is a miss.
int CH_Move_2(POINT click) {
    std::uint32_t corner = 0;
    if (CandidateAt(click, &corner) < 0) return 0;
    BeginAction();
    Battle.SetWalkTarget(corner);
    const std::uint32_t from = Member().creature.GetLocation();
    // Locations are packed pixel positions, while the path is planned in cells, so all four
    // coordinates are converted.
    Battle.PlanHeroPath(PixelToCell(PosX(from)), PixelToCell(PosY(from)), PixelToCell(PosX(corner)),
                        PixelToCell(PosY(corner)));
    // The action is not finished here: the busy bit set by BeginAction stays on during the walk,
    // while the cleared mode means no target is awaited any more.
    bHeroWalking = 1;
    SetMode(flags::CommandNone);
    return 1;
}

int CH_Open_2(POINT click) {
    std::uint32_t corner = 0;
    const int id = CandidateAt(click, &corner);
    if (id <= 0) return 0;
    // Occupant ids count from 1 and box indexes from 0, so id 3 is box 2. Id 255 is the goal
    // object and is marked by a null box.
    TBOX* box = id == kGoalId ? nullptr : Battle.GetQuest()->GetBox(std::uint16_t(id - 1));
    // Tested before BeginAction and before the box changes, so a refused box stays unopened. Gold
    // takes no inventory slot and is let through with a full pack.
    if (box && box->GetKind() != kGoldBox && Member().CountFreeSlots() == 0) {
        Notice(kInventoryFullText, kOpenCaption, MemberName());
        BackToCommandMenu();
        return 1;
    }
    BeginAction();
    if (!box) {
        Battle.GetQuest()->GetGoal()->SetState(kGoalFound);
        Redraw("CH_Open_2 1");
        // The result is stored before FinishAction runs the turn engine; the posted message is
        // handled only after this click has returned.
        GameFlags.Set(flags::BattleResult, flags::ResultWon);
        FinishAction();
        PostMessageA(hWndMain, WM_COMMAND, cmd::EndOfBattle, 0);
        return 1;
    }
    box->SetUnopened(0);
    box->SetFrame(kOpenBoxFrame);
    Redraw("CH_Open_2 1");
    const std::int16_t kind = box->GetKind();
    if (kind == kGoldBox) {
        char text[kStringSlotBytes + 32];
        std::snprintf(text, sizeof text, LoadResString(kGoldFromBoxText, 0),
                      static_cast<unsigned long>(box->GetGold()));
        // A damaged file's box may hold more than the 32-bit signed gold can
        // take; it must never take gold away.
        const std::uint32_t gold = std::min<std::uint32_t>(box->GetGold(), kMaxGold);
        Battle.GetParty()->AddGold(std::int32_t(gold));
        ShowMessageBox(hWndMain, text, LoadResString(kOpenCaption, 1), kBoxOk);
    } else if (kind >= kFirstItemBox && kind <= kLastItemBox) {
        // Goes into the battle's record, not CurrentHero. FinishAction does not copy the
        // before-image back, so the item stays.
        Member().AddItem(std::uint16_t(box->GetItem()));
        Notice(kItemFromBoxText, kOpenCaption, std::string(box->GetItemName()));
    }
    FinishAction();
    Redraw("CH_Open_2 2");
    return 1;
}

// The outcome is resolved first and the scene played afterwards, so Combat must be filled before
// ResolveAction. Ids map as for boxes: id 4 is quest enemy 3, and 255 is the goal enemy, passed by
// its flag without an index.
int CH_Attack_2(POINT click) {
    std::uint32_t corner = 0;
    const int id = CandidateAt(click, &corner);
    if (id <= 0) return 0;
    BeginAction();
    Combat.kind = kHeroAttacks;
    Combat.item = 0;
    const std::int16_t hero = Battle.GetSelectedHero();
    if (id == kGoalId)
        ResolveAction(kNoIndex, kGoalEnemy, hero, kNoIndex);
    else
        ResolveAction(std::int16_t(id - 1), kQuestEnemy, hero, kNoIndex);
    PlayScene();
    Redraw("CH_Attack_2 1");
    FinishAction();
    // Drawn again because FinishAction has let the turn engine move on since the last redraw.
    Redraw("CH_Attack_2 2");
    return 1;
}

// The dialog edits CurrentHero, so the before-image is set aside and the present member put in its
// place. Accepted equipment is copied back to the member and the sprites are set up anew.
void CH_Equip() {
    const HERO kept = CurrentHero;
    CurrentHero = Member();
    const int result = equipDialog ? equipDialog(hWndMain) : 0;
    if (result == 1) {
        Member() = CurrentHero;
        HDC dc = GetDC(hWndMain);
        Battle.SetupHeroSprites(dc);
        ReleaseDC(hWndMain, dc);
    } else {
        // A cancelled dialog leaves nothing behind, whatever it touched.
        CurrentHero = kept;
    }
    // The before-image takes the new equipment but keeps its old cell. A hero who walked from A to
    // B and then equips stands at B, and a later Cancel still takes him back to A.
    CurrentHero.creature.SetLocation(kept.creature.GetLocation());
    BackToCommandMenu();
}

// Steps run 1 first menu, 2 its command, 3 menu after a walk, 4 its command. Giving up at 1
// releases the hero. At 2 or 3 he is restored from CurrentHero, which undoes a walk, and the menu
// starts afresh.
void BackToCommandMenu() {
    wCommandBusy = 0;
    switch (nCommandStep) {
    case kFirstMenuStep:
        Member() = CurrentHero;
        nCommandStep = kNoCommandStep;
        SetMode(flags::CommandNone);
        TurnCanceled();
        return;
    case kFirstCommandStep:
    case kMenuAfterWalkStep:
        Member() = CurrentHero;
        nCommandStep = kNoCommandStep;
        SetMode(flags::CommandNone);
        break;
    case kCommandAfterWalkStep:
        // The walk stands when only the command after it is given up: the step goes from 4 back to
        // 2, and the reopening menu counts it to 3 again.
        nCommandStep = kFirstCommandStep;
        SetMode(flags::CommandNone);
        break;
    default:
        break;
    }
    // Posted and not called, so the menu opens after the present handler has returned instead of
    // nesting inside it.
    PostMessageA(hWndMain, WM_COMMAND, cmd::HeroChosen, 0);
}

void SetItemCommand(HEROCOMMAND command) {
    itemCommand = command;
}
void SetMagicCommand(HEROCOMMAND command) {
    magicCommand = command;
}
void SetEquipDialog(EQUIPDIALOG run) {
    equipDialog = run;
}
