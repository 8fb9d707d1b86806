#include "tactic_spells.h"

#include <algorithm>

namespace autoplay {
namespace {

bool BelowAThird(const SEENFIGURE& f) {
    return f.alive && f.hp * 3 < f.maxHp;
}

bool Affordable(const SEENFIGURE& hero, const SEENSPELL& spell) {
    return spell.learned && hero.mp >= spell.mpCost;
}

// The hero below a third of its HP with the least of its HP left that the
// spell reaches from the caster.
const SEENFIGURE* MostWoundedInReach(const SEENBATTLE& seen, const SEENFIGURE& caster,
                                     const SEENSPELL& spell) {
    const SEENFIGURE* best = nullptr;
    for (const SEENFIGURE& h : seen.heroes)
        if (BelowAThird(h) && Reach(caster.cell, h.cell) <= spell.range &&
            (!best || h.hp * best->maxHp < best->hp * h.maxHp))
            best = &h;
    return best;
}

// The strongest healing spell on the most wounded hero it reaches; else a
// spell that turns the caster's own MP into HP when it is the one wounded.
std::optional<PLAN> HealingSpell(const SEENBATTLE& seen, const SEENFIGURE& hero) {
    std::optional<PLAN> plan;
    int bestHp = 0;
    for (const SEENSPELL& s : hero.spells) {
        if (s.kind != SPELLKIND::Heal || !Affordable(hero, s) || s.hp <= bestHp) continue;
        if (const SEENFIGURE* wounded = MostWoundedInReach(seen, hero, s)) {
            plan = PLAN{AIM::Cast, wounded->cell, s.name};
            bestHp = s.hp;
        }
    }
    if (plan || !BelowAThird(hero)) return plan;
    for (const SEENSPELL& s : hero.spells)
        if (s.kind == SPELLKIND::SelfHeal && Affordable(hero, s))
            return PLAN{AIM::Cast, hero.cell, s.name};
    return std::nullopt;
}

// A potion for a wounded hero beside the giver (the cells the game lights
// for a potion) who has none of its own or has had its action.
std::optional<PLAN> PotionForAnother(const SEENBATTLE& seen, const SEENFIGURE& giver) {
    if (giver.potions == 0) return std::nullopt;
    for (const SEENFIGURE& h : seen.heroes)
        if (&h != &giver && BelowAThird(h) && Reach(giver.cell, h.cell) == 1 &&
            (h.potions == 0 || h.acted))
            return PLAN{AIM::Drink, h.cell, giver.potion};
    return std::nullopt;
}

int EnemiesAround(const SEENBATTLE& seen, CELL centre, int radius) {
    return int(std::count_if(seen.enemies.begin(), seen.enemies.end(), [&](const SEENFIGURE& e) {
        return e.alive && Reach(centre, e.cell) <= radius;
    }));
}

} // namespace

const SEENFIGURE* WeakestInReach(const SEENBATTLE& seen, CELL from, int range) {
    const SEENFIGURE* best = nullptr;
    for (const SEENFIGURE& e : seen.enemies)
        if (e.alive && Reach(from, e.cell) <= range && (!best || e.hp < best->hp)) best = &e;
    return best;
}

int ExpectedBlow(const SEENFIGURE& hero, const SEENFIGURE& enemy) {
    const int power = std::max(0, hero.ap);
    long total = 0;
    for (int roll = 0; roll <= power; ++roll)
        total += std::max(0, power + roll - enemy.dp);
    return int(total * std::clamp(hero.hitPercent, 0, 100) / (100L * (power + 1)));
}

int SpellDamage(const SEENSPELL& spell, const SEENFIGURE& enemy) {
    return spell.hp - spell.hp * enemy.resist / 100;
}

std::optional<PLAN> ChooseAid(const SEENBATTLE& seen, int index) {
    const SEENFIGURE& hero = seen.heroes[std::size_t(index)];
    if (BelowAThird(hero) && hero.potions > 0) return PLAN{AIM::Drink, hero.cell, hero.potion};
    if (std::optional<PLAN> heal = HealingSpell(seen, hero)) return heal;
    return PotionForAnother(seen, hero);
}

std::optional<PLAN> ChooseAreaSpell(const SEENBATTLE& seen, int index) {
    const SEENFIGURE& hero = seen.heroes[std::size_t(index)];
    std::optional<PLAN> plan;
    int most = 1; // an area spell pays on two or more
    for (const SEENSPELL& s : hero.spells) {
        if (s.kind != SPELLKIND::Attack || s.area < 2 || !Affordable(hero, s)) continue;
        for (const SEENFIGURE& centre : seen.enemies) {
            if (!centre.alive || Reach(hero.cell, centre.cell) > s.range) continue;
            const int n = EnemiesAround(seen, centre.cell, s.area - 1);
            if (n > most) most = n, plan = PLAN{AIM::Cast, centre.cell, s.name};
        }
    }
    return plan;
}

std::optional<PLAN> ChooseAttackSpell(const SEENBATTLE& seen, int index, int blow) {
    const SEENFIGURE& hero = seen.heroes[std::size_t(index)];
    std::optional<PLAN> plan;
    int best = blow;
    for (const SEENSPELL& s : hero.spells) {
        if (s.kind != SPELLKIND::Attack || !Affordable(hero, s)) continue;
        const SEENFIGURE* target = WeakestInReach(seen, hero.cell, s.range);
        if (!target) continue;
        const int damage = SpellDamage(s, *target);
        if (damage > best) best = damage, plan = PLAN{AIM::Cast, target->cell, s.name};
    }
    return plan;
}

} // namespace autoplay
