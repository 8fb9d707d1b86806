// The battle view: scrolling and centring within the limits, window points to
// map cells, the composed map, and what the view draws over it.
#include "battle_fixture.h"

#include "battle/grid/node_list.h"
#include "battle/grid/start_cells.h"
#include "data/game_buffers.h"
#include "shell/process.h"

#include <cstring>
#include <vector>

using namespace w32;
using battletest::BattleTest;
using battletest::CANVAS;

namespace {

// Tests the battle view through scroll positions, return values and pixels read back from a
// canvas. The plain BattleTest cases set a scroll position, quest record or party and compare the
// outcome with tables of expected values. The ViewOverMap cases compose the map without a tile
// sheet, so it is black and other colours in the view come from what is drawn over it. The last
// tests cover hero placement, sprites and copying the party out. The numbers rest on 32-pixel
// cells, a map of 1280 by 960 and a view of 656 by 568 with its corner at window point (128, 16).
enum class STEP { Up, Down, Left, Right };

// One row of the scroll table: the position before the step, the step, then the position and
// redraw flag expected after it.
struct SCROLLCASE {
    std::int16_t x, y;
    STEP step;
    std::int16_t wantX, wantY;
    // 1 when the step moved the view, even by less than a full step; 0 when it already stood at
    // the limit.
    std::int16_t wantRedraw;
};

// A step is 32 pixels, cut short at 0 and at the far limits, which are map size less view size:
// 1280 - 656 = 624 and 960 - 568 = 392. From y 384 a step down would reach 416, so it ends at 392
// and still asks for a redraw.
TEST_F(BattleTest, OneScrollStepStopsAtTheLimits) {
    const SCROLLCASE cases[] = {
        {0, 384, STEP::Down, 0, 392, 1},      {0, 392, STEP::Down, 0, 392, 0},
        {608, 0, STEP::Right, 624, 0, 1},     {624, 0, STEP::Right, 624, 0, 0},
        {8, 0, STEP::Left, 0, 0, 1},          {0, 0, STEP::Left, 0, 0, 0},
        {0, 40, STEP::Up, 0, 8, 1},           {0, 0, STEP::Up, 0, 0, 0},
        {100, 100, STEP::Right, 132, 100, 1},
    };
    for (const auto& c : cases) {
        battle->SetScroll(c.x, c.y);
        // Empties the flag first, so that the value read after the switch can only come from the
        // step itself.
        battle->TakeRedrawFlag();
        switch (c.step) {
        case STEP::Up:
            battle->ScrollUp();
            break;
        case STEP::Down:
            battle->ScrollDown();
            break;
        case STEP::Left:
            battle->ScrollLeft();
            break;
        case STEP::Right:
            battle->ScrollRight();
            break;
        }
        EXPECT_EQ(battle->GetScrollX(), c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(battle->GetScrollY(), c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(battle->TakeRedrawFlag(), c.wantRedraw) << c.x << "," << c.y;
        // Taking the flag also clears it, so a second read gives 0 even after a step that moved
        // the view.
        EXPECT_EQ(battle->TakeRedrawFlag(), 0);
    }
}

// The mark lies 256 pixels right of and 288 below the view's corner, not at its exact middle:
// (640, 480) gives 640 - 256 = 384 and 480 - 288 = 192. For (300, 900) x becomes 44, while y would
// be 612 and is held at 392.
TEST_F(BattleTest, CentringPutsTheCellAtTheViewsMarkAndClamps) {
    const struct {
        std::int16_t x, y, wantX, wantY;
    } cases[] = {{0, 0, 0, 0}, {1248, 928, 624, 392}, {640, 480, 384, 192}, {300, 900, 44, 392}};
    for (const auto& c : cases) {
        battle->CenterOn(PackLocation(c.x, c.y));
        EXPECT_EQ(battle->GetScrollX(), c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(battle->GetScrollY(), c.wantY) << c.x << "," << c.y;
    }
}

// The minimap's edges do not count: x must lie strictly between 32 and 112 and y strictly between
// 30 and 90. Each minimap pixel stands for 16 map pixels, and the view's true middle goes there: a
// click at (72, 60) means map point (640, 480), less half the view (328, 284), which gives (312,
// 196).
TEST_F(BattleTest, AMinimapClickCentresTheViewThereAndOtherClicksDoNothing) {
    const struct {
        LONG x, y;
        int want;
        std::int16_t wantX, wantY;
    } cases[] = {
        {32, 50, 0, 77, 77}, {50, 30, 0, 77, 77},    {112, 60, 0, 77, 77},  {60, 90, 0, 77, 77},
        {33, 31, 1, 0, 0},   {111, 89, 1, 624, 392}, {72, 60, 1, 312, 196},
    };
    for (const auto& c : cases) {
        // Starting from 77, which no accepted click in the table produces, shows that a refused
        // click leaves the scroll position alone.
        Battle.SetScroll(77, 77);
        EXPECT_EQ(CheckCenterWithMap({c.x, c.y}), c.want) << c.x << "," << c.y;
        EXPECT_EQ(Battle.GetScrollX(), c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(Battle.GetScrollY(), c.wantY) << c.x << "," << c.y;
    }
}

// The point is changed in place from window to map pixels, then rounded down to a multiple of 32.
// For x, 150 - 128 + 24 = 46, in the cell starting at 32; for y, 40 - 16 + 8 = 32, already on a
// cell edge.
TEST_F(BattleTest, AWindowPointGivesTheCornerOfTheCellUnderIt) {
    battle->SetScroll(24, 8);
    POINT p{150, 40};
    battle->ScreenToTileCorner(&p);
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 32);
    p = {128, 16}; // the view's corner shows map pixel (24, 8), in cell (0, 0)
    battle->ScreenToTileCorner(&p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

// The column is the tile number modulo 20 and the row is the number divided by 20, both times 32.
// Tile 889 is row 44, column 9, so it is cut from (288, 1408).
TEST_F(BattleTest, TilesAreCutTwentyARowFromTheSheet) {
    const struct {
        std::uint16_t t;
        int x, y;
    } cases[] = {{0, 0, 0}, {19, 608, 0}, {20, 0, 32}, {889, 288, 1408}};
    for (const auto& c : cases) {
        SHEETTILE at = TileSheetPos(c.t);
        EXPECT_EQ(at.x, c.x) << c.t;
        EXPECT_EQ(at.y, c.y) << c.t;
    }
}

// A map of one tile everywhere but a few cells.
struct TILEMAP {
    std::vector<std::uint16_t> cells = std::vector<std::uint16_t>(kMapCells, 0);
    // Cells are stored row by row, so (39, 29) is index 39 + 40 * 29 = 1199, the last one. Callers
    // must keep column and row on the map.
    void Set(int column, int row, std::uint16_t t) { cells[column + kMapWidth * row] = t; }
};

TEST_F(BattleTest, TheComposedMapHoldsEachCellsTileAndBlackPastTheSheet) {
    TILEMAP map;
    map.Set(0, 0, 889);
    map.Set(39, 29, 19);
    map.Set(5, 5, 900);   // past the sheet
    map.Set(6, 5, 65535); // past the sheet
    HDC screen = GetDC(nullptr);
    battle->SetupLevel(map.cells.data(), screen, battletest::TileSheet(), 0);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(battle->GetMapBitmap()->GetBitmap(), nullptr);

    HDC mapDC = CreateCompatibleDC(nullptr);
    HDC sheetDC = CreateCompatibleDC(nullptr);
    SelectObject(mapDC, battle->GetMapBitmap()->GetBitmap());
    SelectObject(sheetDC, battletest::TileSheet());
    const struct {
        int column, row;
        std::uint16_t t;
    } cells[] = {{0, 0, 889}, {39, 29, 19}, {1, 0, 0}};
    for (const auto& c : cells) {
        SHEETTILE from = TileSheetPos(c.t);
        // Samples run along the rising diagonal, so a tile that was mirrored or cut from the wrong
        // place shows up as a mismatch without comparing all 1024 pixels.
        for (int d = 0; d < 32; d += 7)
            EXPECT_EQ(GetPixel(mapDC, c.column * 32 + d, c.row * 32 + 31 - d),
                      GetPixel(sheetDC, from.x + d, from.y + 31 - d))
                << c.column << "," << c.row;
    }
    for (int d = 0; d < 32; d += 5) {
        EXPECT_EQ(GetPixel(mapDC, 5 * 32 + d, 5 * 32 + d), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(mapDC, 6 * 32 + d, 5 * 32 + 31 - d), RGB(0, 0, 0));
    }
    // Only the DCs are deleted here; the bitmaps selected into them still belong to the battle and
    // the fixture.
    DeleteDC(sheetDC);
    DeleteDC(mapDC);
    EXPECT_EQ(battle->TileAt(39, 29), 19);
    // A column or row off the map reads as tile 0.
    EXPECT_EQ(battle->TileAt(40, 0), 0);
    EXPECT_EQ(battle->TileAt(0, -1), 0);
}

// The first pixel probed lies inside the minimap and the second inside the view; both must keep
// the canvas's own colour, and Draw reports 0.
TEST_F(BattleTest, BeforeAnyBattleNothingIsDrawnNotEvenTheMinimap) {
    CANVAS window(800, 600, RGB(1, 2, 3));
    EXPECT_EQ(battle->Draw(window.DC()), 0);
    EXPECT_EQ(window.At(40, 40), RGB(1, 2, 3));
    EXPECT_EQ(window.At(400, 300), RGB(1, 2, 3));
}

// A battle on an all-black map (the tile sheet left out), for what is drawn
// over it.
class ViewOverMap : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Heroes are drawn in the view only during the battle phase, so the phase is set here for
        // the tests that look for them.
        GameFlags.Set(flags::Phase, flags::PhaseBattle);
        HDC screen = GetDC(nullptr);
        battle->SetupLevel(map.cells.data(), screen, nullptr, 0);
        ReleaseDC(nullptr, screen);
        battle->GetParty()->SetCount(1);
        battle->GetHero(0)->SetAlive(1);
    }
    // Held by the fixture, so the cells handed to SetupLevel stay alive for the whole test.
    TILEMAP map;
};

// Whether any pixel of a window column (or row) inside the view is not black.
bool ColumnDrawn(const CANVAS& c, int x) {
    for (int y = kViewY; y < kViewY + kViewHeight; ++y)
        if (c.At(x, y) != RGB(0, 0, 0)) return true;
    return false;
}

// The cases sit on either side of the point where the last column leaves the view. At x 655 only
// the hero's first column shows, at window column 128 + 655 = 783; at -31 only its last one shows,
// at 128. One pixel further either way nothing may be drawn.
TEST_F(ViewOverMap, AHeroIsDrawnWhileAnyOfItsCellCanShow) {
    battle->AllocHeroSprites();
    battle->GetHeroSprites()[0].Create(battle->GetHero(0), nullptr);
    // A plain white hero: the sprite's image white, its mask black.
    const HEROSPRITE& sprite = battle->GetHeroSprites()[0];
    HDC mem = CreateCompatibleDC(nullptr);
    SelectObject(mem, sprite.GetImage());
    PatBlt(mem, 0, 0, 32, 32, WHITENESS);
    SelectObject(mem, sprite.GetMask());
    PatBlt(mem, 0, 0, 32, 32, BLACKNESS);
    // GDI lets a bitmap be selected into one memory DC at a time, so this DC must go before the
    // view is drawn.
    DeleteDC(mem);

    const struct {
        std::int16_t x;
        int firstColumn, lastColumn; // window columns drawn; -1 for none
    } cases[] = {{655, 783, 783}, {-31, 128, 128}, {-32, -1, -1}, {656, -1, -1}, {0, 128, 159}};
    for (const auto& c : cases) {
        battle->SetScroll(0, 0);
        battle->GetHero(0)->creature.SetLocation(PackLocation(c.x, 64));
        CANVAS window(800, 600, RGB(0, 0, 0));
        ASSERT_EQ(battle->Draw(window.DC()), 1);
        // The first hit fixes the left end and each later hit moves the right end, so both stay -1
        // when no column is drawn.
        int first = -1, last = -1;
        for (int x = kViewX; x < kViewX + kViewWidth; ++x)
            if (ColumnDrawn(window, x)) {
                if (first < 0) first = x;
                last = x;
            }
        EXPECT_EQ(first, c.firstColumn) << c.x;
        EXPECT_EQ(last, c.lastColumn) << c.x;
    }
}

TEST_F(ViewOverMap, HeroesAreLeftOutOfTheViewOutsideTheBattlePhase) {
    battle->AllocHeroSprites();
    battle->GetHeroSprites()[0].Create(battle->GetHero(0), nullptr);
    HDC mem = CreateCompatibleDC(nullptr);
    SelectObject(mem, battle->GetHeroSprites()[0].GetImage());
    PatBlt(mem, 0, 0, 32, 32, WHITENESS);
    DeleteDC(mem);
    battle->GetHero(0)->creature.SetLocation(PackLocation(64, 64));
    GameFlags.Set(flags::Phase, flags::PhaseNone);
    CANVAS window(800, 600, RGB(0, 0, 0));
    battle->Draw(window.DC());
    // The hero covers map pixels 64 to 95 both ways, so offset 80 falls in the middle of its cell.
    EXPECT_EQ(window.At(kViewX + 80, kViewY + 80), RGB(0, 0, 0));
}

// The command mode sets the inset, 6 pixels for a move and 4 for an attack, both in white;
// training with no command gives red at 4. With inset 6 the corners work out to l = 166, t = 86, r
// = 185 and b = 105.
TEST_F(ViewOverMap, BracketsMarkTheCornersOfEachHighlightedCell) {
    const struct {
        int mode, training;
        int inset;
        COLORREF color;
    } cases[] = {{flags::CommandMove, 0, 6, RGB(255, 255, 255)},
                 {flags::CommandAttack, 0, 4, RGB(255, 255, 255)},
                 {flags::CommandNone, 1, 4, RGB(255, 0, 0)}};
    for (const auto& c : cases) {
        GameFlags.Set(flags::CommandMode, c.mode);
        GameFlags.Set(flags::Training, c.training);
        NODELIST* list = battle->NewHighlightList();
        list->AppendPoint(64, 96);
        list->SetCount(1); // the lists' makers keep the count
        battle->SetScroll(32, 32);
        CANVAS window(800, 600, RGB(0, 0, 0));
        battle->Draw(window.DC());
        // The cell (64, 96) shows at view (32, 64); its top-left bracket's
        // corner is inset on both sides, its arms run 4 pixels.
        const int l = kViewX + 32 + c.inset, t = kViewY + 64 + c.inset;
        const int r = kViewX + 32 + 31 - c.inset, b = kViewY + 64 + 31 - c.inset;
        EXPECT_EQ(window.At(l, t + 2), c.color) << c.mode;
        EXPECT_EQ(window.At(l + 2, t), c.color) << c.mode;
        EXPECT_EQ(window.At(r - 2, b - 1), c.color) << c.mode;
        EXPECT_EQ(window.At((l + r) / 2, t), RGB(0, 0, 0)) << c.mode; // no line between brackets
        EXPECT_EQ(window.At(l - 3, t - 3), RGB(0, 0, 0)) << c.mode;
    }
}

TEST_F(BattleTest, AStartedBattlePlacesEachSlotOnItsStartCell) {
    battle->GetParty()->SetCount(6);
    battle->GetQuest()->SetQuestNumber(2);
    battle->GetQuest()->SetBattleNumber(5);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(battle->SetupParty(screen), 6);
    // Indexed by party slot, in cells: slots 0 and 1 stand in column 14, and the other four fill
    // column 13, its ends before its middle.
    const std::int16_t want[6][2] = {{14, 22}, {14, 23}, {13, 21}, {13, 24}, {13, 22}, {13, 23}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(battle->GetHero(std::int16_t(i))->creature.x, want[i][0] * 32) << i;
        EXPECT_EQ(battle->GetHero(std::int16_t(i))->creature.y, want[i][1] * 32) << i;
    }
    // The training battle: one row of six, whatever the battle number.
    battle->GetQuest()->SetQuestNumber(kTrainingQuest);
    battle->GetQuest()->SetBattleNumber(7);
    battle->SetupParty(screen);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(battle->GetHero(std::int16_t(i))->creature.GetLocation(),
                  PackLocation(std::int16_t((17 + i) * 32), 19 * 32));
    ReleaseDC(nullptr, screen);
}

TEST_F(BattleTest, ARecordOutsideTheStartTableLeavesTheHeroesWhereTheyStand) {
    battle->GetParty()->SetCount(2);
    battle->GetHero(0)->creature.SetLocation(PackLocation(96, 128));
    // The quest number is too high in the first pair, the battle number in the second, and both in
    // the third, where 65535 would turn into -1 if read as a signed 16-bit value.
    const std::uint16_t numbers[][2] = {{5, 0}, {0, 10}, {65535, 65535}};
    HDC screen = GetDC(nullptr);
    for (const auto& n : numbers) {
        battle->GetQuest()->SetQuestNumber(n[0]);
        battle->GetQuest()->SetBattleNumber(n[1]);
        // The member count is still returned, although nobody is moved.
        EXPECT_EQ(battle->SetupParty(screen), 2);
        EXPECT_EQ(battle->GetHero(0)->creature.GetLocation(), PackLocation(96, 128));
    }
    ReleaseDC(nullptr, screen);
}

// SetupHeroSprites, unlike SetupParty, does not consult the start cells. Each sprite must point at
// the hero with its own index.
TEST_F(BattleTest, ResumingKeepsTheSavedPlacesAndMakesASpritePerMember) {
    battle->GetParty()->SetCount(3);
    battle->GetHero(2)->creature.SetLocation(PackLocation(320, 320));
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(battle->SetupHeroSprites(screen), 3);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(battle->GetHero(2)->creature.GetLocation(), PackLocation(320, 320));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(battle->GetHeroSprites()[i].GetImage(), nullptr);
        EXPECT_EQ(battle->GetHeroSprites()[i].GetHero(), battle->GetHero(std::int16_t(i)));
    }
}

// Only members below the battle's own count are copied: with two in the battle, slot 1 is
// overwritten and slot 2 keeps its name, although the receiver's count is 6.
TEST_F(BattleTest, CopyingThePartyOutKeepsTheReceiversCountAndNameButNotItsGold) {
    battle->GetParty()->SetCount(2);
    battle->GetParty()->SetGold(1234);
    battle->GetHero(1)->creature.SetName("Brannoc");
    PARTY out;
    out.SetCount(6);
    out.SetGold(5);
    std::strcpy(out.name, "The Wanderers");
    out.member[2].creature.SetName("Stays");
    battle->CopyPartyOut(&out);
    EXPECT_EQ(out.GetCount(), 6);
    EXPECT_EQ(out.GetName(), "The Wanderers");
    EXPECT_EQ(out.GetGold(), 1234);
    EXPECT_EQ(out.member[1].creature.GetName(), "Brannoc");
    EXPECT_EQ(out.member[2].creature.GetName(), "Stays");
}

} // namespace
