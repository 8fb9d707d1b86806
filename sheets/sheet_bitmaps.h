// The picture sheets that heroes, enemies, boxes and goals are cut from. The
// start-up loads them by name once and keeps them for the whole run; it hands
// their handles to the sheets here. Every sheet but "Town" comes as a picture
// and a mask of the same size (black where the picture is opaque, white where
// it is transparent; the picture is black where it is transparent).
#pragma once

#include "w32/base.h"

struct SHEETBITMAPS {
    w32::HBITMAP hTown = nullptr;    // 105x392: shop fronts, genies, the marker
    w32::HBITMAP hArmor = nullptr;   // 640x768: 20 body columns x 32 armour rows of 32x24
    w32::HBITMAP hArmorMsk = nullptr;
    w32::HBITMAP hHelmsF = nullptr;  // 928x480: 29 heads x 32 helmet rows of 32x15
    w32::HBITMAP hHelmsFMsk = nullptr;
    w32::HBITMAP hHelmsM = nullptr;  // as HelmsF
    w32::HBITMAP hHelmsMMsk = nullptr;
    w32::HBITMAP hWeapon = nullptr;  // 532x64: weapon strips 14x32 at y 0, shields 18x32 at y 32
    w32::HBITMAP hWeaponMsk = nullptr;
    w32::HBITMAP hEnemies = nullptr; // 640x416: 10 pictures a row, two 32x32 frames each
    w32::HBITMAP hEnemiesMk = nullptr;
};

// The handles are copied; the bitmaps stay the caller's. Until the first
// call every handle is null, and drawing from a null sheet draws nothing.
void BindSheetBitmaps(const SHEETBITMAPS& sheets);
const SHEETBITMAPS& SheetBitmaps();
