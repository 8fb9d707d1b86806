/*
 * Checks how tile flags and item records are read, including fields that sit at awkward places or
 * lack a terminator. The last test covers the item table: BindItemTable lends it an array owned by
 * the caller, and GetItem answers from that array or with an empty item when the id or the table
 * is not there.
 */
#include "data/item.h"
#include "data/item_table.h"
#include "data/tile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

TEST(Tile, FlagsGiveMoveClassSightAndMinimapColour) {
    const struct {
        std::uint8_t flags;
        // The low two bits are the move class and bit 2 is see-through. The colour is 2 for a
        // nonzero move class and 0 otherwise, so 0xFF gives 3, 1 and 2.
        int moveClass, seeThrough, color;
    } cases[] = {
        {0x04, 0, 1, 0}, {0x02, 2, 0, 2}, {0x03, 3, 0, 2},
        {0x00, 0, 0, 0}, {0xFF, 3, 1, 2}, {0x01, 1, 0, 2},
    };
    for (auto c : cases) {
        TILE tile{};
        tile.flags = c.flags;
        EXPECT_EQ(tile.GetMoveClass(), c.moveClass) << int(c.flags);
        EXPECT_EQ(tile.IsSeeThrough(), c.seeThrough) << int(c.flags);
        EXPECT_EQ(tile.GetMiniMapColor(), c.color) << int(c.flags);
    }
}

TEST(Item, PriceIsReadFromItsTwoByteBoundary) {
    std::array<unsigned char, sizeof(ITEM)> bytes{};
    // Read low byte first this is 0x000F4240. Offset 0x9a is not a multiple of four, so a compiler
    // that aligned the field would move it.
    const unsigned char price[4] = {0x40, 0x42, 0x0f, 0x00}; // 1,000,000
    std::memcpy(bytes.data() + 0x9a, price, 4);
    bytes[0x9e] = KIND_WEAPON;
    bytes[0xa6] = 3;
    ITEM item;
    std::memcpy(&item, bytes.data(), sizeof item);
    EXPECT_EQ(item.GetPrice(), 1000000);
    EXPECT_EQ(item.GetKind(), KIND_WEAPON);
    EXPECT_EQ(item.GetArea(), 3);
}

TEST(Item, TextFieldsWithoutTerminatorStopAtTheirWidth) {
    ITEM item{};
    std::memset(item.name, 'N', sizeof item.name);
    std::memset(item.spellName, 'S', sizeof item.spellName);
    std::memset(item.description, 'D', sizeof item.description);
    // 0x77 is the letter w, so reading too far would show up as extra text.
    item.kind = 0x7777; // the byte after the description must not be read as text
    EXPECT_EQ(item.GetName(), std::string(32, 'N'));
    EXPECT_EQ(item.GetSpellName(), std::string(16, 'S'));
    EXPECT_EQ(item.GetEffectText(), std::string(56, 'D'));
}

TEST(Item, SpellNameCopiedIntoASlotIsCutAndTerminated) {
    const struct {
        const char* spell;
        const char* slot;
    } cases[] = {
        {"FIREBALLOFDOOM!!", "FIREBALLOFDOOM!"}, // fills all 16 bytes of the item
        {"HEAL", "HEAL"},
        {"", ""},
    };
    for (auto c : cases) {
        ITEM item{};
        std::memcpy(item.spellName, c.spell, std::strlen(c.spell));
        char slot[kItemSpellNameWidth];
        // The filler makes sure the terminator comes from CopySpellName and was not there before.
        std::memset(slot, 'x', sizeof slot);
        CopySpellName(slot, item);
        EXPECT_STREQ(slot, c.slot);
        EXPECT_EQ(slot[15], '\0');
    }
}

TEST(ItemTable, IdsOutsideTheTableReadAsAnEmptyItem) {
    std::array<ITEM, kItemCount> table{};
    table[164].kind = KIND_MAGIC_POTION;
    BindItemTable(table.data());
    EXPECT_EQ(GetItem(164).GetKind(), KIND_MAGIC_POTION);
    // The same address shows that GetItem returns the table's own entry, not a copy.
    EXPECT_EQ(&GetItem(7), &table[7]);
    EXPECT_EQ(GetItem(165).GetKind(), 0);
    EXPECT_EQ(GetItem(65535).GetStat(ITEMSTAT_DP), 0);
    // Unbinding has to come before table goes out of scope, or later lookups would reach a dead
    // array.
    BindItemTable(nullptr);
    EXPECT_EQ(GetItem(164).GetKind(), 0);
}
