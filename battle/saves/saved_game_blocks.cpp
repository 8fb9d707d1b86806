/*
 * Translates between a SAVEDGAME and the byte blocks of its file, and decides whether its values
 * are acceptable. SavedGameBlocks lays the values out in a fixed order, and ParseSavedGame reads
 * them back in the same order through a BLOCKREADER, so a change to one side needs the same change
 * to the other. Lengths are not stored separately: the counts and sizes in each quest image say
 * how long the next four blocks are. CheckSavedGame serves both a game about to be written and one
 * just read, stopping at the first fault.
 */
#include "battle/saves/saved_game_blocks.h"

#include "battle/screen/battle.h"
#include "data/game_flags.h"
#include "data/progress.h"

#include <algorithm>
#include <cstring>

namespace {

using BLOCK = std::vector<std::uint8_t>;

// A count of 0 gives an empty block, which still takes its place in the list.
BLOCK BytesOf(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    return BLOCK(b, b + n);
}

// A 16-bit value in a four-byte slot; the two spare bytes are zero.
BLOCK Slot16(std::uint16_t v) {
    BLOCK b(4, 0);
    // The value goes into the first two bytes in the machine's own order: on a little-endian
    // machine 5 becomes 05 00 00 00. ReadSlot16 takes the same two bytes back.
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

void AddQuestBlocks(std::vector<BLOCK>& out, const SAVEDQUEST& q) {
    // Works on a copy because the game is const, and clears the slots again here so that no
    // address reaches the file even if the caller left one in the image.
    QUESTIMAGE image = q.image;
    image.ClearPointerSlots();
    out.push_back(BytesOf(&image, sizeof image));
    out.push_back(BytesOf(q.enemies.data(), q.enemies.size() * sizeof(ENEMY)));
    out.push_back(BytesOf(q.boxes.data(), q.boxes.size() * sizeof(TBOX)));
    out.push_back(BytesOf(q.story.data(), q.story.size()));
    out.push_back(BytesOf(q.title.data(), q.title.size()));
}

// Reads the blocks in order; every read must be whole.
class BLOCKREADER {
  public:
    explicit BLOCKREADER(std::span<const std::uint8_t> bytes) : data(bytes) {}

    bool Read(void* to, std::size_t n) {
        // Since position never passes the end, the subtraction cannot wrap, whereas position + n
        // could. With 10 bytes and position 8, a read of 4 finds 2 left and fails, leaving
        // position where it was.
        if (data.size() - position < n) return false;
        // An empty vector may hand over a null pointer, which memcpy must not be given even for 0
        // bytes.
        if (n) std::memcpy(to, data.data() + position, n);
        position += n;
        return true;
    }
    // Takes the length from the type, so T must be a plain record whose memory is exactly its form
    // in the file.
    template <typename T> bool Read(T* to) { return Read(to, sizeof *to); }
    // The first two bytes of a four-byte slot.
    template <typename T> bool ReadSlot16(T* to) {
        // The slot carries two useful bytes; a wider T would take in the spare ones.
        static_assert(sizeof(T) == 2);
        std::uint8_t slot[4];
        if (!Read(slot, sizeof slot)) return false;
        std::memcpy(to, slot, sizeof *to);
        return true;
    }

  private:
    std::span<const std::uint8_t> data;
    std::size_t position = 0;
};

// The quest image is checked before its counts size anything that follows.
SavedGameFault ReadQuestBlocks(BLOCKREADER& in, SAVEDQUEST& q, RecordFault* record) {
    if (!in.Read(&q.image)) return SavedGameFault::Short;
    if (RecordFault f = CheckQuest(q.image); f != RecordFault::None) {
        if (record) *record = f;
        return SavedGameFault::Record;
    }
    q.image.ClearPointerSlots();
    // Sizing the vectors and texts first fixes how many bytes each read below asks for.
    q.enemies.resize(q.image.enemyCount);
    q.boxes.resize(q.image.boxCount);
    q.story.assign(q.image.textSize, '\0');
    q.title.assign(q.image.titleSize, '\0');
    // The reads are chained so that the first short one stops the rest; each block starts where
    // the one before it ended.
    const bool whole = in.Read(q.enemies.data(), q.enemies.size() * sizeof(ENEMY)) &&
                       in.Read(q.boxes.data(), q.boxes.size() * sizeof(TBOX)) &&
                       in.Read(q.story.data(), q.story.size()) &&
                       in.Read(q.title.data(), q.title.size());
    return whole ? SavedGameFault::None : SavedGameFault::Short;
}

// Turns a record check's answer into a saved-game fault and hands the detail to the caller if it
// asked for it. On None, *record is left untouched.
SavedGameFault RecordFailure(RecordFault f, RecordFault* record) {
    if (f == RecordFault::None) return SavedGameFault::None;
    if (record) *record = f;
    return SavedGameFault::Record;
}

SavedGameFault CheckQuestBlocks(const SAVEDQUEST& q, RecordFault* record) {
    if (SavedGameFault f = RecordFailure(CheckQuest(q.image), record); f != SavedGameFault::None)
        return f;
    // A parsed game passes this by construction, as ReadQuestBlocks sized the parts from the
    // image. It matters for a game filled in another way, whose blocks would otherwise be written
    // with lengths the reader could not follow.
    if (q.enemies.size() != q.image.enemyCount || q.boxes.size() != q.image.boxCount ||
        q.story.size() != q.image.textSize || q.title.size() != q.image.titleSize)
        return SavedGameFault::Lengths;
    // The goal's enemy sits inside the image and not in the enemy list, so the loop below would
    // miss its position.
    if (SavedGameFault f = RecordFailure(CheckOnMap(q.image.goal.enemy), record);
        f != SavedGameFault::None)
        return f;
    for (const ENEMY& e : q.enemies) {
        if (SavedGameFault f = RecordFailure(CheckEnemy(e), record); f != SavedGameFault::None)
            return f;
        if (SavedGameFault f = RecordFailure(CheckOnMap(e), record); f != SavedGameFault::None)
            return f;
    }
    for (const TBOX& b : q.boxes)
        if (SavedGameFault f = RecordFailure(CheckBox(b), record); f != SavedGameFault::None)
            return f;
    return SavedGameFault::None;
}

// Both ends belong to the range.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

SavedGameFault CheckPartyBlock(const PARTY& party, RecordFault* record) {
    if (SavedGameFault f = RecordFailure(CheckParty(party), record); f != SavedGameFault::None)
        return f;
    // Goes through each member slot of the party, with no exception for an unused one.
    for (const HERO& hero : party.member)
        if (SavedGameFault f = RecordFailure(CheckOnMap(hero.creature), record);
            f != SavedGameFault::None)
            return f;
    return SavedGameFault::None;
}

SavedGameFault CheckValues(const SAVEDGAME& g) {
    // The side is kept unsigned here, so the signed constants are converted the same way before
    // comparing.
    if (g.wSide != std::uint16_t(kHeroesSide) && g.wSide != std::uint16_t(kEnemiesSide))
        return SavedGameFault::Side;
    if (!InRange(g.nTurnNumber, 0, kMaxTurnNumber)) return SavedGameFault::TurnNumber;
    if (!InRange(g.nScrollX, 0, kMaxScrollX) || !InRange(g.nScrollY, 0, kMaxScrollY))
        return SavedGameFault::Scroll;
    if (!InRange(g.nSelectedHero, 0, kPartySize - 1)) return SavedGameFault::SelectedHero;
    // The two words go back into a GAMEFLAGS so that the quest number is picked out by the same
    // bit layout the game uses.
    GAMEFLAGS flagWords;
    flagWords.SetWord(0, g.wFlags[0]);
    flagWords.SetWord(1, g.wFlags[1]);
    if (flagWords.Get(flags::QuestNumber) >= kQuestCount) return SavedGameFault::QuestNumber;
    // This record check's answer becomes a fault of its own, so `record` is not filled for it.
    if (CheckBattleCounter(g.wBattleCounter) != RecordFault::None)
        return SavedGameFault::BattleCounter;
    // Only the listed offsets pass: 0 and 32 are found, 16 is not.
    if (std::find(std::begin(kGenieOffsets), std::end(kGenieOffsets), g.wGenie) ==
        std::end(kGenieOffsets))
        return SavedGameFault::Genie;
    return SavedGameFault::None;
}

} // namespace

const char* SavedGameFaultName(SavedGameFault fault) {
    switch (fault) {
    case SavedGameFault::None:
        return "no fault";
    case SavedGameFault::CannotOpen:
        return "cannot be opened";
    case SavedGameFault::Tag:
        return "not a saved game";
    case SavedGameFault::Short:
        return "the file ends early";
    case SavedGameFault::Record:
        return "a damaged record";
    case SavedGameFault::Lengths:
        return "counts that do not match their blocks";
    case SavedGameFault::Side:
        return "side to act out of range";
    case SavedGameFault::TurnNumber:
        return "turn number out of range";
    case SavedGameFault::Scroll:
        return "view scroll outside the map";
    case SavedGameFault::SelectedHero:
        return "selected hero out of range";
    case SavedGameFault::QuestNumber:
        return "quest number out of range";
    case SavedGameFault::BattleCounter:
        return "battle counter out of range";
    case SavedGameFault::Genie:
        return "unknown genie";
    }
    // Reached only by a value that is none of the enumerators.
    return "unknown fault";
}

// The order of the calls is the file format. The two quests give five blocks each, the parties two
// and the single values eight, which makes the twenty reserved.
std::vector<BLOCK> SavedGameBlocks(const SAVEDGAME& game) {
    std::vector<BLOCK> out;
    out.reserve(kSavedGameBlockCount);
    AddQuestBlocks(out, game.battle);
    AddQuestBlocks(out, game.level);
    out.push_back(BytesOf(&game.playerParty, sizeof(PARTY)));
    out.push_back(BytesOf(&game.battleParty, sizeof(PARTY)));
    out.push_back(Slot16(game.wSide));
    out.push_back(BytesOf(&game.nTurnNumber, 4));
    out.push_back(Slot16(std::uint16_t(game.nScrollX)));
    out.push_back(Slot16(std::uint16_t(game.nScrollY)));
    out.push_back(Slot16(std::uint16_t(game.nSelectedHero)));
    out.push_back(BytesOf(game.wFlags, 4));
    out.push_back(Slot16(game.wBattleCounter));
    // The last block is two bytes and not a four-byte slot, which is why ParseSavedGame reads it
    // with Read and not ReadSlot16.
    out.push_back(BytesOf(&game.wGenie, 2));
    return out;
}

SavedGameFault CheckSavedGame(const SAVEDGAME& game, RecordFault* record) {
    // The tag is asked of the battle's quest only; the level's image is not compared with it.
    if (!TagIs(game.battle.image.tag, kSavedGameTag)) return SavedGameFault::Tag;
    if (SavedGameFault f = CheckQuestBlocks(game.battle, record); f != SavedGameFault::None)
        return f;
    if (SavedGameFault f = CheckQuestBlocks(game.level, record); f != SavedGameFault::None)
        return f;
    for (const PARTY* p : {&game.playerParty, &game.battleParty})
        if (SavedGameFault f = CheckPartyBlock(*p, record); f != SavedGameFault::None) return f;
    return CheckValues(game);
}

SavedGameFault ParseSavedGame(std::span<const std::uint8_t> bytes, SAVEDGAME* game,
                              RecordFault* record) {
    BLOCKREADER in(bytes);
    // Everything is read into a local game, so an early return leaves the caller's untouched.
    SAVEDGAME g;
    // Looking at the tag before anything else reports a foreign file as such and not as a damaged
    // record. Input shorter than a tag skips this and ends as Short in the first read.
    if (bytes.size() >= kTagWidth &&
        !TagIs(reinterpret_cast<const char*>(bytes.data()), kSavedGameTag))
        return SavedGameFault::Tag;
    if (SavedGameFault f = ReadQuestBlocks(in, g.battle, record); f != SavedGameFault::None)
        return f;
    if (SavedGameFault f = ReadQuestBlocks(in, g.level, record); f != SavedGameFault::None)
        return f;
    const bool whole =
        in.Read(&g.playerParty, sizeof(PARTY)) && in.Read(&g.battleParty, sizeof(PARTY)) &&
        in.ReadSlot16(&g.wSide) && in.Read(&g.nTurnNumber) && in.ReadSlot16(&g.nScrollX) &&
        in.ReadSlot16(&g.nScrollY) && in.ReadSlot16(&g.nSelectedHero) && in.Read(g.wFlags, 4) &&
        in.ReadSlot16(&g.wBattleCounter) && in.Read(&g.wGenie);
    if (!whole) return SavedGameFault::Short;
    // The quest images were checked while reading; this pass adds the enemies, boxes, parties and
    // single values.
    if (SavedGameFault f = CheckSavedGame(g, record); f != SavedGameFault::None) return f;
    *game = std::move(g);
    return SavedGameFault::None;
}
