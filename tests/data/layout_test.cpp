// The records are file images: these tests look at the bytes.
#include "data/enemy.h"
#include "data/goal.h"
#include "data/hero.h"
#include "data/item.h"
#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"
#include "data/tbox.h"
#include "data/tile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

namespace {

// Copies the object representation, padding included, so two records compare by what would be
// written to disk.
template <class T> std::vector<unsigned char> Bytes(const T& rec) {
    std::vector<unsigned char> b(sizeof rec);
    std::memcpy(b.data(), &rec, sizeof rec);
    return b;
}

// Joins two bytes low first and returns 0 to 65535, so a stored -2 reads as 0xFFFE. The caller
// keeps at + 1 inside the vector.
int Word(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

// Random bytes read into an image, copied as a record and written out again
// must come back unchanged: the image has no padding and no hidden field.
template <class T> void ExpectRoundTrip(unsigned seed) {
    // Copying raw bytes into a T and out again is defined because T is trivially copyable.
    static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>);
    std::mt19937 random(seed);
    std::vector<unsigned char> in(sizeof(T));
    for (auto& b : in)
        b = static_cast<unsigned char>(random());
    T image;
    std::memcpy(&image, in.data(), in.size());
    // A plain copy need not preserve padding bytes, so a gap in the record could show up as a
    // difference here.
    T copy = image;
    EXPECT_EQ(Bytes(copy), in) << typeid(T).name();
}

} // namespace

TEST(Layout, EveryImageRoundTripsByteForByte) {
    ExpectRoundTrip<CREATURE>(1);
    ExpectRoundTrip<HERO>(2);
    ExpectRoundTrip<PARTY>(3);
    ExpectRoundTrip<ITEM>(4);
    ExpectRoundTrip<TILE>(5);
    ExpectRoundTrip<ENEMY>(6);
    ExpectRoundTrip<QUESTIMAGE>(7);
    ExpectRoundTrip<GOAL>(8);
    ExpectRoundTrip<TBOX>(9);
    ExpectRoundTrip<PROGRESSIMAGE>(10);
}

TEST(Layout, FivePartiesMakeOneBlock) {
    static_assert(sizeof(PARTY[5]) == 8230);
    PARTY parties[5];
    // The fifth party starts at 4 * 1646 = 6584; a gap between parties would shift the later ones
    // within the block.
    EXPECT_EQ(reinterpret_cast<char*>(&parties[4]) - reinterpret_cast<char*>(&parties[0]),
              4 * 1646);
}

TEST(Layout, HeroFieldsLandOnTheirOffsetsLittleEndian) {
    HERO hero;
    hero.creature.SetMagic("PMEM");
    hero.creature.SetLocation(PackLocation(0x1234, -2));
    hero.SetEndurance(7);
    hero.creature.attackSound = 0x2526;
    hero.inventory[29] = 0xA1A2;
    hero.equipped[4] = 17;
    hero.statPointsLeft = 0xBEEF;
    hero.magicPoints = -3;
    const auto b = Bytes(hero);
    EXPECT_EQ(std::memcmp(b.data(), "PMEM\0\0", 6), 0);
    EXPECT_EQ(Word(b, 0x06), 0x1234);
    EXPECT_EQ(Word(b, 0x08), 0xFFFE);
    EXPECT_EQ(Word(b, 0x0a), 7);
    // Not set directly: SetEndurance(7) also writes the maximum hit points, 3 * 7.
    EXPECT_EQ(Word(b, 0x16), 21);
    EXPECT_EQ(Word(b, 0x4a), 0xFFFF);
    EXPECT_EQ(Word(b, 0x50), 0x2526);
    EXPECT_EQ(Word(b, 0x52 + 2), 1);
    // Inventory word 29 is at 0x52 + 58, the last one before the equipped positions begin at 0x8e.
    EXPECT_EQ(Word(b, 0x52 + 58), 0xA1A2);
    EXPECT_EQ(Word(b, 0x8e + 8), 17);
    EXPECT_EQ(Word(b, 0x100), 0xBEEF);
    EXPECT_EQ(Word(b, 0x106), 0xFFFD);
}

TEST(Layout, PartyGoldAndQuestSlotsAreStoredAsTheirWords) {
    PARTY party;
    party.SetGold(9999999);
    party.member[5].creature.SetName("Last");
    party.SetCount(6);
    auto b = Bytes(party);
    EXPECT_EQ(b[0x008] | (b[0x009] << 8) | (b[0x00a] << 16) | (b[0x00b] << 24), 9999999);
    // Members start at 0x00c and take 264 bytes each, with the name at 0x2a inside. Comparing five
    // bytes takes in the terminator.
    EXPECT_EQ(std::memcmp(b.data() + 0x00c + 5 * 264 + 0x2a, "Last", 5), 0);
    EXPECT_EQ(Word(b, 0x006), 6);

    QUESTIMAGE quest;
    quest.goal.enemy.creature.SetMagic("ENEM");
    quest.cells[29][39] = 899;
    quest.reservedBox.SetMagic("TBOX");
    b = Bytes(quest);
    // These 16 bytes belong to pointers in memory; in a new image they have to be zero so that no
    // address reaches a file.
    for (std::size_t at = 0x18; at < 0x28; ++at)
        EXPECT_EQ(b[at], 0) << "pointer slot byte " << at;
    EXPECT_EQ(std::memcmp(b.data() + 0x28, "TBOX", 4), 0);
    EXPECT_EQ(std::memcmp(b.data() + 0x60 + 0x32, "ENEM", 4), 0);
    // Row 29, column 39 lands at offset 2680, which fixes the row length as well as the start of
    // the map.
    EXPECT_EQ(Word(b, 2682 - 2), 899);
}
