/*
 * Allocates, frees and clears the blocks behind GameBuffers. VisitBuffers holds the one list of
 * slots and sizes, so allocation and release walk the same buffers in the same order.
 * ClearQuestBuffers names its buffers itself because it touches only the quest's texts, enemies
 * and boxes. The item table is bound to its buffer only after every allocation has succeeded.
 */
#include "data/game_buffers.h"

#include "data/item_table.h"
#include "shell/memory.h"

#include <cstring>
#include <type_traits>

GAMEBUFFERS GameBuffers;

namespace {

// Calls visit(slot, bytes) for each buffer in the order of allocation until
// one call answers false; true when every call answered true.
template <typename V> bool VisitBuffers(GAMEBUFFERS& b, V&& visit) {
    // The && chain stops at the first false, so a failed allocation leaves the later slots
    // untouched. A new buffer has to join this chain to be both allocated and freed.
    return visit(b.pEndText, kTextBufferBytes) && visit(b.pIntroText, kTextBufferBytes) &&
           visit(b.pQuestTitle, kTitleBufferBytes) &&
           visit(b.pPremadeHeroes, kPremadeHeroCount * sizeof(HERO)) &&
           visit(b.pLevelEnemies, kEnemyCapacity * sizeof(ENEMY)) &&
           visit(b.pLevelBoxes, kBoxCapacity * sizeof(TBOX)) &&
           visit(b.pLevelText, kTextBufferBytes) && visit(b.pLevelTitle, kTitleBufferBytes) &&
           visit(b.pBattleEnemies, kEnemyCapacity * sizeof(ENEMY)) &&
           visit(b.pBattleBoxes, kBoxCapacity * sizeof(TBOX)) &&
           visit(b.pBattleText, kTextBufferBytes) && visit(b.pBattleTitle, kTitleBufferBytes) &&
           visit(b.pItemTable, kItemCount * sizeof(ITEM)) &&
           visit(b.pListMap, kListMapEntries * sizeof(std::uint16_t)) &&
           visit(b.pBattleMap, kMapWidth * kMapHeight * sizeof(std::uint16_t)) &&
           visit(b.pTileTable, kTileCapacity * sizeof(TILE));
}

} // namespace

int AllocGameBuffers() {
    const bool ok = VisitBuffers(GameBuffers, [](auto*& slot, std::size_t bytes) {
        slot = static_cast<std::remove_reference_t<decltype(slot)>>(AllocMem(bytes));
        return slot != nullptr;
    });
    if (!ok) {
        // Slots after the failed one are still null, and the walk passes those to FreeMem as well.
        FreeGameBuffers();
        return 0;
    }
    BindItemTable(GameBuffers.pItemTable);
    return 1;
}

void FreeGameBuffers() {
    // Unbinds first, so the item table is not left pointing at freed memory.
    BindItemTable(nullptr);
    VisitBuffers(GameBuffers, [](auto*& slot, std::size_t) {
        FreeMem(slot);
        slot = nullptr;
        // Answering true every time carries the walk through to the last buffer.
        return true;
    });
}

void ClearQuestBuffers() {
    GAMEBUFFERS& b = GameBuffers;
    auto zero = [](void* p, std::size_t bytes) {
        // Null slots are skipped, so clearing before allocation does nothing.
        if (p) std::memset(p, 0, bytes);
    };
    zero(b.pEndText, kTextBufferBytes);
    zero(b.pIntroText, kTextBufferBytes);
    zero(b.pQuestTitle, kTitleBufferBytes);
    for (ENEMY* enemies : {b.pLevelEnemies, b.pBattleEnemies})
        zero(enemies, kMaxEnemies * sizeof(ENEMY));
    for (TBOX* boxes : {b.pLevelBoxes, b.pBattleBoxes})
        zero(boxes, kMaxBoxes * sizeof(TBOX));
    for (char* text : {b.pLevelText, b.pBattleText})
        zero(text, kTextBufferBytes);
    for (char* title : {b.pLevelTitle, b.pBattleTitle})
        zero(title, kTitleBufferBytes);
}
