/*
 * Works out a party's gold within its limits, finds a living member by location and resets single
 * members for battle.
 */
#include "data/party.h"

PARTY::PARTY() {
    for (HERO& hero : member)
        hero.ResetEquipment();
}

std::int32_t PARTY::AddGold(std::int32_t n) {
    // The sum is taken in 64 bits, so 9,999,990 plus 2,147,483,647 meets the cap instead of
    // overflowing.
    std::int64_t sum = std::int64_t(gold) + n;
    gold = sum > kMaxGold ? kMaxGold : std::int32_t(sum);
    return gold;
}

std::int32_t PARTY::SpendGold(std::int32_t n) {
    std::int64_t rest = std::int64_t(gold) - n;
    gold = rest < 0 ? 0 : std::int32_t(rest);
    return gold;
}

int PARTY::FindHeroAt(std::uint32_t p, int* i) const {
    const int n = MemberCount();
    for (*i = 0; *i < n; ++*i) {
        const HERO& hero = member[*i];
        if (hero.IsAlive() && hero.creature.GetLocation() == p) return kOccupantHero;
    }
    return 0;
}

void PARTY::ResetMember(int i) {
    if (i >= 0 && i < kPartySize) member[i].ResetForBattle();
}
