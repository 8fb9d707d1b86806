// The plan's life, its order of steps, the damage estimates and the choices
// of attack type and target.
#include "battle/enemies/enemy_ai.h"

#include "battle/turn/combat.h"
#include "battle/grid/node_list.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/item.h"
#include "data/item_table.h"
#include "data/party.h"

#include <algorithm>

namespace {

constexpr std::int16_t kOneHpSpell = 134; // the spell that leaves its target one HP

// Estimates are kept in 16-bit words; sums of absurd records stop at the ends.
std::int16_t Clamp16(std::int32_t v) {
    return std::int16_t(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
}

// What a blow needs to kill, and its middle value.
struct BLOWNEED {
    std::int32_t need; // HP + DP: the AP that kills with the weakest blow
    std::int32_t max;  // AP + AP / 2
};

BLOWNEED BlowNeed(const HERO& hero, const ENEMY& enemy) {
    const std::int32_t ap = enemy.GetAttackPower();
    return {hero.GetHitPoints() + hero.creature.GetDP(), ap + (ap >> 1)};
}

} // namespace

ENEMYAI::ENEMYAI(ENEMY* actor, PARTY* heroes, const PLANGROUND& planGround)
    : enemy(actor), party(heroes), ground(planGround) {}

ENEMYAI::~ENEMYAI() {
    FreeCandidates();
    FreeMoves();
    FreePath();
}

void ENEMYAI::NewCandidates() {
    FreeCandidates();
    candidates = new NODELIST;
}

void ENEMYAI::NewPath() {
    FreePath();
    path = new NODELIST;
}

void ENEMYAI::FreeCandidates() {
    delete candidates;
    candidates = nullptr;
}

void ENEMYAI::FreeMoves() {
    delete grid;
    grid = nullptr;
}

void ENEMYAI::FreePath() {
    delete path;
    path = nullptr;
}

// One grid serves every step of the plan: cleared, it is as a new one.
void ENEMYAI::NewMoves() {
    if (grid) {
        grid->Clear();
        return;
    }
    grid = new MOVES(party, ground.quest, nullptr, enemy, ground.tiles, ground.context);
    if (!ground.sights) ownSights = std::make_unique<SIGHTSETS>();
    sights = ground.sights ? ground.sights : ownSights.get();
    sights->Attune(*grid);
}

// The radius the grid marks around a hero for the enemy's blow or spell.
int ENEMYAI::AttackRadius(bool magic) const {
    return magic ? GetItem(std::uint16_t(enemy->GetSpell())).GetStat(ITEMSTAT_RANGE)
                 : enemy->creature.GetRange();
}

int ENEMYAI::HeroCount() const {
    return party->MemberCount();
}

bool ENEMYAI::Living(int i) const {
    return i >= 0 && i < HeroCount() && party->member[i].IsAlive();
}

int ENEMYAI::PathNodes() const {
    int n = 0;
    if (path)
        for (auto it = path->begin(); it != path->end(); ++it)
            ++n;
    return n;
}

void ENEMYAI::ResetEstimates() {
    spell = enemy->GetSpell();
    for (int i = 0; i < kSlots; ++i) {
        physScore[i] = magicScore[i] = kScoreNone;
        attackType[i] = -1;
        locations[i] = 0;
        physDamage[i] = magicDamage[i] = 0;
    }
}

int ENEMYAI::Plan() {
    ResetEstimates();
    EvaluatePhysical();
    if (spell != kNoSpell) EvaluateMagic();
    ChooseAttackTypes();
    CountAttackSpots();
    destination = enemy->GetBehavior() == kBehaviorDefensive ? enemy->GetGuardLocation()
                                                             : enemy->creature.GetLocation();
    ChooseAttackSpot();
    ChooseTargetHero();
    return 1;
}

void ENEMYAI::EvaluatePhysical() {
    const std::int32_t ap = enemy->GetAttackPower();
    for (int i = 0; i < HeroCount(); ++i) {
        if (!Living(i)) continue;
        const HERO& hero = party->member[i];
        const BLOWNEED b = BlowNeed(hero, *enemy);
        if (b.need <= ap) {
            physScore[i] = kScoreKills;
            physDamage[i] = Clamp16(b.need);
        } else if (b.need <= b.max) {
            physScore[i] = kScoreMayKill;
            physDamage[i] = Clamp16(b.need);
        } else {
            physScore[i] = kScoreNoKill;
            physDamage[i] = Clamp16(std::max<std::int32_t>(b.max - hero.creature.GetDP(), 1));
        }
    }
}

void ENEMYAI::EvaluateMagic() {
    const ITEM& item = GetItem(std::uint16_t(spell));
    if (enemy->GetMagicPoints() < item.GetStat(ITEMSTAT_MPCOST)) return;
    for (int i = 0; i < HeroCount(); ++i)
        if (Living(i)) magicScore[i] = kScoreNoKill;

    const std::int32_t ap = enemy->GetAttackPower();
    for (int i = 0; i < HeroCount(); ++i) {
        if (magicScore[i] != kScoreNoKill) continue;
        const HERO& hero = party->member[i];
        const std::int16_t resist = hero.creature.GetResist();
        if (spell == kOneHpSpell) {
            // Worth it only where the plain blow cannot kill anyway.
            if (resist >= 50 || hero.GetHitPoints() == 1) continue;
            const BLOWNEED b = BlowNeed(hero, *enemy);
            if (b.need <= ap) continue;
            if (b.need <= b.max) {
                magicScore[i] = kScoreMayKill;
                magicDamage[i] = Clamp16(b.need);
            } else {
                magicScore[i] = kScoreKills;
                magicDamage[i] = Clamp16(b.need - 1);
            }
            continue;
        }
        if (resist >= 100) continue;
        if (item.GetArea() >= 2) {
            EvaluateAreaSpell(hero.creature.GetLocation(), i);
            continue;
        }
        const std::int16_t reduced = ReduceByResistance(item.GetStat(ITEMSTAT_HPEFFECT), resist);
        if (reduced >= hero.GetHitPoints()) {
            magicScore[i] = kScoreKills;
            magicDamage[i] = hero.GetHitPoints();
        } else {
            magicDamage[i] = reduced;
        }
    }
}

// The spell aimed at hero i hits everyone in its area: its damage is the sum
// over all of them, and it kills when it kills anyone. The area is the acting
// enemy's spell's, less its centre; a cell where heroes stand together counts
// the last of them.
void ENEMYAI::EvaluateAreaSpell(std::uint32_t heroPos, int i) {
    const std::int16_t strength = GetItem(std::uint16_t(spell)).GetStat(ITEMSTAT_HPEFFECT);
    NewMoves();
    grid->MarkHeroIds();
    const ENEMY* acting = ground.context.actingEnemy ? ground.context.actingEnemy : enemy;
    const int radius = GetItem(std::uint16_t(acting->GetSpell())).GetArea() - 1;
    const SIGHTSET& area = sights->Seen(PixelCell(heroPos), radius, SIGHTGROUND::Seen);
    const HERO& hero = party->member[i];
    const std::int16_t reduced = ReduceByResistance(strength, hero.creature.GetResist());
    std::int32_t damage;
    if (reduced >= hero.GetHitPoints()) {
        magicScore[i] = kScoreKills;
        damage = hero.GetHitPoints();
    } else {
        damage = reduced;
    }
    for (const SIGHTSET::SPOT& s : area.spots) {
        const int other = grid->GetBAt(s.cell) - 1;
        if (other < 0 || other >= kSlots) continue;
        const HERO& h = party->member[other];
        const std::int16_t r = ReduceByResistance(strength, h.creature.GetResist());
        if (r >= h.GetHitPoints()) {
            magicScore[i] = kScoreKills;
            damage += h.GetHitPoints();
        } else {
            damage += r;
        }
    }
    magicDamage[i] = Clamp16(damage);
}

void ENEMYAI::ChooseAttackTypes() {
    const bool area = GetItem(std::uint16_t(spell)).GetArea() > 1;
    for (int i = 0; i < kSlots; ++i) {
        if (physScore[i] == kScoreNone) continue;
        const bool spellDoesMore = physDamage[i] < magicDamage[i];
        bool magic;
        if (physScore[i] == kScoreKills)
            magic = area && spellDoesMore;
        else if (magicScore[i] == kScoreKills)
            magic = true;
        else if (physScore[i] == kScoreMayKill)
            magic = area && spellDoesMore;
        else
            magic = spellDoesMore;
        attackType[i] = magic ? kAttackMagic : kAttackPhysical;
    }
}

void ENEMYAI::ChooseTargetHero() {
    targetHero = -1;
    std::int16_t best = 0;
    for (int i = 0; i < HeroCount(); ++i) {
        if (!Living(i) || locations[i] == 0) continue;
        const std::int16_t damage =
            attackType[i] == kAttackPhysical ? physDamage[i] : magicDamage[i];
        if (targetHero < 0 || damage > best) {
            targetHero = std::int16_t(i);
            best = damage;
        }
    }
}
