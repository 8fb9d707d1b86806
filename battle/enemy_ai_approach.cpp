// An aggressive enemy with no hero in reach this turn: the nearest hero by
// path length, a free cell beside it and the part of the way the enemy can
// walk this turn.
#include "battle/enemy_ai.h"

#include "battle/map_cells.h"
#include "battle/node_list.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/party.h"

namespace {

// The most orthogonal steps between two cells of the map: no larger radius
// marks a new cell.
constexpr int kLargestRadius = kMapCols - 1 + kMapRows - 1;

std::uint32_t CellOf(std::uint32_t pixelPos) {
    return PackPos(PixelToCell(PosX(pixelPos)), PixelToCell(PosY(pixelPos)));
}

} // namespace

void ENEMYAI::ApproachNearestHero() {
    NewMoves();
    for (int i = 0; i < kSlots; ++i) {
        heroOrder[i] = std::int16_t(i);
        pathLength[i] = kUnreachable;
        freeSpot[i] = 0;
    }
    for (int i = 0; i < HeroCount(); ++i) {
        if (!Living(i)) continue;
        std::uint32_t unused;
        for (int n = 1; FindFreeSpotNearHero(i, &n); ++n) {
            FindPathToSpot(&unused);
            if (PathNodes() > 1) {
                pathLength[i] = std::int16_t(PathNodes());
                freeSpot[i] = approachCell;
                break;
            }
        }
    }
    // Insertion sort: an entry moves ahead only past strictly longer paths,
    // so equal lengths keep party order.
    for (int k = 1; k < kSlots; ++k) {
        const std::int16_t hero = heroOrder[k];
        int j = k;
        for (; j > 0 && pathLength[heroOrder[j - 1]] > pathLength[hero]; --j)
            heroOrder[j] = heroOrder[j - 1];
        heroOrder[j] = hero;
    }
    if (pathLength[heroOrder[0]] >= kUnreachable) {
        approachCell = enemy->creature.GetLocation();
        FreeMoves();
        return;
    }
    approachCell = freeSpot[heroOrder[0]];
    std::uint32_t unused;
    FindPathToSpot(&unused);
    if (PathNodes() <= 1) {
        approachCell = enemy->creature.GetLocation();
        return;
    }
    grid->ComputeMoveRange();
    if (grid->FloodReachable(enemy->creature.GetLocation()) == 0) return;
    grid->TrimPath(path, &approachCell);
    FreeMoves();
}

int ENEMYAI::FindFreeSpotNearHero(int i, int* n) {
    const std::uint32_t heroPos = party->member[i].creature.GetLocation();
    for (; *n <= kLargestRadius; ++*n) {
        approachCell = heroPos;
        grid->SearchAreaAround(approachCell, *n);
        std::uint32_t cell;
        if (grid->CountFreeCellsInRange(&cell) > 0) {
            approachCell = PackPos(PosX(cell) * kCellPixels, PosY(cell) * kCellPixels);
            return 1;
        }
    }
    return 0;
}

// Three tries, four neighbours each: around every obstacle, around those
// beside the enemy only, and over the bare terrain.
void ENEMYAI::FindPathToSpot(std::uint32_t* out) {
    *out = enemy->creature.GetLocation();
    const std::uint32_t from = CellOf(enemy->creature.GetLocation());
    const std::uint32_t to = CellOf(approachCell);
    void (MOVES::*const prepare[])() = {&MOVES::PrepareMapAllObstacles,
                                        &MOVES::PrepareMapNearObstacles, &MOVES::PrepareTerrainMap};
    for (auto step : prepare) {
        NewPath();
        (grid->*step)();
        pathFinder.FindPathToList(PosX(from), PosY(from), PosX(to), PosY(to), path, grid, 0);
        if (PathNodes() > 1) return;
    }
}
