// The genie services' fronts and genie, and the goal item found: where they
// come from in their sheets and where they land.
#include "sheets/picture_fillers.h"

#include "data/game_records.h"

#include "ui/table_dialog.h"

#include "sheets_fixture.h"

namespace {

using namespace sheetstest;
using namespace w32;

// The sheet holds 20 cells of 32 pixels to a row, so n lands at column n % 20 and row n / 20: 25
// gives column 5, row 1, which is (160, 32). The -1 case is read as unsigned 16-bit 65535, hence
// column 15 (480) and row 3276 (104832).
TEST(PictureFillers, GoalItemCells) {
    struct Case {
        std::int16_t n;
        int sx, sy;
    } cases[] = {{0, 0, 0}, {19, 608, 0}, {20, 0, 32}, {25, 160, 32}, {-1, 480, 104832}};
    for (const Case& c : cases) {
        const SHEETRECT r = GoalItemSource(c.n);
        EXPECT_EQ(r.sx, c.sx) << c.n;
        EXPECT_EQ(r.sy, c.sy) << c.n;
        EXPECT_EQ(r.cx, 32);
    }
}

// A place of 105 x 60 fits exactly and keeps its corner, and a smaller one keeps it too instead of
// shifting left or up. Otherwise half the spare room is added, rounded down: 108 x 63 leaves 3 and
// 3, so the corner moves by 1 each way.
TEST(PictureFillers, ServicePicturesAreCentredInLargerPlaces) {
    struct Case {
        int w, h, x, y;
    } cases[] = {{105, 60, 10, 20}, {80, 40, 10, 20}, {115, 70, 15, 25}, {108, 63, 11, 21}};
    for (const Case& c : cases) {
        const POINT p = ServicePicturePlace(10, 20, c.w, c.h);
        EXPECT_EQ(p.x, c.x) << c.w;
        EXPECT_EQ(p.y, c.y) << c.h;
    }
}

HWND Window(int w, int h) {
    return CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, w, h, nullptr, nullptr, nullptr,
                           nullptr);
}
void Place(HWND parent, int id, int x, int y, int w, int h) {
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, x, y, w, h, parent,
                    reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
}
POINT Corner(HWND dialog, int id) {
    std::int16_t r[4];
    GetControlRect(dialog, id, r, kRectBorder, 0);
    return {r[0], r[1]};
}

TEST(PictureFillers, GenieServicesDrawTheFrontsAndTheChosenGenie) {
    const SHEETBITMAPS& sheets = LoadGameSheets();
    plat::Surface& town = *plat::BitmapSurface(sheets.hTown);
    HWND dialog = Window(400, 500);
    // Each control is 10 wider and 4 higher than a front, so the centred picture starts 5 right
    // and 2 down of its corner, the offsets used in the comparison below.
    for (int i = 0; i < kServiceCount; ++i)
        Place(dialog, kServicePictureIds + i, 10 + 120 * (i % 3), 10 + 80 * (i / 3), 115, 64);
    Place(dialog, kGeniePictureId, 50, 300, 32, 32);
    for (std::int16_t genie : {kGenieJinn, kGenieJinni}) {
        nChosenGenie = genie;
        Canvas canvas(400, 500);
        DrawGenieServicePictures(dialog, canvas.dc);
        for (int i = 0; i < kServiceCount; ++i) {
            const POINT c = Corner(dialog, kServicePictureIds + i);
            // The fronts are stacked 60 rows apart in the town sheet, so front 2 starts at row
            // 120. Every seventh row and fifth column is sampled.
            for (int y = 0; y < kServiceHeight; y += 7)
                for (int x = 0; x < kServiceWidth; x += 5)
                    ASSERT_EQ(canvas.At(c.x + 5 + x, c.y + 2 + y), town.Row(60 * i + y)[x])
                        << "front " << i;
        }
        const POINT g = Corner(dialog, kGeniePictureId);
        // The genie constant doubles as the left pixel column of its picture in the sheet.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(canvas.At(g.x + x, g.y + y), town.Row(kGenieRow + y)[genie + x]);
    }
    nChosenGenie = kGenieJinn;
    DestroyWindow(dialog);
}

TEST(PictureFillers, FoundItemComesFromItsGoalCell) {
    // This must come before hGoalItems is set, because it overwrites the whole of StartupBitmaps.
    LoadGameSheets();
    HBITMAP goals = LoadBitmapA(nullptr, "GoalItems");
    ASSERT_NE(goals, nullptr);
    StartupBitmaps.hGoalItems = goals;
    VictoryGoal = GOAL();
    VictoryGoal.item = 25;
    Canvas canvas(64, 64, 0x123456);
    DrawFoundItemPicture(nullptr, canvas.dc, 10, 20);
    plat::Surface& sheet = *plat::BitmapSurface(goals);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(canvas.At(10 + x, 20 + y), sheet.Row(32 + y)[160 + x]);
    // These two pixels lie just left of the 32 x 32 picture and just past its bottom-right corner.
    EXPECT_EQ(canvas.At(9, 20), 0x123456u);
    EXPECT_EQ(canvas.At(42, 52), 0x123456u);

    StartupBitmaps.hGoalItems = nullptr; // not loaded: nothing drawn
    Canvas blank(64, 64, 0x123456);
    DrawFoundItemPicture(nullptr, blank.dc, 0, 0);
    EXPECT_EQ(blank.At(5, 5), 0x123456u);
    DeleteObject(goals);
}

} // namespace
