// Window points, map positions and what stands on them.
#include "battle/screen/battle.h"
#include "battle/screen/quest_objects.h"
#include "data/game_buffers.h"

using namespace w32;

namespace {
// Shifting by 5 divides by 32 and rounds down: 100 gives cell 3 and so 3 * kCellSize, and -1 gives
// cell -1 rather than 0.
std::int16_t CellCorner(std::int16_t v) {
    return std::int16_t((v >> 5) * kCellSize);
}
} // namespace

// The point comes in as a window position and goes out as a map position, the top left of its
// cell.
void BATTLE::ScreenToTileCorner(POINT* p) const {
    auto x = std::int16_t(p->x - kViewX + nScrollX);
    auto y = std::int16_t(p->y - kViewY + nScrollY);
    p->x = CellCorner(x);
    p->y = CellCorner(y);
}

void BATTLE::MapToScreen(POINT* p) const {
    p->x += kViewX - nScrollX;
    p->y += kViewY - nScrollY;
}

void BATTLE::ScreenToMap(POINT* p) const {
    p->x += nScrollX - kViewX;
    p->y += nScrollY - kViewY;
}

void BATTLE::ScreenToTileIndex(POINT p, int* column, int* row, int* index) const {
    ScreenToTileCorner(&p);
    *column = int(p.x) / kCellSize;
    *row = int(p.y) / kCellSize;
    *index = *column + kMapWidth * *row;
}

std::uint16_t BATTLE::TileAtPixel(std::uint32_t mapPos) const {
    return TileAt(LocationX(mapPos) >> 5, LocationY(mapPos) >> 5);
}

// Gives 0 for an occupied cell, a missing tile table or a tile number past kTileCapacity, so the
// table is not read out of range.
int BATTLE::MoveClassAtPixel(std::uint32_t mapPos) const {
    if (!IsCellFree(mapPos)) return 0;
    std::uint16_t t = TileAtPixel(mapPos);
    if (!GameBuffers.pTileTable || t >= kTileCapacity) return 0;
    return GameBuffers.pTileTable[t].GetMoveClass();
}

int BATTLE::IsCellFree(std::uint32_t mapPos) const {
    return ::IsCellFree(quest, mapPos);
}

// Quest objects win over heroes on the same cell. With skipActed a hero whose action state is not
// 0 is reported as none, though *index has already been set.
std::uint16_t BATTLE::ObjectAt(std::uint32_t mapPos, int* index, int skipActed) const {
    int code = FindObjectAt(quest, mapPos, index);
    if (code != objectcode::None) return std::uint16_t(code);
    code = party.FindHeroAt(mapPos, index);
    if (code == objectcode::Hero && skipActed &&
        party.member[*index].creature.GetActionState() != 0)
        return objectcode::None;
    return std::uint16_t(code);
}
