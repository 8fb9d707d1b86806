/*
 * Answers which cells a range leaves in sight, keeping each answer by centre, radius and ground.
 * Attune must come first, since it takes the terrain and both unmarked layers; until then Seen
 * returns the empty set. On a miss, Mark works on a scratch copy.
 */
#include "battle/grid/sight_sets.h"

#include "battle/grid/moves.h"
#include "battle/grid/sight.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int16_t kInSight = 2;

// Bit 0 holds the ground, bits 1 to 11 the cell (below 1200) and the rest the radius, so the
// fields cannot overlap: cell 41, radius 3, Walked gives 12288 + 82 + 1 = 12371.
std::uint64_t Key(int cell, int n, SIGHTGROUND ground) {
    return (std::uint64_t(std::uint32_t(n)) << 12) | (std::uint64_t(cell) << 1) |
           std::uint64_t(ground);
}

} // namespace

void SIGHTSETS::Attune(const MOVES& grid) {
    if (attuned && grid.CellFlags() == terrain) return;
    Drop();
    terrain = grid.CellFlags();
    grid.InitialSight(layers[std::size_t(SIGHTGROUND::Seen)].data(), false);
    grid.InitialSight(layers[std::size_t(SIGHTGROUND::Walked)].data(), true);
    attuned = true;
}

void SIGHTSETS::Drop() {
    sets.clear();
}

const SIGHTSET& SIGHTSETS::Seen(std::uint32_t centre, int n, SIGHTGROUND ground) {
    const int cx = PosX(centre), cy = PosY(centre);
    if (!attuned || n <= 0 || !CellOnMap(cx, cy)) return none;
    auto found = sets.find(Key(CellIndex(cx, cy), n, ground));
    if (found != sets.end()) return found->second;
    if (sets.size() >= kMostSets) Drop();
    return Mark(cx, cy, n, ground);
}

// The marking reaches no cell farther than n orthogonal steps: only the
// square of side 2n + 1 around the centre is read back.
const SIGHTSET& SIGHTSETS::Mark(int cx, int cy, int n, SIGHTGROUND ground) {
    const auto& layer = layers[std::size_t(ground)];
    std::copy(layer.begin(), layer.end(), scratch.begin());
    MarkSightRange(scratch.data(), distance.data(), cx, cy, n);
    SIGHTSET& set = sets[Key(CellIndex(cx, cy), n, ground)];
    const int x0 = std::max(0, cx - n), x1 = std::min(kMapCols - 1, cx + n);
    const int y0 = std::max(0, cy - n), y1 = std::min(kMapRows - 1, cy + n);
    for (int y = y0; y <= y1; ++y)
        for (int i = CellIndex(x0, y); i <= CellIndex(x1, y); ++i)
            if (scratch[std::size_t(i)] == kInSight) {
                // distance keeps old values from earlier markings, but a cell that reads 2 had its
                // entry written by this one.
                set.spots.push_back({std::int16_t(i), distance[std::size_t(i)]});
                set.in.set(std::size_t(i));
            }
    return set;
}
