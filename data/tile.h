// TILE: one tile type of the tile table; every map cell is a tile id. The
// game reads only the flags byte: the move class (0 impassable; movement
// ranges cover class 1 only, sight and the minimap treat any non-zero class
// as open) and the see-through bit, which lets an impassable tile leave sight
// and range open.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::uint16_t kTileCount = 900;     // what the tile file holds
constexpr std::uint16_t kTileCapacity = 1800; // what the tile buffer has room for

constexpr std::uint8_t kTileMoveClassMask = 0x03;
constexpr std::uint8_t kTileSeeThroughBit = 0x04;

// Minimap colour indices.
constexpr int kMiniMapBlocked = 0;
constexpr int kMiniMapOpen = 2;

#pragma pack(push, 2)
struct TILE {
    std::uint8_t reserved[34];
    std::uint8_t flags;
    std::uint8_t reserved2[3];

    int GetMoveClass() const { return flags & kTileMoveClassMask; }
    int IsSeeThrough() const { return (flags & kTileSeeThroughBit) ? 1 : 0; }
    int GetMiniMapColor() const { return GetMoveClass() != 0 ? kMiniMapOpen : kMiniMapBlocked; }
};
#pragma pack(pop)

static_assert(sizeof(TILE) == 38);
static_assert(offsetof(TILE, reserved) == 0x00);
static_assert(offsetof(TILE, flags) == 0x22);
static_assert(offsetof(TILE, reserved2) == 0x23);
