// PARTY: the six heroes of a party with their gold and name, as stored in the
// preset-party file (five records in a row) and the saved games.
#pragma once

#include "data/hero.h"
#include "data/record_image.h"

#include <cstdint>
#include <string_view>

constexpr int kPartySize = 6;
constexpr std::size_t kPartyNameWidth = 50;
constexpr std::int32_t kMaxGold = 9999999;
constexpr std::int32_t kStartingGold = 600;
// What FindHeroAt answers for a cell a living member stands on.
constexpr int kOccupantHero = 4;

#pragma pack(push, 2)
struct PARTY {
    char tag[kTagWidth] = {}; // "PART"
    std::uint16_t count = 0;  // 6 for a formed party, 0 after creation was cancelled
    std::int32_t gold = 0;    // on a four-byte boundary, but read by value only
    HERO member[kPartySize];
    char name[kPartyNameWidth] = {};

    PARTY();

    void SetMagic(std::string_view text) { SetTag(tag, text); }
    std::uint16_t GetCount() const { return count; }
    void SetCount(std::uint16_t n) { count = n; }
    // The number of member slots a loop may visit: the count, but never more
    // than the six slots the record has.
    int MemberCount() const { return count < kPartySize ? count : kPartySize; }

    std::int32_t GetGold() const { return gold; }
    void SetGold(std::int32_t g) { gold = g; }
    void SetStartingGold() { gold = kStartingGold; }
    // Adds and stops at 9,999,999; there is no lower stop.
    std::int32_t AddGold(std::int32_t n);
    // Takes away and stops at 0; there is no upper stop.
    std::int32_t SpendGold(std::int32_t n);

    std::string_view GetName() const { return FieldText(name, kPartyNameWidth); }

    // The living member standing at location p: returns kOccupantHero with *i
    // its index, or 0 with *i the member count when there is none.
    int FindHeroAt(std::uint32_t p, int* i) const;
    void ResetMember(int i);
};
#pragma pack(pop)

static_assert(sizeof(PARTY) == 1646);
static_assert(offsetof(PARTY, tag) == 0x000);
static_assert(offsetof(PARTY, count) == 0x006);
static_assert(offsetof(PARTY, gold) == 0x008);
static_assert(offsetof(PARTY, member) == 0x00c);
static_assert(offsetof(PARTY, name) == 0x63c);
