// BATTLE: everything one battle needs between two window messages: the
// working copies of the battle record ("GAME") and of the party, the composed
// map and the view on it, the minimap, the heroes' sprites, the turn state,
// the acting enemy and its plan, the path finder, and the lists of cells that
// the turn engine, the commands and the drawing share. One global object,
// Battle, lives for the whole run; window thread only.
//
// Geometry: map positions are pixels of the 1280x960 map, two signed 16-bit
// words packed x low, y high. The view shows 656x568 map pixels at window
// (128, 16); the scroll (sx, sy) is the map pixel at the view's top-left
// corner, 0..624 and 0..392.
#pragma once

#include "battle/screen/map_bitmap.h"
#include "battle/screen/minimap.h"
#include "battle/grid/path_finder.h"
#include "battle/grid/sight_sets.h"
#include "battle/turn/turn_state.h"
#include "data/party.h"
#include "data/quest.h"
#include "sheets/hero_sprite.h"

#include "w32/base.h"

#include <cstdint>

class ENEMYAI;
class MOVES;
class NODELIST;

constexpr int kViewX = 128;
constexpr int kViewY = 16;
constexpr int kViewWidth = 656;
constexpr int kViewHeight = 568;
constexpr int kMaxScrollX = kMapPixelWidth - kViewWidth;   // 624
constexpr int kMaxScrollY = kMapPixelHeight - kViewHeight; // 392

// Edge-scroll codes: which way the timer scrolls while the cursor rests in an
// edge zone. Down and up add the right (1) and left (2) codes.
namespace scrollcode {
constexpr std::int16_t None = 0;
constexpr std::int16_t Right = 1;
constexpr std::int16_t Left = 2;
constexpr std::int16_t Down = 30;
constexpr std::int16_t Up = 40;
} // namespace scrollcode

// What ObjectAt finds at a map position.
namespace objectcode {
constexpr std::uint16_t None = 0;
constexpr std::uint16_t Enemy = 1;
constexpr std::uint16_t Box = 2;
constexpr std::uint16_t Goal = 3;
constexpr std::uint16_t Hero = 4;
} // namespace objectcode

class BATTLE {
  public:
    BATTLE();
    ~BATTLE();
    BATTLE(const BATTLE&) = delete;
    BATTLE& operator=(const BATTLE&) = delete;

    // Aim the battle record at the battle's game buffers (story text 5120
    // bytes, title 256, enemies, boxes); done once at start-up.
    void SetQuestStoryText(char* buffer) { quest.SetText(buffer); }
    void SetQuestTitle(char* buffer) { quest.SetTitle(buffer); }
    void SetQuestEnemies(ENEMY* buffer) { quest.SetEnemies(buffer); }
    void SetQuestBoxes(TBOX* buffer) { quest.SetBoxes(buffer); }

    // Accessors. GetHero does not check i: callers pass i below the member count.
    QUEST* GetQuest() { return &quest; }
    PARTY* GetParty() { return &party; }
    HERO* GetHero(std::int16_t i) { return &party.member[i]; }
    TURNSTATE* GetTurnState() { return &turnState; }
    MINIMAP* GetMinimap() { return &minimap; }
    MAPBITMAP* GetMapBitmap() { return &mapBitmap; }
    PATHFINDER* GetPathFinder() { return &pathFinder; }
    // The ranges the enemies' plans mark, shared by the plans of one enemy turn.
    SIGHTSETS* GetSightSets() { return &sightSets; }
    std::int16_t GetActingEnemyIndex() const { return nActingEnemy; }
    void SetActingEnemyIndex(std::int16_t i) { nActingEnemy = i; }
    ENEMY* GetGoalEnemy() { return quest.GetGoal()->GetEnemy(); }
    std::int32_t GetGoalEnemyActs() const { return bGoalEnemyActs; }
    void SetGoalEnemyActs(std::int32_t v) { bGoalEnemyActs = v; }
    // The battle map's 1200 tile numbers (null before the first SetupLevel).
    const std::uint16_t* GetLevelTiles() const;
    // The tile number at a cell; 0 outside the map or before SetupLevel.
    std::uint16_t TileAt(int cellX, int cellY) const;
    // Where the saved game reads and writes these fields in place.
    std::int16_t* GetSelectedHeroPtr() { return &nSelectedHero; }
    std::int16_t* GetScrollXPtr() { return &nScrollX; }
    std::int16_t* GetScrollYPtr() { return &nScrollY; }
    std::int16_t GetSelectedHero() const { return nSelectedHero; }
    void SetSelectedHero(std::int16_t i) { nSelectedHero = i; }
    std::int16_t GetScrollX() const { return nScrollX; }
    std::int16_t GetScrollY() const { return nScrollY; }
    void SetScroll(std::int16_t x, std::int16_t y) {
        nScrollX = x;
        nScrollY = y;
    }
    void SetScrollCode(std::int16_t n) { nScrollCode = n; }
    void AddScrollCode(std::int16_t n) { nScrollCode = std::int16_t(nScrollCode + n); }
    std::int16_t GetScrollCode() const { return nScrollCode; }
    // The redraw flag (1 after a scroll step moved the view), cleared.
    std::int16_t TakeRedrawFlag();
    HERO* GetCurrentMember() const { return pCurrentMember; }
    void SetCurrentMember(HERO* hero) { pCurrentMember = hero; }
    std::uint32_t GetWalkTarget() const { return PackLocation(nWalkTargetX, nWalkTargetY); }
    void SetWalkTarget(std::uint32_t p);

    // The owned lists, grid, sprites and plan. Each Get may answer null. A
    // Set deletes what was there first; the Free operations delete and null.
    NODELIST* GetPath() const { return pPath; }
    NODELIST* GetHighlights() const { return pHighlights; }
    NODELIST* GetCellList() const { return pCellList; }
    MOVES* GetMoves() const { return pMoves; }
    HEROSPRITE* GetHeroSprites() const { return pHeroSprites; }
    ENEMYAI* GetEnemyPlan() const { return pEnemyPlan; }
    void SetPath(NODELIST* list);
    void SetHighlights(NODELIST* list);
    void SetCellList(NODELIST* list);
    void SetMoves(MOVES* grid);
    void SetEnemyPlan(ENEMYAI* plan); // takes ownership
    void FreeHighlights();
    void FreeCellList();
    void FreeMoves();
    void FreePath();
    void FreeHeroSprites();
    void FreeEnemyPlan();
    // Free the list, then a new empty one in its place (a failed allocation
    // ends the program). They return the new list.
    NODELIST* NewPathList();
    NODELIST* NewHighlightList();
    NODELIST* NewCellList();
    // The path from cell (x1, y1) to cell (x2, y2) over the grid, diagonal
    // steps allowed, appended to the walk path; needs a grid and a walk path.
    void PlanHeroPath(int x1, int y1, int x2, int y2);

    // Setting up a battle.
    // Stores the tiles (not owned; 1200 a map, map n at n x 1200), composes
    // the map from the sheet and renders the minimap's terrain.
    void SetupLevel(const std::uint16_t* tileData, w32::HDC dc, w32::HBITMAP tileSheet,
                    std::uint16_t mapIndex);
    void SetParty(const PARTY& from) { party = from; }
    void ResetHero(std::int16_t i) { party.ResetMember(i); }
    void ResetEnemy(std::int16_t i) { quest.ResetEnemy(std::uint16_t(i)); }
    // One default sprite per member (the old array freed first).
    void AllocHeroSprites();
    void CreateHeroSprite(std::int16_t i, w32::HDC dc);
    void ComposeHeroSprite(std::int16_t i, w32::HDC dc);
    // Sprites for every member, then each member on its start cell for the
    // battle record's quest and battle number. Returns the member count.
    int SetupParty(w32::HDC dc);
    // Sprites only; the members keep their locations.
    int SetupHeroSprites(w32::HDC dc);
    // The members' records and the gold back into the given party; its
    // member count and name stay as they are.
    void CopyPartyOut(PARTY* to) const;

    // Positions.
    // The map position of the top-left corner of the cell under a window point.
    void ScreenToTileCorner(w32::POINT* p) const;
    void MapToScreen(w32::POINT* p) const;
    void ScreenToMap(w32::POINT* p) const;
    // The cell under a window point: column, row and column + 40 x row.
    void ScreenToTileIndex(w32::POINT p, int* column, int* row, int* index) const;
    std::uint16_t TileAtPixel(std::uint32_t mapPos) const;
    // The move class under a map position, 0 where an object stands.
    int MoveClassAtPixel(std::uint32_t mapPos) const;
    int IsCellFree(std::uint32_t mapPos) const;
    // The object at a map position: an enemy, box or goal (objectcode 1 to 3)
    // before a living hero (4). With skipActed a hero who has acted gives 0.
    std::uint16_t ObjectAt(std::uint32_t mapPos, int* index, int skipActed) const;

    // The view.
    // The battle view and the minimap onto the window's dc; 0 (nothing drawn)
    // before the first battle, else 1.
    int Draw(w32::HDC dc);
    void DrawParty(w32::HDC dc, int sx, int sy);
    void DrawHighlights(w32::HDC dc);
    // The minimap with its dots and view rectangle at (32, 30) of dc.
    void DrawMinimap(w32::HDC dc);
    // One 32-pixel step towards a limit; the redraw flag is set only when
    // the view moved.
    void ScrollUp();
    void ScrollDown();
    void ScrollLeft();
    void ScrollRight();
    // The map point at (256, 288) of the view, clamped.
    void CenterOn(std::uint32_t mapPos);
    // A minimap point (relative to its corner) in the middle of the view, clamped.
    void CenterOnMinimapPoint(w32::POINT q);

  private:
    void ClampScroll();
    void PlaceAtStartCells();

    std::int16_t nRedraw = 0;
    std::int16_t nScrollCode = 0;
    MAPBITMAP mapBitmap;
    std::uint16_t nMapIndex = 0;
    const std::uint16_t* pTileData = nullptr; // not owned
    QUEST quest;
    PARTY party;
    MINIMAP minimap{kMinimapX, kMinimapY, kMinimapWidth, kMinimapHeight};
    HEROSPRITE* pHeroSprites = nullptr; // owned, one per member
    int nHeroSprites = 0;
    TURNSTATE turnState;
    std::int16_t nActingEnemy = 0;
    ENEMYAI* pEnemyPlan = nullptr; // owned
    std::int16_t nScrollX = 0;
    std::int16_t nScrollY = 0;
    PATHFINDER pathFinder;
    SIGHTSETS sightSets;
    std::int16_t nSelectedHero = 0;
    std::int32_t bGoalEnemyActs = 0;
    HERO* pCurrentMember = nullptr; // not owned
    std::int16_t nWalkTargetX = 0;
    std::int16_t nWalkTargetY = 0;
    NODELIST* pPath = nullptr;       // owned
    NODELIST* pHighlights = nullptr; // owned
    NODELIST* pCellList = nullptr;   // owned
    MOVES* pMoves = nullptr;         // owned
    // The view is composed here before it is shown; made at the first
    // redraw and kept, since every redraw covers all of it.
    w32::HBITMAP hBackBuffer = nullptr; // owned
};

extern BATTLE Battle;

// A click on the minimap (strictly inside it): the view centred there and
// drawn at once on the main window; 1. Elsewhere 0 and nothing changes.
int CheckCenterWithMap(w32::POINT p);
