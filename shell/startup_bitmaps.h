// The 21 pictures loaded by name at start-up and deleted at shutdown: the
// four bitmap-font sheets and the sheets every screen draws from. A picture
// missing from the resources stays null, and drawing with it shows nothing.
#pragma once

#include "w32/base.h"

struct STARTUPBITMAPS {
    w32::HBITMAP hFont = nullptr;
    w32::HBITMAP hFont18g = nullptr;
    w32::HBITMAP hFont24 = nullptr;
    w32::HBITMAP hFont24g = nullptr;
    w32::HBITMAP hTown = nullptr;
    w32::HBITMAP hDotPattern = nullptr; // 8x8, the tile of the dotted background
    w32::HBITMAP hBackGrd = nullptr;
    w32::HBITMAP hArmor = nullptr;
    w32::HBITMAP hArmorMsk = nullptr;
    w32::HBITMAP hHelmsF = nullptr;
    w32::HBITMAP hHelmsFMsk = nullptr;
    w32::HBITMAP hHelmsM = nullptr;
    w32::HBITMAP hHelmsMMsk = nullptr;
    w32::HBITMAP hWeapon = nullptr;
    w32::HBITMAP hWeaponMsk = nullptr;
    w32::HBITMAP hAffects = nullptr;
    w32::HBITMAP hAffectsMk = nullptr;
    w32::HBITMAP hEnemies = nullptr;
    w32::HBITMAP hEnemiesMk = nullptr;
    w32::HBITMAP hGoalItems = nullptr;
    w32::HBITMAP hOffScreenTile = nullptr;
};

extern STARTUPBITMAPS StartupBitmaps;

constexpr int kFontBitmapCount = 4;
constexpr int kSheetBitmapCount = 17;

// A picture's resource name and where its handle is kept.
struct STARTUPBITMAP {
    const char* name;
    w32::HBITMAP STARTUPBITMAPS::*slot;
};
// The four font sheets in loading order: "Font", "Font18g", "Font24", "Font24g".
extern const STARTUPBITMAP kFontBitmaps[kFontBitmapCount];
// The other sheets in loading order, "Town" to "OffScreenTile".
extern const STARTUPBITMAP kSheetBitmaps[kSheetBitmapCount];
