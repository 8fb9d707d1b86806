// The acting enemy's blow and spell: the heroes in range, the one its plan
// rates best, the resolution and the scene.
#include "battle/turn/action_resolution.h"
#include "battle/scene/action_scene.h"
#include "battle/screen/battle.h"
#include "battle/enemies/enemy_ai.h"
#include "battle/enemies/enemy_turn.h"
#include "battle/enemies/enemy_turn_grid.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "data/game_flags.h"
#include "data/item.h"
#include "data/item_table.h"
#include "data/random.h"
#include "battle/screen/battle_songs.h"
#include "shell/delay.h"

#include "w32.h"

using namespace w32;

namespace {

// Which estimates pick the target.
struct TARGETRATING {
    // Pointers to ENEMYAI members, called with a hero's index. They let ChooseTarget serve blow
    // and spell alike, UseEnemyAttack passing the physical pair and UseEnemyMagic the magic pair.
    std::int16_t (ENEMYAI::*score)(int) const;
    std::int16_t (ENEMYAI::*damage)(int) const;
    bool needsDamage; // a hero is taken only with an estimate above 0
};

// The hero of the cell list to act on: the best score class first (kills,
// may kill, does not kill), within it the largest estimate, the first listed
// on a tie. Sets *pos to its cell; -1 when none is acceptable.
int ChooseTarget(const NODELIST& cells, const ENEMYAI& plan, const TARGETRATING& r,
                 std::uint32_t* pos) {
    // Counts down through the score classes, which relies on their values being consecutive with
    // kScoreKills highest. A hero the blow would kill with an estimate of 12 is taken before one
    // it would only hurt for 30.
    for (int c = kScoreKills; c >= kScoreNoKill; --c) {
        int chosen = -1;
        // Starting below 0 lets an estimate of 0 win when needsDamage is false.
        int best = -1;
        for (const NODE& n : cells) {
            // A cell holds the hero's index plus 1, and 0 means no hero: value 3 is the hero with
            // index 2.
            if (n.value == 0) continue;
            const int h = n.value - 1;
            if ((plan.*r.score)(h) != c) continue;
            const int estimate = (plan.*r.damage)(h);
            if (r.needsDamage && estimate <= 0) continue;
            if (estimate > best) {
                best = estimate;
                chosen = h;
                *pos = PackLocation(n.x, n.y);
            }
        }
        if (chosen >= 0) return chosen;
    }
    return -1;
}

std::int16_t ActorIndex(BATTLE& battle) {
    // The goal's enemy is outside the ordinary numbering, so it goes by index 0 together with the
    // flag that Resolve passes along.
    return battle.GetGoalEnemyActs() ? 0 : battle.GetActingEnemyIndex();
}

// Works on the shared Combat record, so the caller must set Combat.kind first, and Combat.item as
// well for a spell.
void Resolve(BATTLE& battle, int hero) {
    ResolveActionIn(Combat, {battle.GetParty(), battle.GetQuest()}, ActorIndex(battle),
                    battle.GetGoalEnemyActs(), std::int16_t(hero), 0, Random);
}

void RunScene(HWND window) {
    RunActionScene(window);
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

int ListTargets(BATTLE& battle, void (MOVES::*setup)()) {
    // The old cell list and grid are dropped before new ones are made. When nobody is in range no
    // new list is created, so a caller must stop on 0 before it asks for the cell list.
    battle.FreeCellList();
    battle.FreeMoves();
    MOVES* grid = NewEnemyGrid(battle);
    (grid->*setup)();
    if (grid->CountTargetsInRange() == 0) return 0;
    grid->ListInRange(battle.NewCellList());
    return 1;
}

// The common end of a blow or spell that took place: the command mode goes back to kEnemyPlan, and
// the 1 tells the caller that the enemy has acted.
int FinishAction() {
    nHoldFlag = 0;
    GameFlags.Set(flags::CommandMode, kEnemyPlan);
    return 1;
}

} // namespace

int ListEnemyAttackTargets(BATTLE& battle) {
    return ListTargets(battle, &MOVES::SetupEnemyAttackRange);
}

int ListEnemyMagicTargets(BATTLE& battle) {
    const ENEMY& enemy = *pActingEnemy;
    // Tested before the lookup below, since kNoSpell is not an item id.
    if (enemy.spell == kNoSpell) return 0;
    // A cost equal to the remaining points is still allowed: 5 MP pay for a spell that costs 5.
    if (GetItem(std::uint16_t(enemy.spell)).GetStat(ITEMSTAT_MPCOST) > enemy.GetMagicPoints())
        return 0;
    return ListTargets(battle, &MOVES::SetupEnemySpellRange);
}

// Returns 0 when nobody is in range or no target is acceptable; up to that point only the grid and
// cell list have changed, and the enemy is not yet marked done.
int UseEnemyAttack(BATTLE& battle, HWND window) {
    if (!ListEnemyAttackTargets(battle)) return 0;
    std::uint32_t pos = 0;
    const int hero = ChooseTarget(*battle.GetCellList(), *battle.GetEnemyPlan(),
                                  {&ENEMYAI::GetPhysScore, &ENEMYAI::GetPhysDamage, false}, &pos);
    if (hero < 0) return 0;
    pActingEnemy->SetActionState(kEnemyDone);
    battle.FreeHighlights();
    // The kind has to be in place before Resolve, which reads the shared record.
    Combat.kind = ACTION_ENEMY_ATTACK;
    Resolve(battle, hero);
    Delay(250);
    StartSceneSong();
    RunScene(window);
    StartBattleSong();
    RedrawBattle(battle, window, "UseEnemyAttack");
    return FinishAction();
}

int UseEnemyMagic(BATTLE& battle, HWND window) {
    if (!ListEnemyMagicTargets(battle)) return 0;
    std::uint32_t pos = 0;
    const int hero = ChooseTarget(*battle.GetCellList(), *battle.GetEnemyPlan(),
                                  {&ENEMYAI::GetMagicScore, &ENEMYAI::GetMagicDamage, true}, &pos);
    // Stricter than the blow: heroes for whom the plan expects no magic damage are passed over, so
    // the spell may be refused even with heroes in range.
    if (hero < 0) return 0;
    pActingEnemy->SetActionState(kEnemyDone);
    battle.FreeHighlights();
    const ITEM& spell = GetItem(std::uint16_t(pActingEnemy->spell));
    Combat.kind =
        spell.GetKind() == KIND_LEAVE_ONE_HP_SPELL ? ACTION_ENEMY_ONE_HP_SPELL : ACTION_ENEMY_SPELL;
    Combat.item = pActingEnemy->spell;
    Resolve(battle, hero);
    StartSceneSong();
    RunScene(window);
    RedrawBattle(battle, window, "UseEnemyMagic");
    // Area 1 is the single target already resolved above; a larger area goes on to the heroes
    // around it. pos is a packed copy of the target's cell, so it stays valid when AreaEffectE
    // frees the cell list it came from.
    if (spell.GetArea() > 1) AreaEffectE(battle, window, pos);
    StartBattleSong();
    return FinishAction();
}

// Resolves and plays one scene per hero around pos, in list order. It returns 0 on both paths, so
// the value says nothing about whether anyone was hit.
int AreaEffectE(BATTLE& battle, HWND window, std::uint32_t pos) {
    battle.FreeCellList();
    battle.FreeMoves();
    MOVES* grid = NewEnemyGrid(battle);
    grid->AreaAround(pos);
    if (grid->CountTargetsInRange() == 0) return 0;
    NODELIST* cells = battle.NewCellList();
    grid->ListInRange(cells);
    for (const NODE& n : *cells) {
        if (n.value == 0) continue;
        Delay(500);
        // Replaces the kind of the first hit; Combat.item still holds the spell that UseEnemyMagic
        // stored.
        Combat.kind = ACTION_AREA_ENEMY_SPELL;
        Resolve(battle, n.value - 1);
        RunActionScene(window);
        RedrawBattle(battle, window, "AreaEffectE");
    }
    // The scenes in the loop are run directly, not through RunScene, so the wait cursor is set
    // once here after the last of them.
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    return 0;
}
