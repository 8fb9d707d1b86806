/*
 * Tests ResolveActionIn, which fills a COMBAT record with who acts, who is hit, how much and with
 * which picture and sound, and takes the MP cost from the caster. A test builds a fresh Fight,
 * sets the stats its case depends on, resolves one or more actions and compares the record and the
 * map with known values. Two tables cover spells, potions and blows. The single tests pin the
 * edges: Resist outside 0 to 100, too little MP, several actions on one record, and kinds that
 * resolve to nothing.
 */
#include "battle/turn/action_resolution.h"

#include "battle_map.h"
#include "data/random.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t kSword = 20;
constexpr std::uint16_t kFire = 30;     // hero's attack spell
constexpr std::uint16_t kHeal = 31;     // healing spell
constexpr std::uint16_t kSelfHeal = 32; // MP into HP
constexpr std::uint16_t kBolt = 35;     // enemy 0's attack spell
constexpr std::uint16_t kPotion = 40;   // healing potion
constexpr std::uint16_t kMpPotion = 41; // MP potion
constexpr std::uint16_t kDeathsDoor = 134;

constexpr int kGoal = 99; // "the goal's enemy" in the tables
// Becomes a null pointer through HeroPtr and EnemyPtr, so a table row can state that a record is
// not set.
constexpr int kNone = -1;

// Heroes 0 and 1, enemies 0 and 1, and the goal's enemy, each with known
// stats; the items in use with recognisable pictures and sounds.
struct Fight {
    SpellTable items;
    BattleMap map{{"H.H..E.E"}, GOAL_DEFEAT_GOAL_ENEMY};
    COMBAT c;
    RANDOM random;

    Fight() {
        // Each item has its own picture, from 50 up, and its own sound, from 60 up, so a failed
        // check shows which item was used by mistake.
        Item(kSword, 0, 0, 50, 60);
        Item(kFire, 100, 15, 51, 61);
        Item(kHeal, 25, 8, 52, 62);
        Item(kSelfHeal, 0, 0, 53, 63);
        Item(kBolt, 100, 12, 54, 64);
        Item(kPotion, 30, 0, 55, 65);
        Item(kMpPotion, 0, 20, 56, 66);
        Item(kDeathsDoor, 0, 9, 57, 67);
        items.items[kDeathsDoor].kind = KIND_LEAVE_ONE_HP_SPELL;
        Hero(0, 40, 50, 0, 41);
        Hero(1, 30, 30, 25, 40);
        Foe(map.Enemy(0), 60, 40, 53, kBolt, 17, 21);
        // Resist 49 is the highest value at which the one-HP spell still works;
        // OneHpSpellAlwaysCostsItsMp tries 50 as well.
        Foe(map.Enemy(1), 37, 40, 49, kDeathsDoor, 3, 22);
        Foe(*map.Goal().GetEnemy(), 80, 40, 0, kBolt, 5, 23);
        // The goal's enemy must have a location of its own, or the check of where the action lands
        // could not tell it from the others.
        map.Goal().x = 320;
        map.Goal().GetEnemy()->creature.x = 320; // the goal's enemy stands at the goal
    }
    void Item(std::uint16_t id, std::int16_t strength, std::int16_t mp, std::int16_t effect,
              std::int16_t sound) {
        items.items[id].stat[ITEMSTAT_HPEFFECT] = strength;
        items.items[id].stat[ITEMSTAT_MPCOST] = mp;
        items.items[id].effectPicture = effect;
        items.items[id].sound = sound;
    }
    void Hero(int i, std::int16_t hp, std::int16_t mp, std::int16_t resist, std::int16_t hurt) {
        HERO& h = map.Hero(i);
        h.hitPoints = hp;
        h.magicPoints = mp;
        h.creature.SetResist(resist);
        h.creature.SetHurtSound(hurt);
    }
    static void Foe(ENEMY& e, std::int16_t hp, std::int16_t mp, std::int16_t resist,
                    std::int16_t spell, std::int16_t picture, std::int16_t hurt) {
        e.hitPoints = hp;
        e.magicPoints = mp;
        e.creature.SetResist(resist);
        e.spell = spell;
        e.creature.picture = picture;
        e.creature.SetHurtSound(hurt);
        // Ten above the hurt sound, so enemy 0 attacks with 31 and is hurt with 21, and a mix-up
        // of the two fields is caught.
        e.creature.attackSound = std::int16_t(hurt + 10);
    }
    // Sets only the kind and the item and keeps the rest of the record, so a second call in one
    // test starts from what the first left. A goal of 1 picks the goal's enemy whatever the enemy
    // index says. For an enemy's action, `hero` is the one hit and `target` plays no part in the
    // expected results.
    void Resolve(int kind, int item, int enemy, int goal, int hero, int target) {
        c.kind = kind;
        c.item = item;
        ResolveActionIn(c, {&map.party, &map.quest}, std::int16_t(enemy), goal, std::int16_t(hero),
                        std::int16_t(target), random);
    }
    HERO* HeroPtr(int i) { return i == kNone ? nullptr : &map.Hero(i); }
    ENEMY* EnemyPtr(int i) {
        return i == kNone ? nullptr : i == kGoal ? map.Goal().GetEnemy() : &map.Enemy(i);
    }
};

// Rows are filled by position, so a field moved here must move in each row. The power is the
// strength before Resist and the amount is what lands: 100 against Resist 25 gives 75. The MP
// fields hold what is left afterwards, starting from 50 and 30 for the heroes and 40 for each
// enemy.
struct SpellCase {
    const char* name;
    int kind, item, enemy, goal, hero, target;
    int resultKind, power, amount;
    int actor, targetHero, enemyInvolved; // indices; kNone for null
    bool landsOnEnemy;                    // else on the target hero
    std::int16_t mpHero0, mpHero1, mpEnemy0, mpEnemy1;
    int effect, sound;
};

// A further unit of an area spell comes in as the main kind plus 20, ends as the main kind and
// costs nothing: 27 becomes 7 and leaves hero 0 at 50 MP, while 7 itself takes 15 and leaves 35.
// Resist 53 turns 100 into 48, one more than plain subtraction gives, so a changed formula has to
// keep that result.
TEST(ResolveAction, SpellsAndPotions) {
    // clang-format off
    const SpellCase cases[] = {
        {"attack spell, reduced by Resist 53", 7, kFire, 0, 0, 0, 0,
         7, 100, 48, 0, kNone, 0, true, 35, 30, 40, 40, 51, 61},
        {"further unit of an area attack: no charge", 27, kFire, 0, 0, 0, 0,
         7, 100, 48, 0, kNone, 0, true, 50, 30, 40, 40, 51, 61},
        {"attack spell on the goal's enemy, whatever the index", 7, kFire, 1, 1, 0, 0,
         7, 100, 100, 0, kNone, kGoal, true, 35, 30, 40, 40, 51, 61},
        {"enemy spell: its own spell item, reduced by Resist 25", 6, 0, 0, 0, 1, 0,
         6, 100, 75, kNone, 1, 0, false, 50, 30, 28, 40, 54, 64},
        {"further unit of an enemy area spell", 26, 0, 0, 0, 1, 0,
         6, 100, 75, kNone, 1, 0, false, 50, 30, 40, 40, 54, 64},
        {"one-HP spell on an enemy with 37 HP", 11, kDeathsDoor, 1, 0, 0, 0,
         11, 37, 36, 0, kNone, 1, true, 41, 30, 40, 40, 57, 67},
        {"enemy's one-HP spell on a hero with 30 HP", 12, 0, 1, 0, 1, 0,
         12, 30, 29, kNone, 1, 1, false, 50, 30, 40, 31, 57, 67},
        {"healing spell on another hero", 4, kHeal, 0, 0, 0, 1,
         4, 25, 25, 0, 1, kNone, false, 42, 30, 40, 40, 52, 62},
        {"further unit of an area heal", 24, kHeal, 0, 0, 0, 1,
         4, 25, 25, 0, 1, kNone, false, 50, 30, 40, 40, 52, 62},
        {"healing spell on the caster", 5, kHeal, 0, 0, 1, 1,
         5, 25, 25, kNone, 1, kNone, false, 50, 22, 40, 40, 52, 62},
        {"further unit of an area heal on the caster", 25, kHeal, 0, 0, 1, 1,
         5, 25, 25, kNone, 1, kNone, false, 50, 30, 40, 40, 52, 62},
        {"drinking a healing potion", 3, kPotion, 0, 0, 0, 0,
         3, 30, 30, kNone, 0, kNone, false, 50, 30, 40, 40, 55, 65},
        {"a healing potion given to another", 13, kPotion, 0, 0, 0, 1,
         13, 30, 30, 0, 1, kNone, false, 50, 30, 40, 40, 55, 65},
        {"drinking an MP potion", 8, kMpPotion, 0, 0, 1, 1,
         8, 20, 20, kNone, 1, kNone, false, 50, 30, 40, 40, 56, 66},
        {"an MP potion given to another", 14, kMpPotion, 0, 0, 1, 0,
         14, 20, 20, 1, 0, kNone, false, 50, 30, 40, 40, 56, 66},
    };
    // clang-format on
    for (const SpellCase& k : cases) {
        SCOPED_TRACE(k.name);
        // A new Fight for each row keeps the MP spent in one from showing up in the next.
        Fight f;
        f.Resolve(k.kind, k.item, k.enemy, k.goal, k.hero, k.target);
        EXPECT_EQ(f.c.kind, k.resultKind);
        EXPECT_EQ(f.c.power, k.power);
        EXPECT_EQ(f.c.amount, k.amount);
        EXPECT_EQ(f.c.actor, f.HeroPtr(k.actor));
        EXPECT_EQ(f.c.target, f.HeroPtr(k.targetHero));
        EXPECT_EQ(f.c.enemy, f.EnemyPtr(k.enemyInvolved));
        // The record takes its location from the one the action lands on, not from the one who
        // acts.
        const std::uint32_t at = k.landsOnEnemy
                                     ? f.EnemyPtr(k.enemyInvolved)->creature.GetLocation()
                                     : f.HeroPtr(k.targetHero)->creature.GetLocation();
        EXPECT_EQ(f.c.GetLocation(), at);
        EXPECT_EQ(f.map.Hero(0).magicPoints, k.mpHero0);
        EXPECT_EQ(f.map.Hero(1).magicPoints, k.mpHero1);
        EXPECT_EQ(f.map.Enemy(0).magicPoints, k.mpEnemy0);
        EXPECT_EQ(f.map.Enemy(1).magicPoints, k.mpEnemy1);
        EXPECT_EQ(f.c.effectPicture, k.effect);
        // An enemy's action has an enemy but no acting hero, and its sound goes to enemySound.
        // Drinking a potion or healing oneself has no actor either, but no enemy, and uses
        // actorSound.
        const int sound =
            k.actor == kNone && k.enemyInvolved != kNone ? f.c.enemySound : f.c.actorSound;
        EXPECT_EQ(sound, k.sound);
        // Hit points are the scene's business.
        EXPECT_EQ(f.map.Hero(0).hitPoints, 40);
        EXPECT_EQ(f.map.Enemy(1).hitPoints, 37);
    }
}

// The side that is hit decides the field: enemy 0's 21 goes to enemyHurtSound, hero 1's 40 to
// targetSound.
TEST(ResolveAction, SoundsOfTheOnesHurt) {
    Fight f;
    f.Resolve(ACTION_HERO_SPELL, kFire, 0, 0, 0, 0);
    EXPECT_EQ(f.c.enemyHurtSound, 21);
    f.Resolve(ACTION_ENEMY_SPELL, 0, 0, 0, 1, 0);
    EXPECT_EQ(f.c.targetSound, 40);
}

// A stored 120 counts as 100 and lets nothing through; a stored -30 counts as 0, so the spell does
// its full 100 and not 130.
TEST(ResolveAction, ResistIsReadWithin0To100) {
    const struct {
        std::int16_t stored;
        int amount;
    } cases[] = {{120, 0}, {100, 0}, {0, 100}, {-30, 100}};
    for (const auto& k : cases) {
        Fight f;
        f.map.Enemy(0).creature.SetResist(k.stored);
        f.Resolve(ACTION_HERO_SPELL, kFire, 0, 0, 0, 0);
        EXPECT_EQ(f.c.amount, k.amount) << "Resist " << k.stored;
    }
}

// Resist works as a threshold here, not as a share: of 37 HP the spell takes 36 at Resist 49 and
// nothing at 50. A target with 1 HP has nothing to lose. The caster pays 9 of its 50 MP in all
// three cases.
TEST(ResolveAction, OneHpSpellAlwaysCostsItsMp) {
    const struct {
        std::int16_t hp, resist;
        int amount;
    } cases[] = {{37, 49, 36}, {37, 50, 0}, {1, 0, 0}};
    for (const auto& k : cases) {
        Fight f;
        f.map.Enemy(1).hitPoints = k.hp;
        f.map.Enemy(1).creature.SetResist(k.resist);
        f.Resolve(ACTION_HERO_ONE_HP_SPELL, kDeathsDoor, 1, 0, 0, 0);
        EXPECT_EQ(f.c.amount, k.amount) << k.hp << " HP, Resist " << k.resist;
        EXPECT_EQ(f.map.Hero(0).magicPoints, 41);
    }
}

// The first unit, the caster, pays the 8 MP and goes from 50 to 42. The second comes in as a
// further unit and must leave both heroes' MP alone.
TEST(ResolveAction, AnAreaHealChargesOnce) {
    Fight f;
    f.Resolve(ACTION_HEAL_SELF, kHeal, 0, 0, 0, 0);
    f.Resolve(ACTION_AREA_HEAL_OTHER, kHeal, 0, 0, 0, 1);
    EXPECT_EQ(f.map.Hero(0).magicPoints, 42);
    EXPECT_EQ(f.map.Hero(1).magicPoints, 30);
}

// The spell costs 15 and the hero has 5, which must leave 0 and not -10.
TEST(ResolveAction, MpStopsAtZero) {
    Fight f;
    f.map.Hero(0).magicPoints = 5;
    f.Resolve(ACTION_HERO_SPELL, kFire, 0, 0, 0, 0);
    EXPECT_EQ(f.map.Hero(0).magicPoints, 0);
}

// The power, here the MP to pay, and the amount are worked out by SelfHealAmounts before the
// action is resolved, and resolving must keep them. The hero lacks 10 HP, which cost 4 MP, so 1 of
// its 5 MP is left.
TEST(ResolveAction, SelfHealChargesWhatTheCallerGave) {
    Fight f;
    f.map.Hero(0).hitPoints = 30;
    f.map.Hero(0).creature.stat[STAT_HP] = 40;
    f.map.Hero(0).magicPoints = 5;
    ASSERT_EQ(SelfHealAmounts(f.map.Hero(0), &f.c.power, &f.c.amount), 1);
    f.Resolve(ACTION_MP_TO_HP, kSelfHeal, 0, 0, 0, 0);
    EXPECT_EQ(f.c.kind, ACTION_MP_TO_HP);
    EXPECT_EQ(f.c.power, 4);
    EXPECT_EQ(f.c.amount, 10);
    EXPECT_EQ(f.c.target, &f.map.Hero(0));
    EXPECT_EQ(f.c.actor, nullptr);
    EXPECT_EQ(f.map.Hero(0).magicPoints, 1);
    EXPECT_EQ(f.c.effectPicture, 53);
}

// Blows, with seeds whose first draws are known (see combat_test.cpp).
struct BlowCase {
    const char* name;
    int kind;
    w32::DWORD seed;
    // The value as written to the stat, which may lie outside 0 to 100.
    std::int16_t storedHit;
    int resultKind, amount, effect;
};

// The first draw is held against Hit, and a blow lands when it is not above it: seed 1 draws 41,
// which hits with 41 and misses with 40. The second draw, modulo AP + 1, is added to AP before DP
// is taken off: 18467 % 11 is 9, so the blow does 10 + 9 - 3 = 16.
TEST(ResolveAction, Blows) {
    // Hero 0: AP 10 with a sword; enemy 0: AP 10, DP 3, picture 17. Hero DP 3.
    // clang-format off
    const BlowCase cases[] = {
        {"hero hits on a draw of 41 with Hit 41", 1, 1, 41, 1, 10 + 18467 % 11 - 3, 50},
        {"hero misses with Hit 40", 1, 1, 40, 9, 0, kEffectMiss},
        {"a stored Hit above 100 reads as 100", 1, 19, 150, 1, 10 + 15331 % 11 - 3, 50},
        {"a stored negative Hit hits on a draw of 0", 1, 81, -20, 1, 10 + 26372 % 11 - 3, 50},
        {"... and on nothing else", 1, 1, -20, 9, 0, kEffectMiss},
        {"enemy hits: picture 17 shows blow 88", 2, 1, 41, 2, 10 + 18467 % 11 - 3, 88},
        {"enemy misses", 2, 1, 40, 10, 0, kEffectMiss},
    };
    // clang-format on
    for (const BlowCase& k : cases) {
        SCOPED_TRACE(k.name);
        Fight f;
        HERO& hero = f.map.Hero(0);
        hero.inventory[5] = kSword;
        // The equipped slot holds a position in the pack, not an item's id, so the sword must lie
        // at position 5 as well.
        hero.equipped[SLOT_WEAPON] = 5;
        hero.creature.stat[STAT_AP] = 10;
        hero.creature.SetDP(3);
        ENEMY& enemy = f.map.Enemy(0);
        enemy.creature.stat[STAT_AP] = 10;
        enemy.creature.SetDP(3);
        (k.kind == 1 ? hero.creature : enemy.creature).stat[STAT_HITPERCENT] = k.storedHit;
        // Seeded right before the action, so that the blow gets the first draws of the sequence.
        f.random.Seed(k.seed);
        f.Resolve(k.kind, 0, 0, 0, 0, 0);
        EXPECT_EQ(f.c.kind, k.resultKind);
        EXPECT_EQ(f.c.amount, k.amount);
        EXPECT_EQ(f.c.effectPicture, k.effect);
        // AP and DP are recorded for a miss as well as for a hit.
        EXPECT_EQ(f.c.power, 10);
        EXPECT_EQ(f.c.defence, 3);
        EXPECT_EQ(f.c.enemy, &enemy);
        if (k.kind == 1) {
            EXPECT_EQ(f.c.actor, &hero);
            EXPECT_EQ(f.c.target, nullptr);
            EXPECT_EQ(f.c.actorSound, 60); // the sword's
            EXPECT_EQ(f.c.enemyHurtSound, 21);
            EXPECT_EQ(f.c.GetLocation(), enemy.creature.GetLocation());
        } else {
            EXPECT_EQ(f.c.actor, nullptr);
            EXPECT_EQ(f.c.target, &hero);
            EXPECT_EQ(f.c.enemySound, 31); // the enemy's attack sound
            EXPECT_EQ(f.c.targetSound, 41);
            EXPECT_EQ(f.c.GetLocation(), hero.creature.GetLocation());
        }
    }
}

// With no weapon equipped, item 3 supplies the picture and the sound. Hit 100 makes sure the blow
// lands, since a miss would show kEffectMiss instead of picture 44.
TEST(ResolveAction, BareHandsStrikeWithTheWeaponSlotsNothingItem) {
    Fight f;
    f.Item(3, 0, 0, 44, 45); // the weapon slot's nothing item
    f.random.Seed(1);
    f.map.Hero(0).creature.stat[STAT_HITPERCENT] = 100;
    f.Resolve(ACTION_HERO_ATTACK, 0, 0, 0, 0, 0);
    EXPECT_EQ(f.c.effectPicture, 44);
    EXPECT_EQ(f.c.actorSound, 45);
}

// With AP 5 the strongest blow is 5 + 5 = 10, below the DP of 20, and the amount must stop at 0
// instead of going negative. Such a blow still counts as a hit and keeps the enemy's picture 88.
// The seeds vary the draws, so either outcome is accepted.
TEST(ResolveAction, ABlowBelowTheDefenceHitsForNothing) {
    for (w32::DWORD seed = 1; seed <= 40; ++seed) {
        Fight f;
        f.map.Enemy(0).creature.stat[STAT_AP] = 5;
        f.map.Enemy(0).creature.stat[STAT_HITPERCENT] = 50;
        f.map.Hero(0).creature.SetDP(20);
        f.random.Seed(seed);
        f.Resolve(ACTION_ENEMY_ATTACK, 0, 0, 0, 0, 0);
        EXPECT_EQ(f.c.amount, 0);
        EXPECT_TRUE(f.c.kind == ACTION_ENEMY_ATTACK || f.c.kind == ACTION_ENEMY_MISS);
        EXPECT_EQ(f.c.effectPicture, f.c.kind == ACTION_ENEMY_MISS ? kEffectMiss : 88);
    }
}

// Kinds 9 and 10 are what missed blows end as, so resolving a finished miss again must not strike
// a second time.
TEST(ResolveAction, OtherKindsOnlyForgetTheRecords) {
    for (int kind : {0, 9, 10, 16, 23, 28, -1}) {
        Fight f;
        f.Resolve(ACTION_HERO_SPELL, kFire, 0, 0, 0, 0);
        // The spell before it leaves an actor, an enemy and an amount in the record, so the test
        // can tell what is cleared from what is kept.
        const COMBAT before = f.c;
        f.Resolve(kind, kFire, 0, 0, 0, 0);
        EXPECT_EQ(f.c.kind, kind);
        EXPECT_EQ(f.c.actor, nullptr);
        EXPECT_EQ(f.c.enemy, nullptr);
        EXPECT_EQ(f.c.amount, before.amount);
        EXPECT_EQ(f.c.effectPicture, before.effectPicture);
        // 50 less the 15 of the first spell: the second call charges nothing.
        EXPECT_EQ(f.map.Hero(0).magicPoints, 35);
    }
}

// Three actions share one record. The pointers are cleared each time, but numbers and sounds stay
// until a kind writes them, so a reader must go by the kind to know which fields are current.
TEST(ResolveAction, FieldsAKindDoesNotNameKeepTheirContents) {
    Fight f;
    f.map.Hero(0).creature.stat[STAT_HITPERCENT] = 100;
    f.map.Enemy(0).creature.SetDP(7);
    f.Resolve(ACTION_HERO_ATTACK, 0, 0, 0, 0, 0);
    f.Resolve(ACTION_ENEMY_SPELL, 0, 0, 0, 1, 0);
    f.Resolve(ACTION_DRINK_HEALING, kPotion, 0, 0, 0, 0);
    EXPECT_EQ(f.c.defence, 7);      // from the blow
    EXPECT_EQ(f.c.enemySound, 64);  // from the enemy's spell
    EXPECT_EQ(f.c.targetSound, 40); // the hurt sound of hero 1
    EXPECT_EQ(f.c.enemy, nullptr);
}

} // namespace
