/*
 * Turns a hero's picture, gender and worn items into a list of layers, each with a sheet, a source
 * rectangle and a destination; nothing is drawn here. The body is added first, then the head, then
 * any weapon or potion and shield. Later layers cover earlier ones, so the order of the Add calls
 * is part of the result. An item's picture number selects a row for armour and helmets, but a
 * column for weapons and shields.
 */
#include "sheets/figure.h"

#include "sheets/sheet_bitmaps.h"

#include "data/item_table.h"

namespace {

// The body fills y 8 to 31 and the head y 0 to 14, so they overlap in rows 8 to 14, where the head
// lies on top.
constexpr int kBodyWidth = 32, kBodyHeight = 24, kBodyTop = 8;
constexpr int kHeadWidth = 32, kHeadHeight = 15;
// The two strips stand side by side and fill the figure's width: 14 + 18 = 32.
constexpr int kWeaponWidth = 14, kShieldWidth = 18, kStripHeight = 32;
constexpr int kShieldRowY = 32;

// Members are named here instead of handles because the table is constant, while the handles are
// read from SheetBitmaps at each lookup.
struct SHEETPAIR {
    w32::HBITMAP SHEETBITMAPS::*mask;
    w32::HBITMAP SHEETBITMAPS::*picture;
};
// By FigureSheet.
constexpr SHEETPAIR kFigureSheets[] = {
    {&SHEETBITMAPS::hArmorMsk, &SHEETBITMAPS::hArmor},
    {&SHEETBITMAPS::hHelmsFMsk, &SHEETBITMAPS::hHelmsF},
    {&SHEETBITMAPS::hHelmsMMsk, &SHEETBITMAPS::hHelmsM},
    {&SHEETBITMAPS::hWeaponMsk, &SHEETBITMAPS::hWeapon},
};

std::int16_t ItemPictureInSlot(const HERO& hero, int slot) {
    return GetItem(hero.GetEquippedItem(slot)).GetPicture();
}

// The slot shows an item of its own: a pack position, not the slot's
// nothing position (nor a damaged one, which wears the nothing item).
bool WearsOwnItem(const HERO& hero, int slot) {
    int p = hero.equipped[slot];
    return p >= 0 && p < kInventorySize && p != kNothingPosition[slot];
}

void Add(FIGURE& f, FigureSheet sheet, int x, int y, SHEETRECT from) {
    // FIGURE has room for four layers and no bound is tested here, so a builder may add at most
    // four.
    f.layers[f.count++] = {sheet, x, y, from};
}

void AddBody(FIGURE& f, std::int16_t picture, int row) {
    // Picture 14 with armour row 2 gives column 5 and so the source corner (160, 48).
    Add(f, FigureSheet::Body, 0, kBodyTop,
        {kBodyWidth * BodyColumn(picture), kBodyHeight * row, kBodyWidth, kBodyHeight});
}

void AddHead(FIGURE& f, std::int16_t picture, std::int16_t gender, int row) {
    FigureSheet sheet = gender != kGenderMale ? FigureSheet::FemaleHead : FigureSheet::MaleHead;
    // Heads use the picture number itself as the column: picture 5 takes its head at x 160, but
    // its body from the shared column 4 at x 128.
    Add(f, sheet, 0, 0, {kHeadWidth * picture, kHeadHeight * row, kHeadWidth, kHeadHeight});
}

void AddWeaponStrip(FIGURE& f, int column) {
    Add(f, FigureSheet::Hand, 0, 0, {kWeaponWidth * column, 0, kWeaponWidth, kStripHeight});
}

void AddShieldStrip(FIGURE& f, int column) {
    // Weapons and shields share one sheet: weapon strips lie at y 0 to 31, shield strips at y 32
    // to 63.
    Add(f, FigureSheet::Hand, kWeaponWidth, 0,
        {kShieldWidth * column, kShieldRowY, kShieldWidth, kStripHeight});
}

void AddBodyAndHead(FIGURE& f, const HERO& hero) {
    std::int16_t picture = hero.creature.GetPicture();
    AddBody(f, picture, ItemPictureInSlot(hero, SLOT_ARMOR));
    AddHead(f, picture, hero.GetGender(), ItemPictureInSlot(hero, SLOT_HELMET));
}

void AddShield(FIGURE& f, const HERO& hero) {
    if (WearsOwnItem(hero, SLOT_SHIELD)) AddShieldStrip(f, ItemPictureInSlot(hero, SLOT_SHIELD));
}

} // namespace

int BodyColumn(std::int16_t picture) {
    if (picture < 4) return picture;
    if (picture <= 13) return 4;
    // The columns go on without a gap after the shared one: picture 13 gives 4, 14 gives 5 and 15
    // gives 6.
    return picture - 9;
}

FIGURE EquippedFigure(const HERO& hero) {
    FIGURE f;
    AddBodyAndHead(f, hero);
    if (WearsOwnItem(hero, SLOT_WEAPON)) AddWeaponStrip(f, ItemPictureInSlot(hero, SLOT_WEAPON));
    AddShield(f, hero);
    return f;
}

FIGURE PotionFigure(const HERO& hero, int actionKind) {
    bool healing = actionKind == kHealingPotionKinds[0] || actionKind == kHealingPotionKinds[1];
    FIGURE f;
    AddBodyAndHead(f, hero);
    AddWeaponStrip(f, healing ? kHealingPotionColumn : kMagicPotionColumn);
    AddShield(f, hero);
    return f;
}

FIGURE BareFigure(std::int16_t picture, std::int16_t gender) {
    FIGURE f;
    AddBody(f, picture, 0);
    AddHead(f, picture, gender, 0);
    return f;
}

w32::HBITMAP FigureMaskSheet(FigureSheet sheet) {
    // The enum value is the table index, so the rows of kFigureSheets must keep the order of
    // FigureSheet.
    return SheetBitmaps().*kFigureSheets[int(sheet)].mask;
}

w32::HBITMAP FigurePictureSheet(FigureSheet sheet) {
    return SheetBitmaps().*kFigureSheets[int(sheet)].picture;
}
