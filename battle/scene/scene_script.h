// The action scene's script: for every action kind a fixed row of step codes,
// the places of the effect pictures, the names the scene shows and how long
// it pauses. Pure data; the scene (action_scene.h) carries the steps out.
#pragma once

#include <cstdint>

constexpr int kSceneRows = 16;
constexpr int kSceneRowLength = 31;

// The step codes of a script row; a row ends at SCENE_END.
enum SceneStep : std::int32_t {
    SCENE_END = 0,
    SCENE_MAP = 1,            // the map excerpt into the scene picture
    SCENE_ENEMY = 2,          // the enemy's figure on the centre cell
    SCENE_TARGET = 3,         // the target hero's figure on the centre cell
    SCENE_EFFECT = 4,         // the effect picture
    SCENE_FLASH_ENEMY = 5,    // the enemy turns white
    SCENE_FLASH_TARGET = 6,   // the target hero turns white
    SCENE_ACTOR = 7,          // the acting hero beside the scene
    SCENE_ENEMY_AT_ACTOR = 8, // the acting enemy beside the scene
    SCENE_SHOW_LARGE = 9,     // the scene picture to the dialog, y 124
    SCENE_SHOW_SMALL = 10,    // the scene picture to the dialog, y 44
    SCENE_ENEMY_SOUND = 11,
    SCENE_ACTOR_SOUND = 12,
    SCENE_ENEMY_HURT_SOUND = 13, // only when the amount is not 0
    SCENE_TARGET_SOUND = 14,     // only when the amount is not 0
    SCENE_WAIT_LONG = 15,        // 1000 ms
    SCENE_WAIT_SHORT = 16,       // 500 ms
    SCENE_TARGET_LOSES_HP = 17,
    SCENE_ENEMY_LOSES_HP = 18,
    SCENE_TARGET_GAINS_HP = 19,
    SCENE_TARGET_GAINS_MP = 20,
    SCENE_ENEMY_HP_BAR = 21,
    SCENE_TARGET_HP_BAR = 22,
    SCENE_TARGET_MP_BAR = 23,
    SCENE_TARGET_FALLS = 24, // a dead target vanishes from the picture
    SCENE_ENEMY_FALLS = 25,  // a dead enemy vanishes from the picture
    SCENE_NO_DAMAGE = 26,    // amount 0: NO DAMAGE for a second
    SCENE_WAIT_IF_HURT = 27, // amount not 0: 500 ms
};

// The row of an action kind (1 to 15); any other kind has no steps.
const std::int32_t* SceneScript(int kind);

// The pauses of the scene of `kind` for `amount`, in milliseconds.
int SceneDuration(int kind, std::int32_t amount);

constexpr int kScenePictureSize = 162;
constexpr int kSceneCentre = 65; // the centre cell's corner in the scene picture
constexpr int kLargeSceneY = 124;
constexpr int kSmallSceneY = 44;
constexpr int kEffectPictureCount = 150;
constexpr int kEffectSize = 64;

// Where effect picture e is drawn in the scene picture; false for the empty
// pictures of the sheet and for numbers outside it, which draw nothing.
bool EffectCorner(std::int32_t e, int* x, int* y);

// The scene dialog of an action kind: 45 for a hero acting on itself (kinds
// 3, 5, 8 and 15), 44 for all others.
constexpr int kSceneDialog = 44;
constexpr int kSmallSceneDialog = 45;
constexpr int kGoldNoticeDialog = 46;
int SceneDialogFor(int kind);

// What the scene's three name controls show.
enum SceneName : std::int32_t { NAME_NONE, NAME_ACTOR, NAME_ENEMY, NAME_TARGET };
struct SCENELABELS {
    SceneName first;   // control 2000
    const char* joint; // control 2002: "vs", a phrase, or null (left as it is)
    SceneName second;  // control 2001
};
SCENELABELS SceneLabels(int kind);
