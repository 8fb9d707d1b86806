// The drawing steps of the action scene: the map excerpt, the figures, the
// effect pictures and the flashes, from the start-up sheets and Combat.
#include "battle/scene/action_scene.h"

#include "battle/screen/battle.h"
#include "battle/turn/combat.h"
#include "battle/screen/map_bitmap.h"
#include "battle/scene/scene_dialogs.h"
#include "battle/scene/scene_script.h"
#include "data/quest.h"
#include "sheets/enemy_pictures.h"
#include "sheets/hero_sprite.h"
#include "sheets/sheet_bitmaps.h"
#include "sheets/sheet_blit.h"
#include "sheets/sheet_positions.h"
#include "shell/startup_bitmaps.h"
#include "ui/table_dialog.h"

#include "w32.h"

#include <memory>

using namespace w32;

namespace {

constexpr int kCell = 32;

// Makes a memory context for one blit and deletes it again, so callers hold no sheet context of
// their own.
void SheetBlit(HDC dst, int x, int y, HBITMAP sheet, SHEETRECT from, DWORD rop) {
    HDC sheetDC = CreateCompatibleDC(dst);
    BlitSheet(dst, x, y, sheetDC, sheet, from, rop);
    DeleteDC(sheetDC);
}

SHEETRECT EnemyFrame(const ENEMY& e) {
    SHEETPOINT p = EnemySheetPos(e.creature.GetPicture(), e.GetGender());
    return {p.x, p.y, kCell, kCell};
}

// A figure of the hero for one drawing: holding the potion of the action for
// the kinds that show one.
std::unique_ptr<HEROSPRITE> FigureOf(const HERO& hero, HDC dc, bool withPotion) {
    auto sprite = std::make_unique<HEROSPRITE>(&hero, dc);
    // Combat.kind is passed on so that the sprite can choose the potion; callers ask for this only
    // with the drinking or giving kinds.
    if (withPotion)
        sprite->ComposeWithPotion(dc, Combat.kind);
    else
        sprite->Compose(dc);
    return sprite;
}

// Takes only the left and top of the hidden control's rectangle; its size is not used.
void PlaceOfActor(HWND dialog, int* x, int* y) {
    std::int16_t r[4];
    GetControlRect(dialog, kSceneActorPlace, r, kRectBorder, 1);
    *x = r[0];
    *y = r[1];
}

} // namespace

void DrawSceneMap(HDC scene) {
    // Combat.x and Combat.y are map pixels, and the shift divides by the 32-pixel cell: x = 335
    // gives column 10.
    const int cx = Combat.x >> 5, cy = Combat.y >> 5;
    HDC sheetDC = CreateCompatibleDC(scene);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            // The excerpt runs two cells to each side of the action's cell, which therefore lands
            // at i = j = 2, at 1 + 32 * 2 = 65, the kSceneCentre where the figures are drawn.
            const int x = cx - 2 + i, y = cy - 2 + j;
            // This has to be tested here because TileAt answers 0 outside the map, which could not
            // be told from a real tile number 0.
            const bool onMap = x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight;
            SHEETRECT from{0, 0, kCell, kCell};
            HBITMAP sheet = StartupBitmaps.hOffScreenTile;
            if (onMap) {
                SHEETTILE t = TileSheetPos(Battle.TileAt(x, y));
                from = {t.x, t.y, kCell, kCell};
                sheet = StartupBitmaps.hBackGrd;
            }
            // The offset of 1 leaves a one-pixel border: five cells cover pixels 1 to 160 of the
            // 162-pixel picture.
            BlitSheet(scene, 1 + kCell * i, 1 + kCell * j, sheetDC, sheet, from, SRCCOPY);
        }
    DeleteDC(sheetDC);
}

void DrawSceneEnemy(HDC scene) {
    if (!Combat.enemy) return;
    HDC sheetDC = CreateCompatibleDC(scene);
    BlitMasked(scene, kSceneCentre, kSceneCentre, sheetDC, SheetBitmaps().hEnemiesMk,
               SheetBitmaps().hEnemies, EnemyFrame(*Combat.enemy));
    DeleteDC(sheetDC);
}

void DrawSceneTarget(HDC scene) {
    if (!Combat.target) return;
    // In the drinking kinds the target is the one who drinks, so the potion is in its hand; for
    // the giving kinds DrawSceneActor puts it in the actor's.
    const bool potion = Combat.kind == ACTION_DRINK_HEALING || Combat.kind == ACTION_DRINK_MP;
    // The temporary sprite lives to the end of this statement, so it is freed only after Draw has
    // returned.
    FigureOf(*Combat.target, scene, potion)->Draw(scene, kSceneCentre, kSceneCentre);
}

void DrawSceneEffect(HDC scene) {
    int x, y;
    // On false x and y are left unset, so nothing below may run.
    if (!EffectCorner(Combat.effectPicture, &x, &y)) return;
    SHEETPOINT p = EffectSheetPos(Combat.effectPicture);
    HDC sheetDC = CreateCompatibleDC(scene);
    BlitMasked(scene, x, y, sheetDC, StartupBitmaps.hAffectsMk, StartupBitmaps.hAffects,
               {p.x, p.y, kEffectSize, kEffectSize});
    DeleteDC(sheetDC);
}

void FlashSceneEnemy(HDC scene) {
    if (!Combat.enemy) return;
    // MERGEPAINT ors the inverted mask into the picture: black mask pixels turn white and white
    // ones change nothing. The script restores the figure by drawing the map and the enemy again.
    SheetBlit(scene, kSceneCentre, kSceneCentre, SheetBitmaps().hEnemiesMk,
              EnemyFrame(*Combat.enemy), MERGEPAINT);
}

void FlashSceneTarget(HDC scene) {
    if (!Combat.target) return;
    // Kept in a local so that the sprite outlives the blit that reads its mask.
    auto sprite = FigureOf(*Combat.target, scene, false);
    SheetBlit(scene, kSceneCentre, kSceneCentre, sprite->GetMask(), {0, 0, kCell, kCell},
              MERGEPAINT);
}

void DrawSceneActor(HWND dialog, HDC dc) {
    if (!Combat.actor) return;
    int x, y;
    // The place is in dialog coordinates, so dc must be the dialog's and not the scene picture's.
    PlaceOfActor(dialog, &x, &y);
    const bool potion = Combat.kind == ACTION_GIVE_HEALING || Combat.kind == ACTION_GIVE_MP;
    FigureOf(*Combat.actor, dc, potion)->Draw(dc, x, y);
}

void DrawSceneEnemyAtActor(HWND dialog, HDC dc) {
    if (!Combat.enemy) return;
    int x, y;
    PlaceOfActor(dialog, &x, &y);
    DrawEnemyCell(dc, std::int16_t(x), std::int16_t(y), Combat.enemy->GetGender(),
                  Combat.enemy->creature.GetPicture());
}
