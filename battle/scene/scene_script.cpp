/*
 * Turns an action kind into the data its scene runs on: a row of step codes, a dialog, the names
 * to show and the total pause. The kind indexes the table of rows, while the dialog and the labels
 * come from switches over the same numbers, so a new or changed kind has to be kept in step in all
 * three. Nothing here draws or keeps state.
 */
#include "battle/scene/scene_script.h"

namespace {

// Rows that are equal are written once and shared.
constexpr std::int32_t kHeroStrikes[kSceneRowLength] = {7,  1,  2,  21, 9, 15, 4,  12, 9, 15, 1,
                                                        2,  9,  16, 1,  5, 13, 9,  16, 1, 2,  9,
                                                        18, 16, 26, 21, 9, 27, 25, 15, 0};
// With its closing 0 this row fills all 31 places, so a longer script needs a larger
// kSceneRowLength; shorter rows are padded with zeros. The HP step (17) comes before the second
// bar step (22), so that the bar is drawn again after the loss.
constexpr std::int32_t kEnemyStrikes[kSceneRowLength] = {8,  1,  3,  22, 9, 15, 4,  11, 9, 15, 1,
                                                         3,  9,  16, 1,  6, 14, 9,  16, 1, 3,  9,
                                                         17, 16, 26, 22, 9, 27, 24, 15, 0};
constexpr std::int32_t kDrinkHealing[kSceneRowLength] = {1, 3, 22, 10, 15, 12, 4,  10, 15,
                                                         1, 3, 10, 19, 16, 22, 10, 15, 0};
constexpr std::int32_t kHealOther[kSceneRowLength] = {7, 1, 3, 22, 9,  15, 12, 4,  9, 15,
                                                      1, 3, 9, 19, 16, 22, 9,  15, 0};
constexpr std::int32_t kHealSelf[kSceneRowLength] = {1, 3, 22, 10, 15, 4,  12, 10, 15,
                                                     1, 3, 10, 19, 16, 22, 10, 15, 0};
constexpr std::int32_t kDrinkMp[kSceneRowLength] = {1, 3, 23, 10, 15, 12, 4,  10, 15,
                                                    1, 3, 10, 20, 16, 23, 10, 15, 0};
// A miss shows the effect but has no flash, HP or fall step, so the amount plays no part in it.
constexpr std::int32_t kHeroMisses[kSceneRowLength] = {7, 1,  2, 21, 9, 15, 4,
                                                       9, 15, 1, 2,  9, 15, 0};
constexpr std::int32_t kEnemyMisses[kSceneRowLength] = {8, 1,  3, 22, 9, 15, 4,
                                                        9, 15, 1, 3,  9, 15, 0};
constexpr std::int32_t kGiveMp[kSceneRowLength] = {7, 1, 3, 23, 9,  15, 12, 4,  9, 15,
                                                   1, 3, 9, 20, 16, 23, 9,  15, 0};
constexpr std::int32_t kNoSteps[kSceneRowLength] = {0};

// Indexed by action kind, so the order is fixed; entry 0 is the empty row because kinds start at
// 1.
constexpr const std::int32_t* kRows[kSceneRows] = {
    kNoSteps,      kHeroStrikes, kEnemyStrikes, kDrinkHealing, kHealOther,   kHealSelf,
    kEnemyStrikes, kHeroStrikes, kDrinkMp,      kHeroMisses,   kEnemyMisses, kHeroStrikes,
    kEnemyStrikes, kHealOther,   kGiveMp,       kHealSelf,
};

// The class of each effect picture: where it sits over the centre cell.
constexpr std::uint8_t kEffectClass[kEffectPictureCount] = {
    1, 1, 1, 1, 1, 1, 1, 1, 9, 9, 1, 1, 1, 1, 1, 1, 1, 4, 3, 0, //
    0, 1, 4, 4, 0, 0, 0, 0, 0, 4, 0, 0, 3, 0, 1, 4, 9, 9, 9, 9, //
    0, 2, 2, 2, 2, 3, 2, 1, 1, 3, 3, 2, 2, 2, 1, 2, 3, 1, 3, 3, //
    3, 3, 2, 3, 1, 3, 3, 2, 3, 3, 1, 1, 2, 2, 1, 1, 3, 3, 0, 9, //
    2, 0, 3, 1, 1, 3, 1, 1, 4, 2, 2, 2, 1, 3, 2, 1, 1, 1, 3, 3, //
    2, 2, 2, 1, 2, 2, 2, 3, 3, 2, 3, 2, 3, 1, 1, 2, 2, 3, 3, 2, //
    3, 2, 2, 3, 1, 2, 1, 2, 2, 2, 3, 3, 3, 2, 3, 3, 2, 3, 1, 3, //
    2, 3, 2, 1, 2, 2, 2, 1, 2, 2,
};
// Top edges by class, for a 64-pixel picture over the 32-pixel cell at 65. Class 1 is centred on
// it (49 + 32 = 65 + 16), and class 4 starts right below it at 97 and ends at 160, still inside
// the picture.
constexpr int kClassY[5] = {0, 49, 73, 81, 97};
constexpr int kClassX = 49;
// Lies outside kClassY, so it must be caught before that table is indexed.
constexpr std::uint8_t kNotDrawn = 9;

int StepPause(std::int32_t step, std::int32_t amount) {
    switch (step) {
    case SCENE_WAIT_LONG:
        return 1000;
    case SCENE_WAIT_SHORT:
        return 500;
    // This step and SCENE_WAIT_IF_HURT exclude each other: for any amount just one of them pauses.
    case SCENE_NO_DAMAGE:
        return amount == 0 ? 1000 : 0;
    case SCENE_WAIT_IF_HURT:
        return amount != 0 ? 500 : 0;
    default:
        return 0;
    }
}

} // namespace

const std::int32_t* SceneScript(int kind) {
    // The result is never null, so callers can walk it without a check.
    return kind > 0 && kind < kSceneRows ? kRows[kind] : kNoSteps;
}

int SceneDuration(int kind, std::int32_t amount) {
    int ms = 0;
    // Only the closing 0 stops the loop. Kind 2 has three long and three short waits, 4500 ms;
    // amount 0 adds 1000 for 5500, any other amount adds 500 for 5000.
    for (const std::int32_t* s = SceneScript(kind); *s != SCENE_END; ++s)
        ms += StepPause(*s, amount);
    return ms;
}

bool EffectCorner(std::int32_t e, int* x, int* y) {
    // The range tests come first because e indexes the class table; on false x and y are not
    // written.
    if (e < 0 || e >= kEffectPictureCount || kEffectClass[e] == kNotDrawn) return false;
    *x = kClassX;
    *y = kClassY[kEffectClass[e]];
    return true;
}

int SceneDialogFor(int kind) {
    switch (kind) {
    case 3:
    case 5:
    case 8:
    case 15:
        return kSmallSceneDialog;
    default:
        return kSceneDialog;
    }
}

// The groups follow who acts: kinds whose row starts with SCENE_ACTOR name the actor first, those
// starting with SCENE_ENEMY_AT_ACTOR the enemy.
SCENELABELS SceneLabels(int kind) {
    switch (kind) {
    case 1:
    case 7:
    case 9:
    case 11:
        return {NAME_ACTOR, "vs", NAME_ENEMY};
    case 2:
    case 6:
    case 10:
    case 12:
        return {NAME_ENEMY, "vs", NAME_TARGET};
    case 4:
        return {NAME_ACTOR, "uses magic on", NAME_TARGET};
    case 13:
    case 14:
        return {NAME_ACTOR, "uses potion on", NAME_TARGET};
    case 3:
    case 5:
    case 8:
    case 15:
        // The small dialog has a single name control, so there is no joint and no second name.
        return {NAME_TARGET, nullptr, NAME_NONE};
    default:
        return {NAME_NONE, nullptr, NAME_NONE};
    }
}
