// The grid's range and sight questions: the sight passes, the centre and
// radius operations, the set-ups built on them and the queries of the range.
#include "battle/grid/moves.h"

#include "battle/grid/node_list.h"
#include "battle/grid/sight.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/item.h"
#include "data/item_table.h"
#include "data/party.h"

namespace {

// Above the 0 and 1 that InitialSight writes, so a cell's starting value never counts as in range.
constexpr std::int16_t kInSight = 2;
constexpr int kSpellRangeStat = 13;
constexpr std::int16_t kKindAttackSpell = 6;
constexpr std::int16_t kKindHealSpell = 7;
constexpr std::int16_t kKindResurrectSpell = 8;
constexpr std::int16_t kKindSelfHealSpell = 9;
constexpr std::int16_t kKindLeaveOneHpSpell = 10;

// Spells are entries of the item table, so hero and enemy spells share these three lookups.
int SpellRange(std::int16_t spell) {
    return GetItem(std::uint16_t(spell)).GetStat(kSpellRangeStat);
}
int SpellArea(std::int16_t spell) {
    return GetItem(std::uint16_t(spell)).GetArea();
}
std::int16_t SpellKind(std::int16_t spell) {
    return GetItem(std::uint16_t(spell)).GetKind();
}

} // namespace

// The flags hold nothing but the move class and the see-through bit.
void MOVES::InitialSight(std::int16_t* layer, bool walkedOnly) const {
    // The narrow mask drops the see-through bit, so a cell with that bit alone starts at 0; the
    // full mask starts it at 1.
    const std::uint8_t bits = walkedOnly ? kMoveClassBits : 0xFF;
    for (int i = 0; i < kMapCells; ++i)
        layer[i] = (cellFlags[std::size_t(i)] & bits) != 0 ? 1 : 0;
}

void MOVES::InitSight() {
    InitialSight(cMoves, false);
}

void MOVES::InitSightPassable() {
    InitialSight(cMoves, true);
}

// Takes cell coordinates; a centre off the map leaves the layer as it was.
void MOVES::MarkRange(std::uint32_t centreCell, int n) {
    const int cx = PosX(centreCell);
    const int cy = PosY(centreCell);
    if (CellOnMap(cx, cy)) MarkSightRange(cMoves, dMoves, cx, cy, n);
}

void MOVES::MarkRangeAt(std::uint32_t pixelPos, int n) {
    MarkRange(CellPos(pixelPos), n);
}

// The hero's own cell is set in sight after the pass, so it is in range whatever the pass made of
// its centre; MarkHeroAdjacent leaves that cell to the pass.
void MOVES::MarkHeroMelee() {
    if (!hero) return;
    MarkRangeAt(hero->creature.GetLocation(), 1);
    const int i = CellAt(hero->creature.GetLocation());
    if (i >= 0) cMoves[i] = kInSight;
}

void MOVES::MarkHeroAdjacent() {
    if (hero) MarkRangeAt(hero->creature.GetLocation(), 1);
}

void MOVES::MarkHeroRange() {
    if (hero) MarkRangeAt(hero->creature.GetLocation(), hero->creature.GetRange());
}

void MOVES::MarkSpellRange() {
    if (!hero) return;
    MarkRangeAt(hero->creature.GetLocation(), SpellRange(context.selectedSpell));
    const std::int16_t kind = SpellKind(context.selectedSpell);
    const int i = CellAt(hero->creature.GetLocation());
    // These two kinds may land on the caster, so the caster's cell is forced into range; for the
    // others, resurrection among them, it stays as the sight pass left it.
    if ((kind == kKindHealSpell || kind == kKindSelfHealSpell) && i >= 0) cMoves[i] = kInSight;
}

// The centre's number is cleared, so an occupant there is neither counted as a target nor listed
// with a number. Occupants must be numbered before this call, or the centre would get its number
// back.
void MOVES::MarkRangeAroundCell(std::uint32_t pixelPos, int n) {
    MarkRangeAt(pixelPos, n);
    SetBAtPixel(pixelPos, 0);
}

// The area includes the centre cell: area 1 gives a radius of 0, area 3 a radius of 2.
void MOVES::MarkAreaAt(std::uint32_t pixelPos) {
    MarkRangeAroundCell(pixelPos, SpellArea(context.selectedSpell) - 1);
}

// Lays the enemy's reach round a hero rather than round the enemy itself: mode 1 takes the attack
// range, any other mode the spell's. An index outside the party does nothing.
void MOVES::MarkRangeAroundHero(int i, int mode) {
    if (!enemy || !party || i < 0 || i >= HeroCount()) return;
    const int n = mode == 1 ? enemy->creature.GetRange() : SpellRange(enemy->GetSpell());
    MarkRangeAt(Hero(i).creature.GetLocation(), n);
}

void MOVES::MarkEnemyRangeAt(std::uint32_t pixelPos) {
    if (enemy) MarkRangeAt(pixelPos, enemy->creature.GetRange());
}

void MOVES::MarkEnemyRange() {
    if (enemy) MarkRangeAt(enemy->creature.GetLocation(), enemy->creature.GetRange());
}

void MOVES::MarkEnemySpellRangeAt(std::uint32_t pixelPos) {
    if (enemy) MarkRangeAt(pixelPos, SpellRange(enemy->GetSpell()));
}

void MOVES::MarkEnemySpellRangeSelf() {
    if (enemy) MarkRangeAt(enemy->creature.GetLocation(), SpellRange(enemy->GetSpell()));
}

// Prefers the context's acting enemy and falls back on enemy, while the range methods above read
// enemy alone.
void MOVES::MarkEnemyAreaAt(std::uint32_t pixelPos) {
    const ENEMY* acting = ActingEnemy();
    if (acting) MarkRangeAroundCell(pixelPos, SpellArea(acting->GetSpell()) - 1);
}

// The set-ups below keep this order too: the sight reset rewrites the whole layer, so it must come
// before the range pass, whose marks it would wipe out.
void MOVES::SetupAttack() {
    InitSight();
    MarkEnemyIds();
    MarkHeroRange();
}

void MOVES::SetupOpen() {
    InitSight();
    MarkBoxIds();
    MarkHeroAdjacent2();
}

// Every cell a revived hero must not be placed on gets a number: unopened
// boxes, the goal object, living enemies and living heroes.
void MOVES::SetupResurrect() {
    // Starts from the walked cells only, so a cell that merely has the see-through bit begins at 0
    // here.
    InitSightPassable();
    for (int i = 0; i < BoxCount(); ++i)
        if (BoxUnopened(i)) SetBAtPixel(BoxPos(i), std::uint16_t(i + 1));
    const int kind = GoalKind();
    // GoalKind is 0 without a quest, so GoalPos is not asked for then.
    if (kind == 1 || kind == 2 || kind == 9) SetBAtPixel(GoalPos(), 255);
    for (int i = 0; i < EnemyCount(); ++i)
        if (Enemy(i).IsAlive()) SetBAtPixel(Enemy(i).creature.GetLocation(), std::uint16_t(i + 1));
    MarkHeroIds();
    MarkHeroAdjacent2();
}

void MOVES::SetupUseItem() {
    InitSight();
    MarkHeroIds();
    MarkHeroMelee();
}

void MOVES::SetupGiveItem() {
    InitSight();
    MarkHeroIds();
    MarkHeroAdjacent();
}

// The spell's kind picks whose numbers go on the grid, enemies or heroes; another kind gets its
// range marked but adds no numbers.
void MOVES::MarkSpellTargets() {
    InitSight();
    const std::int16_t kind = SpellKind(context.selectedSpell);
    if (kind == kKindAttackSpell || kind == kKindLeaveOneHpSpell)
        MarkEnemyIds();
    else if (kind == kKindHealSpell || kind == kKindResurrectSpell || kind == kKindSelfHealSpell)
        MarkHeroIds();
    MarkSpellRange();
}

// Only the attack and heal kinds add numbers here, and MarkAreaAt then clears the one at the
// centre.
void MOVES::MarkAreaTargets(std::uint32_t pixelPos) {
    InitSight();
    const std::int16_t kind = SpellKind(context.selectedSpell);
    if (kind == kKindAttackSpell)
        MarkEnemyIds();
    else if (kind == kKindHealSpell)
        MarkHeroIds();
    MarkAreaAt(pixelPos);
}

void MOVES::SetupEnemyAttackRange() {
    InitSight();
    MarkHeroIds();
    MarkEnemyRange();
}

void MOVES::SetupEnemySpellRange() {
    InitSight();
    MarkHeroIds();
    MarkEnemySpellRangeSelf();
}

void MOVES::AreaAround(std::uint32_t pixelPos) {
    InitSight();
    MarkHeroIds();
    MarkEnemyAreaAt(pixelPos);
}

void MOVES::PhysicalRangeFrom(std::uint32_t pixelPos) {
    InitSight();
    MarkHeroIds();
    MarkEnemyRangeAt(pixelPos);
}

void MOVES::MagicRangeFrom(std::uint32_t pixelPos) {
    InitSight();
    MarkHeroIds();
    MarkEnemySpellRangeAt(pixelPos);
}

void MOVES::PhysicalRangeAroundHero(int i) {
    InitSight();
    MarkRangeAroundHero(i, 1);
}

void MOVES::MagicRangeAroundHero(int i) {
    InitSight();
    MarkRangeAroundHero(i, 0);
}

void MOVES::SearchAreaAround(std::uint32_t pixelPos, int n) {
    InitSightPassable();
    MarkBoxIds();
    MarkRangeAt(pixelPos, n);
}

// Needs one of the set-ups first: a target is a cell that is both in sight and numbered.
int MOVES::CountTargetsInRange() const {
    int count = 0;
    for (int i = 0; i < kMapCells; ++i)
        if (cMoves[i] == kInSight && bMoves[i] != 0) ++count;
    return count;
}

// Each free cell overwrites *out, so it ends with the last one in row order, in cell coordinates
// and not pixels; with none it is left untouched.
int MOVES::CountFreeCellsInRange(std::uint32_t* out) const {
    int count = 0;
    for (int i = 0; i < kMapCells; ++i)
        if (cMoves[i] == kInSight && bMoves[i] == 0) {
            *out = PackPos(i % kMapCols, i / kMapCols);
            ++count;
        }
    return count;
}

int MOVES::ListInRange(NODELIST* list) const {
    // This frees no nodes: a list that already has some keeps them in front, while the count
    // covers the new ones alone.
    list->SetCount(0);
    int count = 0;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapCols; ++x) {
            const int i = CellIndex(x, y);
            if (cMoves[i] != kInSight) continue;
            list->Append(std::int16_t(x * kCellPixels), std::int16_t(y * kCellPixels), bMoves[i],
                         0);
            ++count;
        }
    // Append does not touch the stored count, so it is set once the walk is done.
    list->SetCount(std::int16_t(count));
    return count;
}
