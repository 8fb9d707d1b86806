/*
 * Maps an item's kind to what follows from it: the stat words that matter, the shop it belongs in
 * and the slot it is worn in. Each answer depends on the kind number alone, and no state is kept.
 * A new kind has to be added to each switch it concerns, since one that neither a case nor a range
 * test catches ends as 0 or -1.
 */
#include "tools/om2-data/item_words.h"

#include "data/hero.h"

namespace content {

namespace {

constexpr unsigned Bit(int k) {
    return 1u << k;
}
// Bits 0 to 5, one for each base stat.
constexpr unsigned kBaseBits = 0x3f;

} // namespace

// An unknown kind reads nothing, so its mask is 0.
unsigned StatsReadByKind(int kind) {
    switch (kind) {
    case KIND_BODY_ARMOR:
    case KIND_HELMET:
    case KIND_SHIELD:
        return Bit(ITEMSTAT_DP) | Bit(ITEMSTAT_RESIST);
    case KIND_WEAPON:
        return Bit(ITEMSTAT_APMOD) | Bit(ITEMSTAT_RANGE) | Bit(ITEMSTAT_HITMOD);
    case KIND_ATTACK_SPELL:
    case KIND_HEALING_SPELL:
        return Bit(ITEMSTAT_HPEFFECT) | Bit(ITEMSTAT_MPCOST) | Bit(ITEMSTAT_RANGE);
    case KIND_RESURRECT_SPELL:
        return Bit(ITEMSTAT_HPEFFECT) | Bit(ITEMSTAT_MPCOST);
    case KIND_MP_TO_HP_SPELL:
        return Bit(ITEMSTAT_MPCOST);
    case KIND_LEAVE_ONE_HP_SPELL:
        return Bit(ITEMSTAT_MPCOST) | Bit(ITEMSTAT_RANGE);
    case KIND_MISC_STATS:
        return kBaseBits;
    case KIND_HEALING_POTION:
        return Bit(ITEMSTAT_HPEFFECT);
    case KIND_MAGIC_POTION:
        return Bit(ITEMSTAT_MPGIVEN);
    case KIND_MISC_RANGE:
        return Bit(ITEMSTAT_RANGE);
    case KIND_MISC_APMOD:
        return Bit(ITEMSTAT_APMOD);
    case KIND_MISC_DP:
        return Bit(ITEMSTAT_DP);
    case KIND_MISC_RESIST:
        return Bit(ITEMSTAT_RESIST);
    default:
        return 0;
    }
}

int ShopOfKind(int kind) {
    switch (kind) {
    case KIND_BODY_ARMOR:
        return CATEGORY_BODY_ARMOR;
    case KIND_HELMET:
        return CATEGORY_HELMETS;
    case KIND_SHIELD:
        return CATEGORY_SHIELDS;
    case KIND_WEAPON:
        return CATEGORY_WEAPONS;
    default:
        break;
    }
    // Spells and misc items are told by number ranges, so the order of the KIND_ values in item.h
    // matters here and in IsSpellKind.
    if (IsSpellKind(kind)) return CATEGORY_SCROLLS;
    if (kind >= KIND_MISC_STATS && kind <= KIND_MISC_RESIST) return CATEGORY_ITEMS;
    return -1;
}

// Spells and the two potion kinds fall to -1, as they are not worn.
int SlotOfKind(int kind) {
    switch (kind) {
    case KIND_HELMET:
        return SLOT_HELMET;
    case KIND_BODY_ARMOR:
        return SLOT_ARMOR;
    case KIND_WEAPON:
        return SLOT_WEAPON;
    case KIND_SHIELD:
        return SLOT_SHIELD;
    case KIND_MISC_STATS:
    case KIND_MISC_RANGE:
    case KIND_MISC_APMOD:
    case KIND_MISC_DP:
    case KIND_MISC_RESIST:
        return SLOT_MISC;
    default:
        return -1;
    }
}

bool IsSpellKind(int kind) {
    return kind >= KIND_ATTACK_SPELL && kind <= KIND_LEAVE_ONE_HP_SPELL;
}

} // namespace content
