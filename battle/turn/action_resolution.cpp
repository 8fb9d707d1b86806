/*
 * Works out one battle action from the kind and item in the combat block and writes the outcome
 * back into it. ResolveActionIn makes a RESOLUTION for a single call; its Run picks a handler by
 * kind, and the handler looks up the records, then sets looks, location, power and amount. Spell
 * costs are taken from the hero or enemy record during the call, so resolving the same action
 * twice charges twice. Run may also change the kind, so callers must read it again afterwards.
 */
#include "battle/turn/action_resolution.h"

#include "battle/screen/battle.h"
#include "battle/enemies/enemy_attack_pictures.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/item.h"
#include "data/item_table.h"
#include "data/party.h"
#include "data/quest.h"
#include "data/random.h"

namespace {

// One resolution: the block, the records its indices name, and chance.
class RESOLUTION {
  public:
    RESOLUTION(COMBAT& combat, const COMBATANTS& sides, std::int16_t enemyAt, std::int32_t goal,
               std::int16_t heroAt, std::int16_t targetAt, RANDOM& chance)
        : c(combat), battle(sides), enemyIndex(enemyAt), goalEnemy(goal), heroIndex(heroAt),
          targetIndex(targetAt), random(chance) {}

    void Run();

  private:
    // These accessors return the records themselves, not copies, so SubMP through them changes the
    // party or the quest.
    HERO& Hero() const { return battle.party->member[heroIndex]; }
    HERO& Target() const { return battle.party->member[targetIndex]; }
    ENEMY& Enemy() const {
        return goalEnemy ? *battle.quest->GetGoal()->GetEnemy()
                         : *battle.quest->GetEnemy(std::uint16_t(enemyIndex));
    }
    // A hero's spell or potion is named by the block's item, an enemy's spell by the enemy's own
    // record; c.item plays no part in the latter.
    const ITEM& Item() const { return GetItem(std::uint16_t(c.item)); }
    static const ITEM& SpellOf(const ENEMY& e) { return GetItem(std::uint16_t(e.GetSpell())); }

    void HeroBlow();
    void EnemyBlow();
    void OnHero(HERO& receiver, HERO* giver, int stat);
    void EnemySpell(bool charge);
    void HeroSpell(bool charge);
    void HeroOneHpSpell();
    void EnemyOneHpSpell();
    void SelfHeal();
    void ItemLooks(const ITEM& item);
    void EnemyLooksAt(HERO& hero, const ITEM& spell);

    COMBAT& c;
    // Only a reference: ResolveAction passes a temporary COMBATANTS that ends with the call, so a
    // RESOLUTION must not be kept beyond it.
    const COMBATANTS& battle;
    std::int16_t enemyIndex;
    std::int32_t goalEnemy;
    std::int16_t heroIndex;
    std::int16_t targetIndex;
    RANDOM& random;
};

void RESOLUTION::Run() {
    c.actor = c.target = nullptr;
    c.enemy = nullptr;
    switch (c.kind) {
    case ACTION_HERO_ATTACK:
        return HeroBlow();
    case ACTION_ENEMY_ATTACK:
        return EnemyBlow();
    case ACTION_DRINK_HEALING:
        return OnHero(Target(), nullptr, ITEMSTAT_HPEFFECT);
    case ACTION_HEAL_OTHER:
    case ACTION_AREA_HEAL_OTHER:
        OnHero(Target(), &Hero(), ITEMSTAT_HPEFFECT);
        // Only the plain kind pays; the area kind heals without a charge. The test has to come
        // before the next line, which turns both into the plain kind, so later readers of the
        // block cannot tell them apart.
        if (c.kind == ACTION_HEAL_OTHER) Hero().SubMP(Item().GetStat(ITEMSTAT_MPCOST));
        c.kind = ACTION_HEAL_OTHER;
        return;
    case ACTION_HEAL_SELF:
    case ACTION_AREA_HEAL_SELF:
        OnHero(Target(), nullptr, ITEMSTAT_HPEFFECT);
        // Here the healed hero pays too: the cost comes from Target(), the hero index is not read
        // and c.actor stays null.
        if (c.kind == ACTION_HEAL_SELF) Target().SubMP(Item().GetStat(ITEMSTAT_MPCOST));
        c.kind = ACTION_HEAL_SELF;
        return;
    case ACTION_ENEMY_SPELL:
    case ACTION_AREA_ENEMY_SPELL:
        // The charge is decided from the kind as the caller set it, before the area form is
        // rewritten below.
        EnemySpell(c.kind == ACTION_ENEMY_SPELL);
        c.kind = ACTION_ENEMY_SPELL;
        return;
    case ACTION_HERO_SPELL:
    case ACTION_AREA_HERO_SPELL:
        HeroSpell(c.kind == ACTION_HERO_SPELL);
        c.kind = ACTION_HERO_SPELL;
        return;
    case ACTION_DRINK_MP:
        return OnHero(Target(), nullptr, ITEMSTAT_MPGIVEN);
    case ACTION_HERO_ONE_HP_SPELL:
        return HeroOneHpSpell();
    case ACTION_ENEMY_ONE_HP_SPELL:
        return EnemyOneHpSpell();
    case ACTION_GIVE_HEALING:
        return OnHero(Target(), &Hero(), ITEMSTAT_HPEFFECT);
    case ACTION_GIVE_MP:
        return OnHero(Target(), &Hero(), ITEMSTAT_MPGIVEN);
    case ACTION_MP_TO_HP:
        return SelfHeal();
    default:
        return; // misses and unknown kinds resolve nothing
    }
}

void RESOLUTION::ItemLooks(const ITEM& item) {
    c.effectPicture = item.GetEffectPicture();
    c.actorSound = item.GetSound();
}

void RESOLUTION::EnemyLooksAt(HERO& hero, const ITEM& spell) {
    c.target = &hero;
    c.effectPicture = spell.GetEffectPicture();
    c.enemySound = spell.GetSound();
    c.targetSound = hero.creature.GetHurtSound();
    c.SetLocation(hero.creature.GetLocation());
}

void RESOLUTION::HeroBlow() {
    HERO& hero = Hero();
    ENEMY& enemy = Enemy();
    c.actor = &hero;
    c.enemy = &enemy;
    // A blow takes its picture and sound from the equipped weapon, not from c.item.
    ItemLooks(GetItem(hero.GetEquippedItem(SLOT_WEAPON)));
    c.enemyHurtSound = enemy.creature.GetHurtSound();
    c.power = hero.creature.GetAP();
    c.defence = enemy.creature.GetDP();
    c.amount = RollPhysicalHit(hero.creature.GetHitPercent(), std::int16_t(c.power),
                               std::int16_t(c.defence), random);
    c.SetLocation(enemy.creature.GetLocation());
    // A negative roll is a miss. The amount is set to 0 so that it cannot count as negative
    // damage, and the kind is what tells a miss from a hit: a roll of exactly 0 keeps
    // ACTION_HERO_ATTACK. Sounds and location stay as set for a hit.
    if (c.amount < 0) {
        c.effectPicture = kEffectMiss;
        c.amount = 0;
        c.kind = ACTION_HERO_MISS;
    }
}

void RESOLUTION::EnemyBlow() {
    HERO& hero = Hero();
    ENEMY& enemy = Enemy();
    c.target = &hero;
    c.enemy = &enemy;
    // An enemy has no weapon item to ask, so the picture is chosen from the enemy's own picture; a
    // miss replaces it below.
    c.effectPicture = EnemyAttackPicture(enemy.creature.GetPicture());
    c.enemySound = enemy.creature.GetAttackSound();
    c.targetSound = hero.creature.GetHurtSound();
    c.power = enemy.GetAttackPower();
    c.defence = hero.creature.GetDP();
    c.amount = RollPhysicalHit(enemy.creature.GetHitPercent(), std::int16_t(c.power),
                               std::int16_t(c.defence), random);
    c.SetLocation(hero.creature.GetLocation());
    if (c.amount < 0) {
        c.effectPicture = kEffectMiss;
        c.amount = 0;
        c.kind = ACTION_ENEMY_MISS;
    }
}

// Potions and healing spells: the item's stat in full, on the receiver.
void RESOLUTION::OnHero(HERO& receiver, HERO* giver, int stat) {
    c.actor = giver;
    c.target = &receiver;
    ItemLooks(Item());
    c.power = Item().GetStat(stat);
    // No limit is applied here: a stat of 50 on a hero who lacks 10 points still gives an amount
    // of 50, so the block may hold more than the hero can use.
    c.amount = c.power;
    c.SetLocation(receiver.creature.GetLocation());
}

void RESOLUTION::EnemySpell(bool charge) {
    HERO& hero = Hero();
    ENEMY& enemy = Enemy();
    const ITEM& spell = SpellOf(enemy);
    c.enemy = &enemy;
    EnemyLooksAt(hero, spell);
    c.power = spell.GetStat(ITEMSTAT_HPEFFECT);
    // c.power keeps the spell's full strength while the amount is what remains after the hero's
    // Resist, so the two can differ.
    c.amount = ReduceByResistance(std::int16_t(c.power), hero.creature.GetResist());
    if (charge) enemy.SubMP(spell.GetStat(ITEMSTAT_MPCOST));
}

void RESOLUTION::HeroSpell(bool charge) {
    HERO& hero = Hero();
    ENEMY& enemy = Enemy();
    c.actor = &hero;
    c.enemy = &enemy;
    ItemLooks(Item());
    c.enemyHurtSound = enemy.creature.GetHurtSound();
    c.power = Item().GetStat(ITEMSTAT_HPEFFECT);
    c.amount = ReduceByResistance(std::int16_t(c.power), enemy.creature.GetResist());
    c.SetLocation(enemy.creature.GetLocation());
    // The cost is read from the same item as the strength. For the area kind charge is false and
    // the hero's MP stay as they are.
    if (charge) hero.SubMP(Item().GetStat(ITEMSTAT_MPCOST));
}

void RESOLUTION::HeroOneHpSpell() {
    HERO& hero = Hero();
    ENEMY& enemy = Enemy();
    c.actor = &hero;
    c.enemy = &enemy;
    ItemLooks(Item());
    c.enemyHurtSound = enemy.creature.GetHurtSound();
    // Power is not the spell's strength here but the enemy's present hit points: an enemy with 40
    // gives 40, from which LeaveOneHpDamage works out the amount with its Resist. The item's HP
    // effect is not read.
    c.power = enemy.GetHitPoints();
    c.amount = LeaveOneHpDamage(std::int16_t(c.power), enemy.creature.GetResist());
    c.SetLocation(enemy.creature.GetLocation());
    hero.SubMP(Item().GetStat(ITEMSTAT_MPCOST));
}

void RESOLUTION::EnemyOneHpSpell() {
    HERO& hero = Hero();
    ENEMY& enemy = Enemy();
    const ITEM& spell = SpellOf(enemy);
    c.enemy = &enemy;
    EnemyLooksAt(hero, spell);
    c.power = hero.GetHitPoints();
    c.amount = LeaveOneHpDamage(std::int16_t(c.power), hero.creature.GetResist());
    // This kind has no area form in Run, so the cost is taken on every call.
    enemy.SubMP(spell.GetStat(ITEMSTAT_MPCOST));
}

// Power (the MP cost) and amount come from the caller.
void RESOLUTION::SelfHeal() {
    HERO& target = Target();
    c.target = &target;
    ItemLooks(Item());
    c.SetLocation(target.creature.GetLocation());
    // In this kind c.power holds the MP cost set by the caller, not a strength, so the item's own
    // MPCOST is not read. Calling without setting power first would charge whatever the previous
    // action left there.
    target.SubMP(std::int16_t(c.power));
}

} // namespace

void ResolveActionIn(COMBAT& combat, const COMBATANTS& battle, std::int16_t enemyIndex,
                     std::int32_t goalEnemy, std::int16_t heroIndex, std::int16_t targetIndex,
                     RANDOM& random) {
    // The object lives for this one statement; all results are in combat and the records when it
    // ends.
    RESOLUTION(combat, battle, enemyIndex, goalEnemy, heroIndex, targetIndex, random).Run();
}

void ResolveAction(std::int16_t enemyIndex, std::int32_t goalEnemy, std::int16_t heroIndex,
                   std::int16_t targetIndex) {
    ResolveActionIn(Combat, {Battle.GetParty(), Battle.GetQuest()}, enemyIndex, goalEnemy,
                    heroIndex, targetIndex, Random);
}
