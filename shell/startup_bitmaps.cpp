/*
 * Pairs resource names with member pointers, so that one loop can fill or clear the handles in
 * StartupBitmaps through the slot of each entry.
 */
#include "shell/startup_bitmaps.h"

STARTUPBITMAPS StartupBitmaps;

using B = STARTUPBITMAPS;

const STARTUPBITMAP kFontBitmaps[kFontBitmapCount] = {
    {"Font", &B::hFont},
    {"Font18g", &B::hFont18g},
    {"Font24", &B::hFont24},
    {"Font24g", &B::hFont24g},
};

// The count and the list must change together: a shorter list still compiles and leaves entries
// with a null name and slot.
const STARTUPBITMAP kSheetBitmaps[kSheetBitmapCount] = {
    {"Town", &B::hTown},
    {"DotPattern", &B::hDotPattern},
    {"BackGrd", &B::hBackGrd},
    {"Armor", &B::hArmor},
    {"ArmorMsk", &B::hArmorMsk},
    {"HelmsF", &B::hHelmsF},
    {"HelmsFMsk", &B::hHelmsFMsk},
    {"HelmsM", &B::hHelmsM},
    {"HelmsMMsk", &B::hHelmsMMsk},
    {"Weapon", &B::hWeapon},
    {"WeaponMsk", &B::hWeaponMsk},
    {"Affects", &B::hAffects},
    {"AffectsMk", &B::hAffectsMk},
    {"Enemies", &B::hEnemies},
    {"EnemiesMk", &B::hEnemiesMk},
    {"GoalItems", &B::hGoalItems},
    {"OffScreenTile", &B::hOffScreenTile},
};
