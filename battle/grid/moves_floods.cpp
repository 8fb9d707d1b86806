// The movement floods, the grid's compositions for moves and path search, and
// the lists made from the movement layer.
#include "battle/grid/moves.h"

#include "battle/grid/node_list.h"
#include "battle/grid/sight_sets.h"
#include "data/enemy.h"
#include "data/hero.h"

#include <array>

namespace {

constexpr std::int16_t kOpenGround = 1;
constexpr std::int16_t kInMovement = 2;
constexpr std::int16_t kReachable = 15;
constexpr std::int16_t kInSight = 2;

int HalfMovement(const ENEMY& e) {
    return e.creature.GetMovement() >> 1;
}
bool IsDefensive(const ENEMY& e) {
    return e.GetBehavior() == kBehaviorDefensive;
}

std::int16_t Pixels(int cell) {
    return std::int16_t(cell * kCellPixels);
}

// A candidate's value: factor x distance, held at the ends of 32 bits.
void AppendAttackCell(NODELIST* list, int cell, std::int32_t factor, std::int16_t distance,
                      std::int16_t type) {
    const std::int64_t value = std::int64_t(factor) * distance;
    list->Append(Pixels(cell % kMapCols), Pixels(cell / kMapCols),
                 std::int32_t(value > INT32_MAX   ? INT32_MAX
                              : value < INT32_MIN ? INT32_MIN
                                                  : value),
                 type);
}

} // namespace

// Breadth first in orthogonal steps: up, down, left, right. A neighbour whose
// aMoves is `enter` is taken while fewer than `limit` steps were made and gets
// `mark`, so it is never taken twice. The start cell itself is not marked.
int MOVES::FloodFrom(std::uint32_t cell, int limit, std::int16_t enter, std::int16_t mark) {
    const int sx = PosX(cell);
    const int sy = PosY(cell);
    if (!CellOnMap(sx, sy)) return 0;
    struct ENTRY {
        std::int16_t index, steps;
    };
    std::array<ENTRY, kMapCells + 1> queue;
    int head = 0, tail = 0;
    queue[tail++] = {std::int16_t(CellIndex(sx, sy)), 0};
    auto offer = [&](int i, std::int16_t steps) {
        if (aMoves[i] != enter) return;
        aMoves[i] = mark;
        queue[tail++] = {std::int16_t(i), steps};
    };
    while (head < tail) {
        const ENTRY e = queue[head++];
        if (e.steps >= limit) continue; // every neighbour would be one step too far
        const int x = e.index % kMapCols;
        const int y = e.index / kMapCols;
        const std::int16_t next = std::int16_t(e.steps + 1);
        if (y > 0) offer(e.index - kMapCols, next);
        if (y < kMapRows - 1) offer(e.index + kMapCols, next);
        if (x > 0) offer(e.index - 1, next);
        if (x < kMapCols - 1) offer(e.index + 1, next);
    }
    return tail - 1; // every entry but the start was marked
}

void MOVES::FloodMoves(int x, int y, int limit) {
    FloodFrom(PackPos(x, y), limit, kOpenGround, kInMovement);
}

void MOVES::MarkHeroMoves() {
    if (!hero) return;
    const std::uint32_t cell = CellPos(hero->creature.GetLocation());
    FloodMoves(PosX(cell), PosY(cell), hero->creature.GetMovement());
}

void MOVES::MarkOwnCell(std::int16_t v) {
    const int i = CellAt(enemy->creature.GetLocation());
    if (i >= 0) aMoves[i] = v;
}

void MOVES::MarkEnemyMoves() {
    if (!enemy) return;
    const int limit = IsDefensive(*enemy) ? HalfMovement(*enemy) : enemy->creature.GetMovement();
    const std::uint32_t cell = CellPos(enemy->creature.GetLocation());
    FloodMoves(PosX(cell), PosY(cell), limit);
    MarkOwnCell(kReachable);
}

void MOVES::MarkEnemyMovesFromPost() {
    if (!enemy) return;
    std::uint32_t cell;
    int limit;
    if (IsDefensive(*enemy)) {
        cell = CellPos(enemy->GetGuardLocation());
        limit = HalfMovement(*enemy);
    } else {
        cell = CellPos(enemy->creature.GetLocation());
        limit = enemy->creature.GetMovement();
    }
    FloodMoves(PosX(cell), PosY(cell), limit);
    MarkOwnCell(kReachable);
}

void MOVES::MarkWalkableFrom(std::uint32_t cell, std::int16_t mark) {
    FloodFrom(cell, kMapCells, kReachable, mark); // 15: what OpenAllPassable writes
}

int MOVES::FloodReachable(std::uint32_t pixelPos) {
    int limit = 0;
    if (hero) {
        limit = hero->creature.GetMovement();
    } else if (enemy) {
        const ENEMY* acting = ActingEnemy();
        limit = IsDefensive(*acting) ? HalfMovement(*enemy) : enemy->creature.GetMovement();
    }
    return FloodFrom(CellPos(pixelPos), limit, kInMovement, kReachable);
}

void MOVES::SetupMove() {
    InitMoves();
    BlockHeroes();
    BlockObjects();
    MarkHeroMoves();
}

void MOVES::ComputeMoveRange() {
    InitMoves();
    BlockHeroes();
    MarkHeroIds();
    BlockObjects();
    MarkEnemyMoves();
}

void MOVES::ComputeRangeForAI() {
    InitMoves();
    BlockHeroes();
    MarkHeroIds();
    BlockObjects();
    MarkEnemyMovesFromPost();
}

void MOVES::PrepareTerrainMap() {
    OpenAllPassable();
}

void MOVES::PrepareMapNearObstacles() {
    OpenAllPassable();
    BlockBoxesAndGoal();
    BlockAdjacentObjects();
}

void MOVES::PrepareMapAllObstacles() {
    OpenAllPassable();
    BlockObjects();
}

int MOVES::ListReachable(NODELIST* list) {
    list->SetCount(0);
    int count = 0;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapCols; ++x)
            if (aMoves[CellIndex(x, y)] == kReachable) {
                list->AppendPoint(Pixels(x), Pixels(y));
                ++count;
            }
    list->SetCount(std::int16_t(count));
    return count;
}

int MOVES::ListAttackCells(NODELIST* list, std::int32_t factor, std::int16_t type) {
    int count = list->GetCount();
    for (int i = 0; i < kMapCells; ++i) {
        if (cMoves[i] != kInSight || aMoves[i] != kReachable) continue;
        AppendAttackCell(list, i, factor, dMoves[i], type);
        ++count;
    }
    list->SetCount(std::int16_t(count));
    return count;
}

int MOVES::ListAttackCells(NODELIST* list, const SIGHTSET& seen, std::int32_t factor,
                           std::int16_t type) {
    int count = list->GetCount();
    for (const SIGHTSET::SPOT& s : seen.spots) {
        if (aMoves[s.cell] != kReachable) continue;
        AppendAttackCell(list, s.cell, factor, s.distance, type);
        ++count;
    }
    list->SetCount(std::int16_t(count));
    return count;
}

// One node per (hero, cell) in; one node per cell out, scored with the sum of
// the cell's values and typed with its largest single value (the first of
// equal values). The best values are kept beside the grid in 32 bits.
void MOVES::MergeCandidates(NODELIST* list) {
    ClearC(0);
    FillD(0);
    std::array<std::int32_t, kMapCells> best{};
    for (const NODE& n : *list) {
        const int i = CellAt(PackPos(n.x, n.y));
        if (i < 0) continue;
        if (best[i] < n.value) {
            best[i] = n.value;
            dMoves[i] = n.steps;
        }
        AddScore(i % kMapCols, i / kMapCols, n.value);
    }
    list->Reset();
    int count = 0;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapCols; ++x) {
            const int i = CellIndex(x, y);
            if (scores[i] == 0) continue;
            list->AppendScored(Pixels(x), Pixels(y), std::uint32_t(scores[i]), dMoves[i]);
            ++count;
        }
    list->SetCount(std::int16_t(count));
}

// The first node is the mover's own cell and always stays.
void MOVES::TrimPath(NODELIST* path, std::uint32_t* out) {
    NODE* kept = path->First();
    if (!kept) return;
    for (NODE* n = kept->next; n; kept = n, n = n->next) {
        const int i = CellAt(PackPos(n->x, n->y));
        if (i < 0 || aMoves[i] != kReachable) {
            *out = PackPos(kept->x, kept->y);
            path->CutAfter(kept);
            return;
        }
    }
}
