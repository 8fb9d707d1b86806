// SIGHTSETS: the cells a range marks in sight, kept for every centre and
// radius asked about on one terrain.
//
// Marking a range around a centre (sight.h) depends on nothing but the
// terrain's sight layer, the centre and the radius, and the enemies of one
// side ask the same questions again and again: around each hero, for each
// range, radius after radius. A set is marked once and kept; a grid whose
// terrain differs from the sets' drops them all (Attune).
#pragma once

#include "battle/grid/map_cells.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

class MOVES;

// The two sight layers a range is marked on: clear where the tile may be
// walked or seen through (InitSight), or where it may be walked (InitSightPassable).
enum class SIGHTGROUND : std::uint8_t { Seen, Walked };

// The cells of one marked range that came out in range and in sight.
struct SIGHTSET {
    struct SPOT {
        std::int16_t cell;     // index x + 40y
        std::int16_t distance; // what the marking wrote to the distance layer
    };
    std::vector<SPOT> spots; // row order
    std::bitset<kMapCells> in;
};

class SIGHTSETS {
  public:
    // The sets stay when the grid's terrain is the one they were marked on;
    // otherwise they are dropped and the grid's terrain is taken.
    void Attune(const MOVES& grid);
    // The range of radius n around centre (packed cells) on the ground given:
    // marked now, or kept from an earlier call. Empty off the map or for a
    // radius of 0 or less. The reference lasts until the next call.
    const SIGHTSET& Seen(std::uint32_t centre, int n, SIGHTGROUND ground);
    // Forgets every set (memory only: the answers would be the same).
    void Drop();

  private:
    const SIGHTSET& Mark(int cx, int cy, int n, SIGHTGROUND ground);
    // So many sets are kept at most; past it they are all dropped.
    static constexpr std::size_t kMostSets = 8192;

    bool attuned = false;
    std::array<std::uint8_t, kMapCells> terrain{}; // the grid's cell flags the sets were marked on
    std::array<std::array<std::int16_t, kMapCells>, 2> layers{}; // per SIGHTGROUND, untouched
    std::array<std::int16_t, kMapCells> scratch{};               // a layer being marked
    std::array<std::int16_t, kMapCells> distance{};
    std::unordered_map<std::uint64_t, SIGHTSET> sets;
    SIGHTSET none;
};
