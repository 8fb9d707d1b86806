// The layer scheme of a hero's figure: which sheet, where in the figure and
// from where in the sheet each layer comes, for heroes read from records.
#include "sheets/figure.h"

#include "sheets_fixture.h"

#include <vector>

namespace {

using namespace sheetstest;

// Flattens a figure into a list of plain layers and compares it with the expected list, so a wrong
// sheet, place, size, source or order of layers fails. The small builders Body, Head, Weapon and
// Shield turn a column and row into the pixel rectangle of that part. Equipped, potion and bare
// figures all pass through the same comparison. The last test repeats it for a record with damaged
// positions and ids.
struct Layer {
    FigureSheet sheet;
    int x, y, cx, cy, sx, sy;
    bool operator==(const Layer&) const = default;
};

// Takes just the first count entries, in the figure's own order, which is also the order in which
// they are laid over each other.
std::vector<Layer> LayersOf(const FIGURE& f) {
    std::vector<Layer> v;
    for (int i = 0; i < f.count; ++i) {
        const FIGURELAYER& l = f.layers[i];
        v.push_back({l.sheet, l.x, l.y, l.from.cx, l.from.cy, l.from.sx, l.from.sy});
    }
    return v;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print layers when a comparison
// fails.
void PrintTo(const Layer& l, std::ostream* os) {
    *os << "{sheet " << int(l.sheet) << " at " << l.x << "," << l.y << " size " << l.cx << "x"
        << l.cy << " from " << l.sx << "," << l.sy << "}";
}

// Body cells are 24 high and start at y 8, reaching the figure's bottom at 32. The 15-high head
// therefore overlaps their first 7 rows.
Layer Body(int column, int row) {
    return {FigureSheet::Body, 0, 8, 32, 24, 32 * column, 24 * row};
}
Layer Head(FigureSheet sheet, int column, int row) {
    return {sheet, 0, 0, 32, 15, 32 * column, 15 * row};
}
Layer Weapon(int column) {
    return {FigureSheet::Hand, 0, 0, 14, 32, 14 * column, 0};
}
// Weapon and shield share one sheet: weapons, 14 wide, in the top 32 rows, shields, 18 wide, below
// them. Side by side they fill the width, 14 + 18 = 32. Shield(7) is cut from x 126, y 32.
Layer Shield(int column) {
    return {FigureSheet::Hand, 14, 0, 18, 32, 18 * column, 32};
}
constexpr FigureSheet F = FigureSheet::FemaleHead, M = FigureSheet::MaleHead;

TEST(Figure, BodyColumnsShareColumnFourForPicturesFourToThirteen) {
    // Pictures 0 to 3 keep their number, 4 to 13 share column 4, and from 14 on the column is the
    // picture less 9: 20 gives 11 and 28 gives 19.
    const int cases[][2] = {{0, 0}, {3, 3}, {4, 4}, {9, 4}, {13, 4}, {14, 5}, {20, 11}, {28, 19}};
    for (auto [picture, column] : cases)
        EXPECT_EQ(BodyColumn(std::int16_t(picture)), column) << picture;
}

using FigureLayers = SheetsTest;

TEST_F(FigureLayers, EquippedFigures) {
    struct Case {
        const char* what;
        HERO hero;
        std::vector<Layer> layers;
    } cases[] = {
        {"bare hands, no shield: body and head only", Dressed(14, 0), {Body(5, 0), Head(M, 14, 0)}},
        {"every slot",
         Dressed(2, 32, {STEEL_HELM, PLATE, SWORD, KITE_SHIELD}),
         {Body(2, 11), Head(F, 2, 3), Weapon(5), Shield(7)}},
        {"gender not chosen takes the female heads",
         Dressed(7, -1, {WIZARD_HAT, ROBE, STAFF}),
         {Body(4, 16), Head(F, 7, 12), Weapon(20)}},
        {"shield without a weapon",
         Dressed(28, 0, {0, 0, 0, BUCKLER}),
         {Body(19, 0), Head(M, 28, 0), Shield(28)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayersOf(EquippedFigure(c.hero)), c.layers) << c.what;
}

// Kinds 3 and 13 give hand column 36, kinds 8 and 14 column 37. The potion layer appears even for
// a hero without a weapon, who otherwise has no hand layer.
TEST_F(FigureLayers, PotionReplacesTheWeaponAndKeepsTheShield) {
    const HERO armed = Dressed(1, 0, {0, PLATE, SWORD, KITE_SHIELD});
    const HERO unarmed = Dressed(1, 0, {0, PLATE});
    struct Case {
        const HERO* hero;
        int kind;
        std::vector<Layer> layers;
    } cases[] = {
        {&armed, 3, {Body(1, 11), Head(M, 1, 0), Weapon(36), Shield(7)}},
        {&armed, 13, {Body(1, 11), Head(M, 1, 0), Weapon(36), Shield(7)}},
        {&armed, 8, {Body(1, 11), Head(M, 1, 0), Weapon(37), Shield(7)}},
        {&unarmed, 14, {Body(1, 11), Head(M, 1, 0), Weapon(37)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayersOf(PotionFigure(*c.hero, c.kind)), c.layers) << c.kind;
}

TEST(Figure, BareFigureWearsNoArmourAndNoHelmet) {
    EXPECT_EQ(LayersOf(BareFigure(17, 0)), (std::vector<Layer>{Body(8, 0), Head(M, 17, 0)}));
    EXPECT_EQ(LayersOf(BareFigure(3, 32)), (std::vector<Layer>{Body(3, 0), Head(F, 3, 0)}));
    EXPECT_EQ(LayersOf(BareFigure(6, -1)), (std::vector<Layer>{Body(4, 0), Head(F, 6, 0)}));
}

// Records from files: a slot holding a position outside the inventory wears
// the slot's nothing item, and an item id past the table reads as an empty
// item (picture 0).
TEST_F(FigureLayers, DamagedRecordsNeverReadPastTheirTables) {
    HERO h = Dressed(5, 0, {STEEL_HELM, PLATE, SWORD, KITE_SHIELD});
    h.equipped[SLOT_WEAPON] = 30;
    h.equipped[SLOT_SHIELD] = -4;
    // The position stays valid here and the item id is what lies past the table, unlike the three
    // slots whose positions are out of range.
    h.inventory[6] = 999; // the armour
    h.equipped[SLOT_HELMET] = 400;
    // Each damaged slot falls back to nothing: row 0 for body and head, and no hand layers at all.
    EXPECT_EQ(LayersOf(EquippedFigure(h)), (std::vector<Layer>{Body(4, 0), Head(M, 5, 0)}));
}

} // namespace
