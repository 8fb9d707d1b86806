// An aggressive enemy with no hero in reach this turn: the nearest hero by
// path length, a free cell beside it and the part of the way the enemy can
// walk this turn.
#include "battle/enemies/enemy_ai.h"

#include "battle/grid/map_cells.h"
#include "battle/grid/node_list.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/party.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The three ways of preparing the map for a walk, in the order they are tried:
// around every obstacle, around those beside the enemy only, over the bare
// terrain.
void PrepareTheKthWay(MOVES& grid, int k) {
    switch (k) {
    case 0:
        grid.PrepareMapAllObstacles();
        break;
    case 1:
        grid.PrepareMapNearObstacles();
        break;
    default:
        grid.PrepareTerrainMap();
        break;
    }
}

} // namespace

void ENEMYAI::ApproachNearestHero() {
    NewMoves();
    grid->MarkBoxIds();
    prepared.reset();
    for (int i = 0; i < kSlots; ++i) {
        heroOrder[i] = std::int16_t(i);
        pathLength[i] = kUnreachable;
        freeSpot[i] = 0;
    }
    for (int i = 0; i < HeroCount(); ++i)
        if (Living(i)) SeekSpotNearHero(i);
    // Insertion sort: an entry moves ahead only past strictly longer paths,
    // so equal lengths keep party order.
    for (int k = 1; k < kSlots; ++k) {
        const std::int16_t hero = heroOrder[k];
        int j = k;
        for (; j > 0 && pathLength[heroOrder[j - 1]] > pathLength[hero]; --j)
            heroOrder[j] = heroOrder[j - 1];
        heroOrder[j] = hero;
    }
    reachKnown = false;
    if (pathLength[heroOrder[0]] >= kUnreachable) {
        approachCell = enemy->creature.GetLocation();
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
}

// The nearest hero's spot: from the smallest radius up, the first spot
// around hero i that a walk reaches gives its path length and free spot.
// Radii whose spot no walk can reach are skipped once the reachable regions
// are known, leaving the path as the search would have: the start alone.
void ENEMYAI::SeekSpotNearHero(int i) {
    std::uint32_t unused;
    int lo = reachKnown ? FirstHopefulRadius(i) : 1;
    int hi = reachKnown ? FirstHopelessRadius(i) : kLargestRadius + 1;
    bool searched = false;
    for (int n = lo; n < hi && FindFreeSpotNearHero(i, &n, hi - 1); ++n) {
        searched = true;
        FindPathToSpot(&unused);
        if (PathNodes() > 1) {
            pathLength[i] = std::int16_t(PathNodes());
            freeSpot[i] = approachCell;
            return;
        }
        if (!reachKnown) { // searches begin to fail: learn where they can succeed
            FindReachableRegions();
            n = std::max(n, FirstHopefulRadius(i) - 1);
            hi = FirstHopelessRadius(i);
        }
    }
    if (searched) return;
    int n = 1;
    if (hi <= kLargestRadius || (lo > 1 && FindFreeSpotNearHero(i, &n, lo - 1))) LeaveFailedPath();
}

// From this radius on, the spot around hero i can never be walked to: a free
// cell in plain sight straight below or to the right of the hero (the axis
// walks mark those first, and no later ray changes them) comes after every
// reachable cell in row order, and the spot is the last free cell in sight.
int ENEMYAI::FirstHopelessRadius(int i) {
    const std::uint32_t heroPos = party->member[i].creature.GetLocation();
    const std::uint32_t hero = PixelCell(heroPos);
    const int hx = PosX(hero), hy = PosY(hero);
    if (!CellOnMap(hx, hy)) return kLargestRadius + 1;
    const int last = walkableSpots.empty() ? -1 : walkableSpots.back();
    grid->SearchAreaAround(heroPos, 0); // clear cells and box marks, nothing in range
    int best = kLargestRadius + 1;
    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}})
        for (int k = 1; k < best; ++k) {
            const int x = hx + dx * k, y = hy + dy * k;
            if (!CellOnMap(x, y) || grid->GetC(x, y) == 0) break;
            if (grid->GetB(x, y) == 0 && CellIndex(x, y) > last) {
                best = k;
                break;
            }
        }
    return best;
}

// No spot closer to hero i than this (in orthogonal steps) can be walked to:
// every spot nearer is searched for in vain. Past the largest radius when
// none can.
int ENEMYAI::FirstHopefulRadius(int i) const {
    const std::uint32_t hero = PixelCell(party->member[i].creature.GetLocation());
    const int hx = PosX(hero), hy = PosY(hero);
    int best = kLargestRadius + 1;
    if (!CellOnMap(hx, hy)) return best;
    for (std::int16_t c : walkableSpots) {
        const int d = std::abs(c % kMapCols - hx) + std::abs(c / kMapCols - hy);
        best = std::min(best, std::max(1, d));
    }
    return best;
}

void ENEMYAI::LeaveFailedPath() {
    const std::uint32_t from = PixelCell(enemy->creature.GetLocation());
    NewPath();
    path->PrependPoint(std::int16_t(PosX(from) * kCellPixels),
                       std::int16_t(PosY(from) * kCellPixels));
}

int ENEMYAI::FindFreeSpotNearHero(int i, int* n, int last) {
    const std::uint32_t heroPos = party->member[i].creature.GetLocation();
    const std::uint32_t centre = PixelCell(heroPos);
    for (; *n <= last; ++*n) {
        approachCell = heroPos;
        const SIGHTSET& seen = sights->Seen(centre, *n, SIGHTGROUND::Walked);
        for (auto s = seen.spots.rbegin(); s != seen.spots.rend(); ++s)
            if (grid->GetBAt(s->cell) == 0) {
                approachCell =
                    PackPos(s->cell % kMapCols * kCellPixels, s->cell / kMapCols * kCellPixels);
                return 1;
            }
    }
    return 0;
}

void ENEMYAI::PrepareMap(int k) {
    auto& map = preparedMaps[std::size_t(k)];
    if (prepared.test(std::size_t(k))) {
        grid->SetMoveLayer(map.data());
        return;
    }
    PrepareTheKthWay(*grid, k);
    std::copy_n(grid->MoveLayer(), kMapCells, map.begin());
    prepared.set(std::size_t(k));
}

void ENEMYAI::FindReachableRegions() {
    const std::uint32_t from = PixelCell(enemy->creature.GetLocation());
    // A value no prepared map holds in aMoves.
    constexpr std::int16_t kWalkedTo = 99;
    for (int k = 0; k < 3; ++k) {
        PrepareMap(k);
        grid->MarkWalkableFrom(from, kWalkedTo);
        reachable[k].reset();
        if (!CellOnMap(PosX(from), PosY(from))) continue;
        reachable[k].set(std::size_t(CellIndex(PosX(from), PosY(from))));
        for (int c = 0; c < kMapCells; ++c)
            if (grid->MoveLayer()[c] == kWalkedTo) reachable[k].set(std::size_t(c));
    }
    const std::bitset<kMapCells> any = reachable[0] | reachable[1] | reachable[2];
    walkableSpots.clear();
    for (int c = 0; c < kMapCells; ++c)
        if (any.test(std::size_t(c)) && c != CellIndex(PosX(from), PosY(from)))
            walkableSpots.push_back(std::int16_t(c));
    reachKnown = true;
}

// Three tries, four neighbours each, one for each way of preparing the map.
void ENEMYAI::FindPathToSpot(std::uint32_t* out) {
    *out = enemy->creature.GetLocation();
    const std::uint32_t from = PixelCell(enemy->creature.GetLocation());
    const std::uint32_t to = PixelCell(approachCell);
    const int fx = PosX(from), fy = PosY(from), tx = PosX(to), ty = PosY(to);
    for (int k = 0; k < 3; ++k) {
        const bool unreachable =
            reachKnown && (fx != tx || fy != ty) &&
            (!CellOnMap(tx, ty) || !reachable[k].test(std::size_t(CellIndex(tx, ty))));
        if (unreachable) {
            LeaveFailedPath(); // what the search leaves when it finds no way
            continue;
        }
        NewPath();
        PrepareMap(k);
        pathFinder.FindPathToList(fx, fy, tx, ty, path, grid, 0);
        if (PathNodes() > 1) return;
    }
}
