/*
 * Runs the Magic command from the scroll dialog to the spell's scene. The chosen spell's kind
 * picks the path: resurrecting and turning MP into HP finish inside CH_Magic, the others wait for
 * a click that CH_Magic_2 resolves. Each cast fills Combat before ResolveAction and plays the
 * scene after it. A spell with an area above 1 then goes through AreaEffect, which repeats this
 * for each occupant it lists. nSelectedSpell has to stay the same throughout, as Spell() looks the
 * item up anew at every call.
 */
#include "battle/commands/magic_commands.h"

#include "battle/turn/action_resolution.h"
#include "battle/scene/action_scene.h"
#include "battle/screen/battle.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialogs.h"
#include "battle/turn/combat.h"
#include "battle/commands/command_steps.h"
#include "battle/commands/hero_commands.h"
#include "battle/commands/item_choices.h"
#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/turn/turn_engine.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "sheets/battle_lists.h"
#include "shell/delay.h"
#include "shell/process.h"
#include "ui/table_dialog.h"

#include "w32.h"

#include <vector>

using namespace w32;
using namespace cmdstep;

namespace {

constexpr int kNoDeadText = 633;
constexpr int kNoRoomText = 632;
constexpr int kNoHealingNeeded = 635;
constexpr int kNoTargetText = 631;
constexpr DWORD kAreaPause = 500;

const ITEM& Spell() {
    return GetItem(std::uint16_t(nSelectedSpell));
}

std::int16_t Caster() {
    return Battle.GetSelectedHero();
}

// A spell on the enemy of occupant id: the goal enemy by its flag.
void ResolveOnEnemy(int id) {
    if (id == kGoalId)
        ResolveAction(kNoIndex, kGoalEnemy, Caster(), kNoIndex);
    else
        ResolveAction(std::int16_t(id - 1), kQuestEnemy, Caster(), kNoIndex);
}

// Looks for a dead hero, then for a free cell in range, and only then asks whom to revive, so the
// choice is not offered when it could not be carried out.
void Resurrect() {
    if (CountDeadHeroes(Battle) == 0) {
        Notice(kNoDeadText, kMagicCaption);
        BackToCommandMenu();
        return;
    }
    MOVES& grid = NewGrid(nSelectedSpell);
    grid.SetupResurrect();
    std::uint32_t cell = 0;
    if (grid.CountFreeCellsInRange(&cell) == 0) {
        Notice(kNoRoomText, kMagicCaption, NameOf(Member()));
        BackToCommandMenu();
        return;
    }
    SetMode(GameFlags.Get(flags::CommandMode) | flags::CommandWaitsForTarget);
    BeginAction();
    const int chosen = ChooseResurrectTarget(Battle);
    // Covers both a cancelled choice of -1 and an index beyond the party. BackToCommandMenu clears
    // the busy bits that BeginAction set.
    if (chosen < 0 || chosen >= Battle.GetParty()->MemberCount()) {
        BackToCommandMenu();
        return;
    }
    HERO& revived = *Battle.GetHero(std::int16_t(chosen));
    // The grid reports the free cell in cell units while a creature's location is in pixels: cell
    // (3, 5) becomes (3 * kCellPixels, 5 * kCellPixels).
    revived.creature.SetLocation(PackLocation(std::int16_t(PosX(cell) * kCellPixels),
                                              std::int16_t(PosY(cell) * kCellPixels)));
    // The hero is placed and revived before ResolveAction, which then treats him as the target of
    // an ordinary heal.
    revived.Revive();
    Combat.item = nSelectedSpell;
    Combat.kind = ACTION_HEAL_OTHER;
    ResolveAction(kNoIndex, kQuestEnemy, Caster(), std::int16_t(chosen));
    PlayScene();
    FinishAction();
    Redraw("CH_Magic");
}

// The caster is also the target, so no grid or click is needed. SelfHealAmounts returns false when
// there is nothing to heal; otherwise the MP cost travels in Combat.power and the healing in
// Combat.amount.
void SelfHeal() {
    std::int32_t cost = 0, amount = 0;
    if (!SelfHealAmounts(Member(), &cost, &amount)) {
        Notice(kNoHealingNeeded, kMagicCaption, NameOf(Member()));
        BackToCommandMenu();
        return;
    }
    Combat.power = cost;
    Combat.amount = amount;
    Combat.kind = ACTION_MP_TO_HP;
    Combat.item = nSelectedSpell;
    SceneSong();
    ResolveAction(kNoIndex, kQuestEnemy, Caster(), Caster());
    RunActionScene(hWndMain);
    BattleSong();
    FinishAction();
    Redraw("CH_Magic 1");
}

// Resolves the spell on the clicked target; false when it is refused and
// the command waits on.
bool ResolveOnTarget(int id) {
    Combat.item = nSelectedSpell;
    switch (Spell().GetKind()) {
    case KIND_ATTACK_SPELL:
        Combat.kind = ACTION_HERO_SPELL;
        ResolveOnEnemy(id);
        return true;
    case KIND_LEAVE_ONE_HP_SPELL:
        Combat.kind = ACTION_HERO_ONE_HP_SPELL;
        ResolveOnEnemy(id);
        return true;
    case KIND_HEALING_SPELL: {
        // Only heroes can be healed; a larger id, such as the goal's 255 in a smaller party, would
        // not be a party index.
        if (id > Battle.GetParty()->MemberCount()) return false;
        const HERO& target = *Battle.GetHero(std::int16_t(id - 1));
        // A target at full HP is refused only for a single-cell spell. With a larger area the
        // click also sets the centre, and heroes around it may need the healing.
        if (target.creature.GetMaxHP() - target.GetHitPoints() == 0 && Spell().GetArea() == 1) {
            Notice(kNoHealingNeeded, kMagicCaption, NameOf(target));
            return false;
        }
        Combat.kind = id - 1 == Caster() ? ACTION_HEAL_SELF : ACTION_HEAL_OTHER;
        ResolveAction(kNoIndex, kQuestEnemy, Caster(), std::int16_t(id - 1));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

// The caster needs a kind of his own only for healing. Kinds without an area form give 0, which
// AreaEffect uses to leave early.
std::int32_t AreaActionKind(std::int16_t spellKind, bool onCaster) {
    if (spellKind == KIND_ATTACK_SPELL) return ACTION_AREA_HERO_SPELL;
    if (spellKind == KIND_HEALING_SPELL)
        return onCaster ? ACTION_AREA_HEAL_SELF : ACTION_AREA_HEAL_OTHER;
    return 0;
}

void CH_Magic() {
    if (HasScrolls() == 0) {
        BackToCommandMenu();
        return;
    }
    InstallBattleDialogRows();
    if (RunTableDialog(hWndMain, bdlg::kMagic, MagicDlgProc) != 1) {
        BackToCommandMenu();
        return;
    }
    const std::int16_t caster = Caster();
    // The bounds test keeps the write inside aLastSpell, which has one entry per hero index.
    if (caster >= 0 && caster < kLastSpellSlots) CopySpellName(aLastSpell[caster], Spell());
    switch (Spell().GetKind()) {
    case KIND_RESURRECT_SPELL:
        Resurrect();
        return;
    case KIND_MP_TO_HP_SPELL:
        SelfHeal();
        return;
    default: {
        MOVES& grid = NewGrid(nSelectedSpell);
        grid.MarkSpellTargets();
        WaitForTarget(grid.CountTargetsInRange(), TargetCells::InRange, kNoTargetText,
                      kMagicCaption, NoticeArg::HeroName, "CH_Magic 2");
        return;
    }
    }
}

int CH_Magic_2(POINT click) {
    std::uint32_t corner = 0;
    const int id = CandidateAt(click, &corner);
    // Resolving comes first because it may refuse the target; only then are the highlights freed
    // and the song changed.
    if (id <= 0 || !ResolveOnTarget(id)) return 0;
    BeginAction();
    SceneSong();
    RunActionScene(hWndMain);
    Redraw("CH_Magic_2 1");
    // The clicked cell's corner becomes the centre of the area. The battle song returns only after
    // the last of the area's scenes.
    if (Spell().GetArea() > 1) AreaEffect(corner);
    BattleSong();
    FinishAction();
    Redraw("CH_Magic_2 2");
    return 1;
}

// Builds a new grid around the centre, which also frees the cell list the click was read from.
// Nothing happens when the spell's kind has no area form or nobody is in reach.
void AreaEffect(std::uint32_t centre) {
    const std::int16_t kind = Spell().GetKind();
    if (AreaActionKind(kind, false) == 0) return;
    MOVES& grid = NewGrid(nSelectedSpell);
    grid.MarkAreaTargets(centre);
    if (grid.CountTargetsInRange() == 0) return;
    NODELIST* cells = Battle.NewCellList();
    grid.ListInRange(cells);
    // The ids are copied out before any action runs, so the loop does not depend on a cell list
    // that resolving and redrawing might replace. Cells with value 0 have no occupant and are
    // skipped.
    std::vector<int> ids;
    for (const NODE& node : *cells)
        if (node.value != 0) ids.push_back(int(node.value));
    for (int id : ids) {
        Combat.item = nSelectedSpell;
        // Chosen for each target: with caster index 1, id 2 counts as healing himself and id 3 as
        // healing another.
        Combat.kind = AreaActionKind(kind, id - 1 == Caster());
        if (kind == KIND_ATTACK_SPELL)
            ResolveOnEnemy(id);
        else
            ResolveAction(kNoIndex, kQuestEnemy, Caster(), std::int16_t(id - 1));
        Delay(kAreaPause);
        RunActionScene(hWndMain);
        Redraw("AreaEffect");
    }
}
