// The quest map (dialog 5): the "Map" picture with the quest's inset, the
// quest's or the next battle's title and, before a battle, the battle's
// marker; the quest-text pane lies over its lower part.
#pragma once

#include "w32/controls.h"

constexpr int kQuestCountOnMap = 4;
constexpr int kMapPictureW = 600;
constexpr int kMapPictureH = 475;

struct MAPRECT {
    int x, y, cx, cy;
};
struct MAPPOINT {
    int x, y;
};

// Each quest's inset picture and its place on the map.
extern const char* const kQuestInsetNames[kQuestCountOnMap];
extern const MAPRECT kQuestInsets[kQuestCountOnMap];

// The marker of quest q's battle b (1 to 10), the top-left corner of the
// 32x32 square on the map. False when there is none: a quest number outside
// 0 to 3, or a counter outside 1 to 10 (11 is a finished quest).
bool QuestMarker(int q, int battle, MAPPOINT* out);

// The text the quest pane shows now: the quest's end text once it is won,
// the next battle's story before a battle, else the quest's introduction.
const char* QuestPaneText();

// Ends with IDOK or IDCANCEL.
w32::INT_PTR QuestMapDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                             w32::LPARAM lParam);
