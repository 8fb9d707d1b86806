// Cells and positions of the 40x30 battle map.
//
// Creatures, boxes and the goal stand at map pixels (a cell is 32 pixels);
// the grids work in cells. A position travels as one packed 32-bit value:
// x in the low 16 bits, y in the high 16 bits, both signed.
#pragma once

#include <cstdint>

constexpr int kMapCols = 40;
constexpr int kMapRows = 30;
constexpr int kMapCells = kMapCols * kMapRows;
constexpr int kCellPixels = 32;

inline constexpr std::uint32_t PackPos(int x, int y) {
    return std::uint32_t(std::uint16_t(x)) | (std::uint32_t(std::uint16_t(y)) << 16);
}
inline constexpr std::int16_t PosX(std::uint32_t pos) {
    return std::int16_t(pos & 0xFFFF);
}
inline constexpr std::int16_t PosY(std::uint32_t pos) {
    return std::int16_t(pos >> 16);
}

// The cell under a map pixel coordinate (arithmetic shift, so -1 gives -1).
inline constexpr int PixelToCell(int pixel) {
    return pixel >> 5;
}

inline constexpr bool CellOnMap(int x, int y) {
    return x >= 0 && x < kMapCols && y >= 0 && y < kMapRows;
}
inline constexpr int CellIndex(int x, int y) {
    return x + kMapCols * y;
}
// The packed cell under a packed pixel position.
inline constexpr std::uint32_t PixelCell(std::uint32_t pixelPos) {
    return PackPos(PixelToCell(PosX(pixelPos)), PixelToCell(PosY(pixelPos)));
}
