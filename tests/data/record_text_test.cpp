/*
 * Exercises the fixed-width text fields of heroes, parties and boxes: reading a field without a
 * terminator, writing names that are longer or shorter than what was there, and comparing file
 * tags.
 */
#include "data/hero.h"
#include "data/party.h"
#include "data/tbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Text fields from files may fill their whole width with no terminator; the
// accessors never read past the field.
TEST(RecordText, FullFieldsReadToTheirWidth) {
    HERO hero;
    std::memset(hero.creature.name, 'n', kNameWidth);
    std::memset(hero.species, 's', kNameWidth);
    std::memset(hero.heroClass, 'c', kNameWidth);
    EXPECT_EQ(hero.creature.GetName(), std::string(32, 'n'));
    EXPECT_EQ(hero.GetSpecies(), std::string(32, 's'));
    EXPECT_EQ(hero.GetClass(), std::string(32, 'c'));

    PARTY party;
    std::memset(party.name, 'p', kPartyNameWidth);
    EXPECT_EQ(party.GetName(), std::string(50, 'p'));

    TBOX box{};
    std::memset(box.itemName, 'i', kNameWidth);
    EXPECT_EQ(box.GetItemName(), std::string(32, 'i'));
}

TEST(RecordText, SettersZeroTheFieldAndKeepATerminator) {
    HERO hero;
    // This name has 32 characters, as many as the field has bytes, so the shorter name after it
    // must also clear what the first one left behind.
    hero.creature.SetName("Bartholomew the Long-Winded Bard");
    hero.creature.SetName("Ann");
    EXPECT_EQ(hero.creature.GetName(), "Ann");
    for (std::size_t i = 3; i < kNameWidth; ++i)
        EXPECT_EQ(hero.creature.name[i], '\0') << i;
    // Of 40 characters 31 are kept, leaving the last byte for the terminator.
    hero.SetSpecies(std::string(40, 'x'));
    EXPECT_EQ(hero.GetSpecies().size(), 31u);
    EXPECT_EQ(hero.species[31], '\0');
}

TEST(RecordText, TagsCompareTheirTextExactly) {
    // Bytes after a terminator are ignored, but a sixth character in place of the terminator makes
    // a tag differ.
    const struct {
        const char bytes[6];
        const char* expected;
        bool equal;
    } cases[] = {
        {{'Q', 'U', 'S', 'T', 0, 'Z'}, "QUST", true},
        {{'G', 'A', 'M', 'E', 0, 0}, "QUST", false},
        {{'q', 'u', 's', 't', 0, 0}, "QUST", false},
        {{'O', 'M', 'V', '2', '0', 0}, "OMV20", true},
        {{'O', 'M', 'V', '2', '0', '!'}, "OMV20", false},
        {{'O', 'M', 'V', '2', 0, 0}, "OMV20", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagIs(c.bytes, c.expected), c.equal) << std::string(c.bytes, 6);
}
