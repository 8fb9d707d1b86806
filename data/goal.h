// GOAL: what a battle asks of the heroes, 186 bytes inside every battle
// record, with the goal enemy that kind 2 names.
#pragma once

#include "data/enemy.h"
#include "data/record_image.h"

#include <cstdint>
#include <string_view>

// Goal kinds. 8 and 9 are kinds 0 and 1 after the last enemy fell with
// boxes still unopened or the goal item not yet found.
enum GoalKind : std::int16_t {
    GOAL_DEFEAT_ALL = 0,
    GOAL_FIND_ITEM = 1,
    GOAL_DEFEAT_GOAL_ENEMY = 2,
    GOAL_OPEN_BOXES = 8,
    GOAL_FIND_ITEM_LAST = 9,
};
constexpr std::int16_t kGoalContinues = 8; // the flag the end step adds to the kind
constexpr std::int16_t kGoalFound = 32;    // the state once the goal object is opened

#pragma pack(push, 2)
struct GOAL {
    char tag[kTagWidth] = {}; // "GOAL"
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t kind = 0;
    std::int16_t picture = 0; // on the enemy sheet
    std::int16_t state = 0;   // 0, or 32 once found; also the picture's x offset
    std::int16_t item = 0;    // picture on the goal-item sheet
    char reserved[32] = {};
    ENEMY enemy;

    GOAL() = default;

    void SetMagic(std::string_view text) { SetTag(tag, text); }
    std::uint32_t GetLocation() const { return PackLocation(x, y); }
    void GetLocation(std::uint32_t* out) const { *out = GetLocation(); }
    void SetLocation(std::uint32_t p) {
        x = LocationX(p);
        y = LocationY(p);
    }
    std::int16_t* GetLocationPtr() { return &x; }
    std::int16_t GetKind() const { return kind; }
    std::int16_t GetState() const { return state; }
    std::int16_t GetItem() const { return item; }
    std::int16_t GetPicture() const { return picture; }
    void SetState(std::int16_t v) { state = v; }
    void AddKindFlags(std::int16_t f) { kind = std::int16_t(kind | f); }
    ENEMY* GetEnemy() { return &enemy; }
    const ENEMY* GetEnemy() const { return &enemy; }
};
#pragma pack(pop)

static_assert(sizeof(GOAL) == 186);
static_assert(offsetof(GOAL, tag) == 0x00);
static_assert(offsetof(GOAL, x) == 0x06);
static_assert(offsetof(GOAL, y) == 0x08);
static_assert(offsetof(GOAL, kind) == 0x0a);
static_assert(offsetof(GOAL, picture) == 0x0c);
static_assert(offsetof(GOAL, state) == 0x0e);
static_assert(offsetof(GOAL, item) == 0x10);
static_assert(offsetof(GOAL, reserved) == 0x12);
static_assert(offsetof(GOAL, enemy) == 0x32);

// The goal's decisions, as the turn engine and the end of a battle ask them.
// living: living enemies of the battle's array; boxes: unopened treasure boxes.

// O: the unopened boxes, plus one while an odd kind's goal item is not found.
int UnopenedCount(std::int16_t kind, int boxes, std::int16_t goalState);
// What is left to do: kind 2 counts the goal enemy as one more; kinds 4 and up
// also count O.
int RemainingCount(std::int16_t kind, int living, int boxes, std::int16_t goalState,
                   bool goalEnemyDefeated);
// After a hero's action: won when nothing remains and the kind is below 3 or
// O is 0. Kind 3 is never won this way.
bool IsWon(std::int16_t kind, int living, int boxes, std::int16_t goalState,
           bool goalEnemyDefeated);
// At the end of a won battle: kind 0 with unopened boxes, or kind 1 whose
// item is not found, goes on with kGoalContinues added to the kind.
bool EndStepContinues(std::int16_t kind, int unopened, std::int16_t goalState);
// The goal object can be opened (and opening it wins at once) for kinds 1 and 9.
bool GoalCanBeOpened(std::int16_t kind);
