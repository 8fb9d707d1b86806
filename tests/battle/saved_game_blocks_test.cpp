/*
 * Checks how a SAVEDGAME becomes twenty blocks of bytes and how ParseSavedGame turns the joined
 * bytes back into a game or names the fault. The tests start mostly from SampleGame, change a
 * value or the bytes, and parse the result. A good file must give the same bytes when written
 * again, and a refused one must leave the caller's SAVEDGAME untouched. Offsets are computed from
 * the blocks themselves, because the enemies, boxes and texts make their lengths vary from game to
 * game.
 */
#include "saved_game_fixture.h"

#include "battle/saves/saved_game_blocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace savetest;

namespace {

// Copies the two bytes instead of casting the pointer, since a text of odd length, such as the
// 19-byte story, puts later blocks at odd offsets.
std::uint16_t U16At(const Bytes& b, std::size_t at) {
    std::uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

TEST(SavedGameBlocks, TwentyBlocksOfTheirLengthsInOrder) {
    const SAVEDGAME g = SampleGame();
    const auto blocks = SavedGameBlocks(g);
    // Blocks 1 to 5 are the battle: image, 3 enemies of 136 bytes, 2 boxes of 56, story and title.
    // Blocks 6 to 10 repeat this for the level, 11 and 12 are the two parties, and the rest are
    // single values. Texts are stored without a closing zero: "Bridge" takes 6 bytes.
    const std::vector<std::size_t> expected = {2682,   3 * 136, 2 * 56, 19,   6,    2682, 4 * 136,
                                               2 * 56, 16,      10,     1646, 1646, 4,    4,
                                               4,      4,       4,      4,    4,    2};
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].size(), expected[i]) << "block " << i + 1;
}

TEST(SavedGameBlocks, ValuesSitWhereTheFileKeepsThem) {
    SAVEDGAME g = SampleGame();
    g.battle.image.textSlot = 0xDEADBEEF; // a pointer slot: never written
    const Bytes file = FileBytes(g);
    // Compares six bytes with memcmp, since the tag is followed by zeros that a string comparison
    // would stop at.
    EXPECT_EQ(0, std::memcmp(file.data(), "GAME\0\0", 6));
    for (std::size_t at = 0x18; at < 0x28; ++at)
        EXPECT_EQ(file[at], 0) << "pointer slot byte " << at;
    EXPECT_EQ(0, std::memcmp(file.data() + BlockOffset(g, 4), "The bridge is held.", 19));
    EXPECT_EQ(0, std::memcmp(file.data() + BlockOffset(g, 10), "The Bridge", 10));
    EXPECT_EQ(0, std::memcmp(file.data() + BlockOffset(g, 11), "PART", 4));
    // A four-byte block seen as two 16-bit halves, low half first. Turn 70000 is 65536 + 4464, so
    // its halves are 4464 and 1; a turn number cut to 16 bits would show as a high half of 0.
    struct SLOT {
        int block;
        std::uint16_t low, high;
    };
    const SLOT slots[] = {
        {13, 1, 0}, // side to act, spare bytes zero
        {14, 70000 & 0xFFFF, 70000 >> 16},
        {15, 320, 0}, // scroll x
        {16, 96, 0},  // scroll y
        {17, 3, 0},   // selected hero
        {18, g.wFlags[0], g.wFlags[1]},
        {19, 5, 0}, // battle counter
    };
    for (const SLOT& s : slots) {
        const std::size_t at = BlockOffset(g, s.block);
        EXPECT_EQ(U16At(file, at), s.low) << "block " << s.block;
        EXPECT_EQ(U16At(file, at + 2), s.high) << "block " << s.block;
    }
    // The last block, the genie, has two bytes and no spare ones, so the file ends right behind
    // it.
    EXPECT_EQ(U16At(file, BlockOffset(g, 20)), 32);
    EXPECT_EQ(file.size(), BlockOffset(g, 20) + 2);
}

TEST(SavedGameBlocks, ReadBackByteForByte) {
    for (SAVEDGAME g : {SampleGame(), SAVEDGAME{}}) {
        // A default SAVEDGAME has no tag of its own and would be refused, so the battle image gets
        // one here. For the sample this changes nothing.
        SetTag(g.battle.image.tag, "GAME");
        const Bytes file = FileBytes(g);
        SAVEDGAME read;
        ASSERT_EQ(ParseSavedGame(file, &read), SavedGameFault::None);
        // Writing the parsed game again compares all that the file holds in one step. The fields
        // checked below are read directly, so that a value lost both in reading and in writing is
        // noticed too.
        EXPECT_EQ(FileBytes(read), file);
        EXPECT_EQ(read.nSelectedHero, g.nSelectedHero);
        EXPECT_EQ(read.battle.story, g.battle.story);
        EXPECT_EQ(read.level.enemies.size(), g.level.enemies.size());
    }
}

TEST(SavedGameBlocks, LargestGameReadBack) {
    SAVEDGAME g = SampleGame();
    // Both quests are filled to their limits and the other blocks have fixed lengths, so no valid
    // game can need more bytes than this one. The copy into level also copies the battle's tag,
    // which is why it is set again.
    g.battle = SampleQuest("GAME", kMaxEnemies, kMaxBoxes, std::string(kMaxStoryText, 's'),
                           std::string(kMaxTitle, 't'));
    g.level = g.battle;
    SetTag(g.level.image.tag, "QUST");
    const Bytes file = FileBytes(g);
    EXPECT_EQ(file.size(), kMaxSavedGameBytes);
    SAVEDGAME read;
    ASSERT_EQ(ParseSavedGame(file, &read), SavedGameFault::None);
    EXPECT_EQ(FileBytes(read), file);
}

TEST(SavedGameBlocks, SpareBytesAndTrailingBytesAreIgnored) {
    const SAVEDGAME g = SampleGame();
    Bytes file = FileBytes(g);
    // These blocks keep a 16-bit value in four bytes, leaving two spare. Blocks 14 and 18 are left
    // out because the turn number and the two flag words use all four.
    for (int block : {13, 15, 16, 17, 19}) {
        file[BlockOffset(g, block) + 2] = 0xAB;
        file[BlockOffset(g, block) + 3] = 0xCD;
    }
    file.push_back(0x77);
    SAVEDGAME read;
    ASSERT_EQ(ParseSavedGame(file, &read), SavedGameFault::None);
    EXPECT_EQ(FileBytes(read), FileBytes(g));
}

TEST(SavedGameBlocks, AFileCutAnywhereIsRefusedAndNothingIsWritten) {
    const SAVEDGAME g = SampleGame();
    const Bytes file = FileBytes(g);
    // Nothing at all, a cut inside the six tag bytes, and a file that ends right after them.
    std::vector<std::size_t> cuts = {0, 5, 6};
    for (int k = 2; k <= kSavedGameBlockCount; ++k) {
        cuts.push_back(BlockOffset(g, k) - 1); // the block before k one byte short
        cuts.push_back(BlockOffset(g, k) + 1); // inside block k
    }
    cuts.push_back(file.size() - 1);
    for (std::size_t n : cuts) {
        SAVEDGAME read;
        // A marker that no valid game can hold, since negative turn numbers are refused. If it is
        // still there after the call, the output was not written.
        read.nTurnNumber = -5;
        EXPECT_EQ(ParseSavedGame(std::span(file.data(), n), &read), SavedGameFault::Short)
            << n << " bytes";
        EXPECT_EQ(read.nTurnNumber, -5);
    }
}

TEST(SavedGameBlocks, OtherFilesAreRefusedByTheirTag) {
    // Case matters, and the whole field has to match: "GAMES" begins with the right four letters
    // but has an S where a zero belongs.
    for (const char* tag : {"QUST", "game", "OMV20", "GAMES", ""}) {
        SAVEDGAME g = SampleGame();
        SetFieldText(g.battle.image.tag, kTagWidth, tag, kTagWidth);
        SAVEDGAME read;
        EXPECT_EQ(ParseSavedGame(FileBytes(g), &read), SavedGameFault::Tag) << tag;
    }
    // Begins with GAME too, and at 43 bytes is far shorter than the first block. The answer is
    // still Tag and not Short, so a wrong tag is reported before the length is looked at.
    const std::string text = "GAMEPLAN: hold the bridge, then the tower.\n";
    SAVEDGAME read;
    EXPECT_EQ(
        ParseSavedGame(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                       &read),
        SavedGameFault::Tag);
}

struct DAMAGE {
    const char* what;
    std::function<void(SAVEDGAME&)> damage;
    SavedGameFault fault;
    // Stays None for faults outside the quest and party records, such as a bad side or scroll
    // position.
    RecordFault record = RecordFault::None;
};

TEST(SavedGameBlocks, DamagedValuesAreRefused) {
    using F = SavedGameFault;
    using R = RecordFault;
    // The map is 40 by 30 cells of 32 pixels, so x 1280 and y 960 are the first positions outside
    // it, and cells[29][39] is its last tile. One hit point is already too many for the sample's
    // heroes, whose maximum SampleParty never raises. The flags hold the quest number from bit 3
    // of the second word upward, hence 4 << 3.
    const DAMAGE cases[] = {
        {"101 enemies", [](SAVEDGAME& g) { g.battle.image.enemyCount = 101; }, F::Record,
         R::EnemyCount},
        {"65535 enemies", [](SAVEDGAME& g) { g.level.image.enemyCount = 65535; }, F::Record,
         R::EnemyCount},
        {"51 boxes", [](SAVEDGAME& g) { g.level.image.boxCount = 51; }, F::Record, R::BoxCount},
        {"story of 5121", [](SAVEDGAME& g) { g.battle.image.textSize = 5121; }, F::Record,
         R::TextSize},
        {"title of 257", [](SAVEDGAME& g) { g.level.image.titleSize = 257; }, F::Record,
         R::TitleSize},
        {"tile past the table", [](SAVEDGAME& g) { g.battle.image.cells[29][39] = 900; }, F::Record,
         R::TileId},
        {"enemy spell", [](SAVEDGAME& g) { g.level.enemies[3].spell = -1; }, F::Record, R::SpellId},
        {"box item", [](SAVEDGAME& g) { g.battle.boxes[1].item = 165; }, F::Record, R::BoxItemId},
        {"seven members", [](SAVEDGAME& g) { g.playerParty.SetCount(7); }, F::Record,
         R::MemberCount},
        {"inventory id", [](SAVEDGAME& g) { g.battleParty.member[5].inventory[29] = 165; },
         F::Record, R::InventoryId},
        {"hero off the map", [](SAVEDGAME& g) { g.battleParty.member[4].creature.x = 1280; },
         F::Record, R::Location},
        {"waiting hero off the map", [](SAVEDGAME& g) { g.playerParty.member[0].creature.y = -1; },
         F::Record, R::Location},
        {"enemy off the map", [](SAVEDGAME& g) { g.battle.enemies[2].creature.y = 960; }, F::Record,
         R::Location},
        {"enemy guarding off the map", [](SAVEDGAME& g) { g.level.enemies[0].guardX = -32; },
         F::Record, R::Location},
        {"goal enemy off the map",
         [](SAVEDGAME& g) { g.battle.image.goal.enemy.creature.x = 4000; }, F::Record, R::Location},
        {"hero HP past its maximum", [](SAVEDGAME& g) { g.battleParty.member[1].hitPoints = 1; },
         F::Record, R::HitPoints},
        {"hero endurance of 20000",
         [](SAVEDGAME& g) { g.battleParty.member[1].SetEndurance(20000); }, F::Record, R::BaseStat},
        {"enemy HP past its maximum", [](SAVEDGAME& g) { g.battle.enemies[0].hitPoints = 9; },
         F::Record, R::HitPoints},
        {"side 2", [](SAVEDGAME& g) { g.wSide = 2; }, F::Side},
        {"turn -1", [](SAVEDGAME& g) { g.nTurnNumber = -1; }, F::TurnNumber},
        {"turn 1000000", [](SAVEDGAME& g) { g.nTurnNumber = 1000000; }, F::TurnNumber},
        {"scroll x 625", [](SAVEDGAME& g) { g.nScrollX = 625; }, F::Scroll},
        {"scroll y -32", [](SAVEDGAME& g) { g.nScrollY = -32; }, F::Scroll},
        {"scroll y 393", [](SAVEDGAME& g) { g.nScrollY = 393; }, F::Scroll},
        {"hero 6", [](SAVEDGAME& g) { g.nSelectedHero = 6; }, F::SelectedHero},
        {"hero -1", [](SAVEDGAME& g) { g.nSelectedHero = -1; }, F::SelectedHero},
        {"quest 4", [](SAVEDGAME& g) { g.wFlags[1] = std::uint16_t(4 << 3); }, F::QuestNumber},
        {"counter 0", [](SAVEDGAME& g) { g.wBattleCounter = 0; }, F::BattleCounter},
        {"counter 12", [](SAVEDGAME& g) { g.wBattleCounter = 12; }, F::BattleCounter},
        {"genie 16", [](SAVEDGAME& g) { g.wGenie = 16; }, F::Genie},
    };
    for (const DAMAGE& c : cases) {
        // A fresh sample for each case, so that one damaged value alone decides the fault.
        SAVEDGAME g = SampleGame();
        c.damage(g);
        const Bytes file = FileBytes(g);
        SAVEDGAME read;
        read.nTurnNumber = -5;
        RecordFault record = RecordFault::None;
        EXPECT_EQ(ParseSavedGame(file, &read, &record), c.fault) << c.what;
        EXPECT_EQ(record, c.record) << c.what;
        EXPECT_EQ(read.nTurnNumber, -5) << c.what;
        // The check on the game in memory must name the same fault as the parser does for its
        // bytes; otherwise a game could be accepted on one side and refused on the other.
        EXPECT_EQ(CheckSavedGame(g), c.fault) << c.what;
    }
}

TEST(SavedGameBlocks, EdgeValuesAreKept) {
    // These are the last values allowed next to the ones refused above: scroll 624 against 625 and
    // 392 against 393, counters 1 and 11 against 0 and 12. Quest 4 is valid in the battle image
    // although the flags may not hold it.
    const std::function<void(SAVEDGAME&)> edges[] = {
        [](SAVEDGAME& g) { g.nScrollX = 624, g.nScrollY = 392; },
        [](SAVEDGAME& g) { g.nScrollX = 0, g.nScrollY = 0, g.nSelectedHero = 0; },
        [](SAVEDGAME& g) { g.nSelectedHero = 5, g.wBattleCounter = 11, g.wGenie = 0; },
        [](SAVEDGAME& g) { g.wBattleCounter = 1, g.wFlags[1] = std::uint16_t(3 << 3); },
        [](SAVEDGAME& g) { g.battle.image.questNumber = 4; }, // the training battle
        [](SAVEDGAME& g) { g.nTurnNumber = 0; },
        [](SAVEDGAME& g) { g.nTurnNumber = kMaxTurnNumber; },
        [](SAVEDGAME& g) {
            // Cell (39,29), the bottom right corner: 39 * 32 = 1248 and 29 * 32 = 928.
            g.battleParty.member[0].creature.x = 1248, g.battleParty.member[0].creature.y = 928;
            g.battle.enemies[1].guardX = 1248, g.battle.enemies[1].guardY = 928;
        },
    };
    for (const auto& edge : edges) {
        SAVEDGAME g = SampleGame();
        edge(g);
        SAVEDGAME read;
        EXPECT_EQ(ParseSavedGame(FileBytes(g), &read), SavedGameFault::None);
    }
}

} // namespace
