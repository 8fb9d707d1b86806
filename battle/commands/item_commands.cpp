/*
 * Runs the Items command in two halves. CH_Item lets the dialog edit a working copy of the hero,
 * writes it back and offers the targets for a use or a give; CH_Item_2 takes the click and follows
 * nItemUseMode. A potion is an action and ends through FinishAction, whereas a give returns to the
 * menu and is counted in nItemsGiven. The item's id and position are read from the shared choice
 * words, which must stay unchanged between the two halves.
 */
#include "battle/commands/item_commands.h"

#include "battle/turn/action_resolution.h"
#include "battle/scene/action_scene.h"
#include "battle/screen/battle.h"
#include "battle/dialogs/battle_dialog_common.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialog_rules.h"
#include "battle/dialogs/battle_dialogs.h"
#include "battle/turn/combat.h"
#include "battle/commands/command_steps.h"
#include "battle/commands/hero_commands.h"
#include "battle/commands/item_choices.h"
#include "battle/grid/moves.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "shell/process.h"
#include "ui/table_dialog.h"

#include "w32.h"

using namespace w32;
using namespace cmdstep;

namespace {

constexpr int kNoItemsText = 569;
constexpr int kPartyInventoryCaption = 570;
constexpr int kNobodyText = 563;
constexpr int kInventoryCaption = 638;
constexpr int kNoHealingNeeded = 635;
constexpr int kNoMpNeeded = 640;
constexpr int kFullPackText = 554;
constexpr int kGameCaption = 549;
constexpr int kGiveQuestion = 525; // "Do you want to give this\n%s to %s."
constexpr int kGiveCaption = 567;

// Occupant ids count from 1: id 3 is party index 2.
HERO& Target(int id) {
    return *Battle.GetHero(std::int16_t(id - 1));
}

// A potion on a hero who lacks nothing it gives: the message, and the
// command keeps waiting. True when the target needs it.
bool TargetNeedsPotion(const ITEM& potion, const HERO& target) {
    if (potion.GetKind() == KIND_HEALING_POTION &&
        target.creature.GetMaxHP() - target.GetHitPoints() == 0) {
        Notice(kNoHealingNeeded, kInventoryCaption, NameOf(target));
        return false;
    }
    if (potion.GetKind() == KIND_MAGIC_POTION &&
        target.creature.GetMaxMP() - target.GetMagicPoints() == 0) {
        Notice(kNoMpNeeded, kInventoryCaption, NameOf(target));
        return false;
    }
    return true;
}

// Both refusals come before BeginAction, so a return of 0 leaves the highlights and the wait as
// they were.
int UsePotion(int id) {
    const ITEM& potion = GetItem(nUseItemId);
    HERO& target = Target(id);
    if (!TargetNeedsPotion(potion, target)) return 0;
    const std::int16_t user = Battle.GetSelectedHero();
    const std::int32_t kind = PotionActionKind(potion.GetKind(), id - 1 == user);
    if (kind == 0) return 0;
    Combat.item = nUseItemId;
    Combat.kind = kind;
    BeginAction();
    ResolveAction(kNoIndex, kQuestEnemy, user, std::int16_t(id - 1));
    // The potion leaves the pack only once the action is resolved, so a refused click costs
    // nothing.
    Member().TakeItem(nUseItemPos);
    PlayScene();
    FinishAction();
    Redraw("CH_Item_2");
    return 1;
}

// A give asks first; either way the menu comes back, without Move and
// Cancel once something was given.
int GiveItem(int id) {
    HERO& target = Target(id);
    // Tested before the question, so that the AddItem below has a slot to fill and the item taken
    // from the giver is not lost.
    if (target.CountFreeSlots() == 0) {
        Notice(kFullPackText, kGameCaption, NameOf(target));
        BackToCommandMenu();
        return 1;
    }
    const std::string question = bdlgutil::Formatted(
        kGiveQuestion, std::string(GetItem(nUseItemId).GetName()), NameOf(target));
    if (Ask(question.c_str(), kGiveCaption)) {
        target.AddItem(Member().TakeItem(nUseItemPos));
        // The before-image must lose the item too. Otherwise BackToCommandMenu, which at step 2
        // copies CurrentHero over the member, would give it back to the giver while the receiver
        // keeps it. It also takes the present cell, so an earlier walk can no longer be undone.
        CurrentHero = Member();
        ++nItemsGiven;
    }
    BackToCommandMenu();
    return 1;
}

} // namespace

// The 0 for other kinds makes UsePotion refuse the item.
std::int32_t PotionActionKind(std::int16_t itemKind, bool onUser) {
    if (itemKind == KIND_HEALING_POTION) return onUser ? ACTION_DRINK_HEALING : ACTION_GIVE_HEALING;
    if (itemKind == KIND_MAGIC_POTION) return onUser ? ACTION_DRINK_MP : ACTION_GIVE_MP;
    return 0;
}

void CH_Item() {
    if (!HasLooseItems(CurrentHero)) {
        Notice(kNoItemsText, kPartyInventoryCaption, NameOf(CurrentHero));
        BackToCommandMenu();
        return;
    }
    UndoHero = CurrentHero;
    // The dialog works on CurrentHero, so it gets the member as he is now, after any walk;
    // UndoHero keeps the old cell meanwhile.
    CurrentHero = Member();
    InstallBattleDialogRows();
    const int result = RunTableDialog(hWndMain, bdlg::kItems, ItemsDlgProc);
    // Whatever was thrown away is gone; the before-image keeps its cell.
    Member() = CurrentHero;
    CurrentHero.creature.SetLocation(UndoHero.creature.GetLocation());
    if (result != 1 && result != bdlg::kItemGiven) {
        BackToCommandMenu();
        return;
    }
    MOVES& grid = NewGrid();
    if (result == 1) {
        // With no target for the potion the command goes back without a notice, unlike the give
        // below.
        grid.SetupUseItem();
        if (grid.CountTargetsInRange() == 0) {
            BackToCommandMenu();
            return;
        }
        WaitOnCellsInRange("CH_Item 1");
        return;
    }
    grid.SetupGiveItem();
    WaitForTarget(grid.CountTargetsInRange(), TargetCells::InRange, kNobodyText, kInventoryCaption,
                  NoticeArg::None, "CH_Item 2");
}

int CH_Item_2(POINT click) {
    std::uint32_t corner = 0;
    const int id = CandidateAt(click, &corner);
    // Drops misses (-1), cells without an occupant (0) and ids beyond the party, which would index
    // past its members.
    if (id <= 0 || id > Battle.GetParty()->MemberCount()) return 0;
    if (nItemUseMode == kItemUsePotion) return UsePotion(id);
    if (nItemUseMode == kItemGive) return GiveItem(id);
    return 0;
}
