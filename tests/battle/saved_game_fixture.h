// Saved games made by the tests: a sample game with a battle under way, its
// blocks joined into file bytes, and a folder of its own for each test.
#pragma once

#include "battle/saves/saved_game_blocks.h"
#include "own_temp_path.h"
#include "data/game_flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace savetest {

using Bytes = std::vector<std::uint8_t>;

// Builds a quest whose counts and text sizes in the image agree with its lists and texts, which
// the block lengths depend on. Gold runs from 40 and box items from 10, so records that are
// swapped or dropped change the bytes.
inline SAVEDQUEST SampleQuest(const char* tag, int enemies, int boxes, const std::string& story,
                              const std::string& title) {
    SAVEDQUEST q;
    SetTag(q.image.tag, tag);
    q.image.enemyCount = std::uint16_t(enemies);
    q.image.boxCount = std::uint16_t(boxes);
    q.image.textSize = std::uint16_t(story.size());
    q.image.titleSize = std::uint16_t(title.size());
    q.image.questNumber = 2;
    q.image.battleNumber = 4;
    q.image.cells[3][5] = 17;
    for (int i = 0; i < enemies; ++i) {
        ENEMY e;
        e.creature.SetMagic("ENEM");
        e.gold = std::int16_t(40 + i);
        e.spell = kNoSpell;
        q.enemies.push_back(e);
    }
    for (int i = 0; i < boxes; ++i) {
        TBOX b;
        b.SetMagic("TBOX");
        b.item = std::int16_t(10 + i);
        q.boxes.push_back(b);
    }
    q.story = story;
    q.title = title;
    return q;
}

inline PARTY SampleParty(std::int32_t gold) {
    PARTY p;
    p.SetMagic("PART");
    p.SetCount(6);
    p.SetGold(gold);
    // Copies the 11 letters without a closing zero; the rest of the name field keeps what the
    // constructor put there.
    std::memcpy(p.name, "The Wardens", 11);
    for (int i = 0; i < kPartySize; ++i)
        p.member[i].inventory[7] = std::uint16_t(20 + i);
    return p;
}

// A game saved on the enemies' side of a battle.
inline SAVEDGAME SampleGame() {
    SAVEDGAME g;
    g.battle = SampleQuest("GAME", 3, 2, "The bridge is held.", "Bridge");
    g.level = SampleQuest("QUST", 4, 2, "Hold the bridge.", "The Bridge");
    g.playerParty = SampleParty(1234);
    g.battleParty = SampleParty(1234);
    // The one difference between the two parties, so that mixing up their blocks does not go
    // unnoticed.
    g.battleParty.member[2].inventory[0] = 99;
    g.wSide = 1;
    // Larger than 65535, so the turn number needs more than 16 bits.
    g.nTurnNumber = 70000;
    g.nScrollX = 320;
    g.nScrollY = 96;
    g.nSelectedHero = 3;
    GAMEFLAGS f;
    f.Set(flags::Phase, flags::PhaseBattle);
    f.Set(flags::QuestNumber, 2);
    f.Set(flags::UnsavedChanges, 1);
    g.wFlags[0] = f.GetWord(0);
    g.wFlags[1] = f.GetWord(1);
    g.wBattleCounter = 5;
    g.wGenie = 32;
    return g;
}

inline Bytes Join(const std::vector<std::vector<std::uint8_t>>& blocks) {
    Bytes out;
    for (const auto& b : blocks)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

inline Bytes FileBytes(const SAVEDGAME& g) {
    return Join(SavedGameBlocks(g));
}

// Where block k (1 to 20) starts in the file.
inline std::size_t BlockOffset(const SAVEDGAME& g, int k) {
    // Adds up the blocks before k, so block 1 starts at 0 and the sample's block 4 at 2682 + 408 +
    // 112 = 3202. The result holds for this game alone, as its counts and texts move the later
    // blocks.
    std::size_t at = 0;
    const auto blocks = SavedGameBlocks(g);
    for (int i = 0; i < k - 1; ++i)
        at += blocks[std::size_t(i)].size();
    return at;
}

// A file that cannot be opened gives an empty result, the same as an empty file.
inline Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& path, const Bytes& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes can be read
    // back as soon as the function returns. An older file is emptied first.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fresh folder named after the running test.
class SaveFolder {
  public:
    SaveFolder() {
        // Needs a running test, since it takes the name from current_test_info. Leftovers of an
        // earlier run are removed before the folder is made.
        dir_ = OwnTempPath(std::string("om2_saves_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~SaveFolder() {
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  private:
    std::filesystem::path dir_;
};

} // namespace savetest
