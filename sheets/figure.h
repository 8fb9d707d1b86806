// FIGURE: the layer scheme of a hero's 32x32 figure. A body wearing the armour
// in the armour slot, a head wearing the helmet in the helmet slot, then the
// weapon strip (or a potion) on the left and the shield strip on the right,
// each laid over the ones before through its mask.
#pragma once

#include "sheets/sheet_blit.h"

#include "data/hero.h"

#include <cstdint>

constexpr int kFigureSize = 32;

// Which pair of sheets a layer is cut from.
enum class FigureSheet {
    Body,       // "Armor", "ArmorMsk"
    FemaleHead, // "HelmsF", "HelmsFMsk"
    MaleHead,   // "HelmsM", "HelmsMMsk"
    Hand,       // "Weapon", "WeaponMsk": weapons, potions and shields
};

struct FIGURELAYER {
    FigureSheet sheet;
    int x, y;       // destination in the figure
    SHEETRECT from; // source in the sheet, the layer's size
};

struct FIGURE {
    FIGURELAYER layers[4];
    int count = 0;
};

// Weapon-strip columns of the two potions, and the action kinds of the
// healing potion (the others show the magic-point potion).
constexpr int kHealingPotionColumn = 36;
constexpr int kMagicPotionColumn = 37;
constexpr int kHealingPotionKinds[2] = {3, 13};

// The body column of hero picture p: pictures 4 to 13 share column 4.
int BodyColumn(std::int16_t picture);

// Body, head, the weapon unless the slot holds bare hands, the shield unless
// it holds the nothing shield. A slot whose position lies outside the
// inventory wears its nothing item, so it shows no weapon or shield.
FIGURE EquippedFigure(const HERO& hero);
// As EquippedFigure with a potion in the weapon's place, always drawn.
FIGURE PotionFigure(const HERO& hero, int actionKind);
// Body and head only, both without armour and helmet (row 0).
FIGURE BareFigure(std::int16_t picture, std::int16_t gender);

// The mask and picture handles of a layer's sheets (SheetBitmaps).
w32::HBITMAP FigureMaskSheet(FigureSheet sheet);
w32::HBITMAP FigurePictureSheet(FigureSheet sheet);
