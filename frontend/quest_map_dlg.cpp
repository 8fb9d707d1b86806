/*
 * Shows the quest map in a modal dialog and supplies the text of the pane on it. At the start the
 * procedure creates the pane window; on each paint it loads the map picture, draws title, inset
 * and marker into that picture's memory DC, and copies the finished picture to the screen in one
 * step. GameFlags and QuestProgress decide what is drawn, and MapRect gives the pane and the
 * picture their common centring.
 */
#include "frontend/quest_map_dlg.h"

#include "frontend/frontend_dialogs.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "shell/process.h"
#include "ui/bitmap_font.h"
#include "ui/rects.h"
#include "ui/table_dialog.h"
#include "ui/text_pane.h"

#include "w32/gdi.h"
#include "w32/res.h"

#include <memory>

using namespace w32;

const char* const kQuestInsetNames[kQuestCountOnMap] = {"Insert1", "Insert2", "Insert3", "Insert4"};
const MAPRECT kQuestInsets[kQuestCountOnMap] = {
    {501, 159, 62, 149}, {13, 137, 165, 33}, {261, 166, 246, 107}, {38, 217, 133, 37}};

namespace {

// Each row of the table below holds one point per battle, and battles on the same spot repeat it:
// the second quest stays at {7, 134} from battle 4 to 10. A row with too few points would be
// filled up with {0, 0}, the map's corner.
constexpr int kBattles = 10;
// clang-format off
constexpr MAPPOINT kMarkers[kQuestCountOnMap][kBattles] = {
    {{491, 280}, {491, 280}, {491, 280}, {480, 285}, {521, 179},
     {521, 179}, {529, 153}, {542, 189}, {544, 212}, {539, 232}},
    {{140, 141}, {83, 149}, {29, 135}, {7, 134}, {7, 134},
     {7, 134}, {7, 134}, {7, 134}, {7, 134}, {7, 134}},
    {{390, 194}, {395, 159}, {437, 165}, {485, 147}, {439, 199},
     {389, 218}, {347, 248}, {369, 249}, {289, 236}, {258, 221}},
    {{48, 213}, {86, 216}, {86, 216}, {130, 219}, {130, 219},
     {130, 219}, {130, 219}, {130, 219}, {130, 219}, {130, 219}},
};
// clang-format on

constexpr int kSquareSize = 32;
constexpr int kMapPictureWidth = 601; // the width the map and the pane are centred by
constexpr int kTitleX = 30;
constexpr int kTitleY = 25;
constexpr int kPaneTop = 368;
constexpr int kPaneWidth = 580;
constexpr int kPaneHeight = 105;

std::unique_ptr<WINRECT> MapRect;

// One picture selected into its own memory DC for the length of a paint.
struct PICTUREDC {
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    HGDIOBJ old = nullptr;

    PICTUREDC(HDC paint, const char* name) {
        bitmap = name ? LoadBitmapA(hInst, name) : nullptr;
        dc = CreateCompatibleDC(paint);
        // Without a bitmap `old` stays null and the DC keeps its default 1x1 bitmap, so the
        // destructor has nothing to select back.
        if (bitmap) old = SelectObject(dc, bitmap);
    }
    ~PICTUREDC() {
        // The old bitmap goes back first, because GDI does not delete a bitmap that is still
        // selected into a DC.
        if (old) SelectObject(dc, old);
        DeleteDC(dc);
        if (bitmap) DeleteObject(bitmap);
    }
    // A copy would free the same handles a second time.
    PICTUREDC(const PICTUREDC&) = delete;
    PICTUREDC& operator=(const PICTUREDC&) = delete;
};

bool ValidQuest(int q) {
    return q >= 0 && q < kQuestCountOnMap;
}

// Draws into the freshly loaded map picture, so nothing from an earlier paint remains. An invalid
// quest number still gets its title, but no inset and no marker.
void DrawOnMap(HDC map, HDC paint, int q, bool beforeBattle) {
    if (beforeBattle)
        Font18g.DrawAt(map, PackShorts(kTitleX, kTitleY), 0, CurrentQuest.GetTitle());
    else
        Font24g.DrawAt(map, PackShorts(kTitleX, kTitleY), 0, QuestProgress.GetQuestTitle());
    if (!ValidQuest(q)) return;
    PICTUREDC inset(paint, kQuestInsetNames[q]);
    const MAPRECT& r = kQuestInsets[q];
    BitBlt(map, r.x, r.y, r.cx, r.cy, inset.dc, 0, 0, SRCCOPY);
    MAPPOINT marker;
    if (!beforeBattle || !QuestMarker(q, QuestProgress.GetBattle(), &marker)) return;
    PICTUREDC square(paint, "Square");
    PICTUREDC mask(paint, "SquareMask");
    // The AND keeps the map where the mask is white and blacks it out where the mask is black; the
    // XOR then puts the square's colours on the black part. The two steps cannot change places.
    BitBlt(map, marker.x, marker.y, kSquareSize, kSquareSize, mask.dc, 0, 0, SRCAND);
    BitBlt(map, marker.x, marker.y, kSquareSize, kSquareSize, square.dc, 0, 0, SRCINVERT);
}

void PaintMap(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    {
        // The inner block ends the picture's life before EndPaint gives back the paint DC.
        PICTUREDC map(dc, "Map");
        const int q = GameFlags.Get(flags::QuestNumber);
        DrawOnMap(map.dc, dc, q, GameFlags.Get(flags::Phase) == flags::PhaseBattle);
        std::int16_t r[4];
        GetControlRect(dialog, kMapTopControl, r, kRectBorder, 1);
        BitBlt(dc, MapRect->CenterX(kMapPictureWidth), r[1], kMapPictureW, kMapPictureH, map.dc, 0,
               0, SRCCOPY);
    }
    EndPaint(dialog, &ps);
}

void CreateQuestPane(HWND dialog) {
    CreateWindowExA(0, kQuestPaneClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER,
                    MapRect->CenterX(kMapPictureWidth) + 10, kPaneTop, kPaneWidth, kPaneHeight,
                    dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), hInst, nullptr);
}

} // namespace

bool QuestMarker(int q, int battle, MAPPOINT* out) {
    // Quest 2, battle 3 reads kMarkers[2][2], {437, 165}. On false `out` is left untouched.
    if (!ValidQuest(q) || battle < 1 || battle > kBattles) return false;
    *out = kMarkers[q][battle - 1];
    return true;
}

const char* QuestPaneText() {
    // The finished quest is tested first, so the end text wins even if the phase still says
    // battle.
    if (QuestProgress.GetBattle() == kQuestFinished) return QuestProgress.GetEndText();
    if (GameFlags.Get(flags::Phase) == flags::PhaseBattle) return CurrentQuest.GetText();
    return QuestProgress.GetIntroText();
}

INT_PTR QuestMapDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    // Made before the switch, since both the pane's creation and the painting dereference it.
    if (!MapRect) MapRect = std::make_unique<WINRECT>(dialog);
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kQuestMapDialog, 0);
        CreateQuestPane(dialog);
        return 1;
    case WM_PAINT:
        PaintMap(dialog);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(DialogBrush());
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}
