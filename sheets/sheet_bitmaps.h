// The picture sheets that heroes, enemies, boxes and goals are cut from: the
// start-up's own handles (shell/startup_bitmaps.h), loaded by name once and
// kept for the whole run. Every sheet but "Town" comes as a picture and a mask
// of the same size (black where the picture is opaque, white where it is
// transparent; the picture is black where it is transparent). A sheet that is
// not loaded is null, and nothing is drawn from it.
//
//   "Town"                 105x392: shop fronts, genies, the marker at (64, 360)
//   "Armor", "ArmorMsk"    640x768: 20 body columns x 32 armour rows of 32x24
//   "HelmsF", "HelmsM"     928x480: 29 heads x 32 helmet rows of 32x15 (and masks)
//   "Weapon", "WeaponMsk"  532x64: weapon strips 14x32 at y 0, shields 18x32 at y 32
//   "Enemies", "EnemiesMk" 640x416: 10 pictures a row, two 32x32 frames each
#pragma once

#include "shell/startup_bitmaps.h"

using SHEETBITMAPS = STARTUPBITMAPS;

inline const SHEETBITMAPS& SheetBitmaps() {
    return StartupBitmaps;
}
