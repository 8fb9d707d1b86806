// The battle screen's input: the 100 ms timer tick, the mouse and the keys.
// They work on the global Battle and the game flags; window thread only.
#pragma once

#include "w32/base.h"

class BATTLE;

// One tick of timer 1 (the order of its checks is DecideTick's).
void OnBattleTimer(w32::HWND window);
// A left click at the client point of lParam: the minimap, a hero still to
// act, or the waiting command's second step.
void OnBattleLeftClick(w32::HWND window, w32::LPARAM lParam);
// A right click: the information dialog of the enemy, goal enemy or hero
// under the point, with CurrentHero kept as it was around it.
void OnBattleRightClick(w32::HWND window, w32::LPARAM lParam);

// WM_MOUSEMOVE: the edge-scroll code of the point; with the left button alone
// held, a drag over the minimap centres the view. Returns 0.
w32::LRESULT WM_MouseMove_PG(w32::HWND window, w32::UINT msg, w32::WPARAM wParam,
                             w32::LPARAM lParam);
// WM_KEYDOWN: the arrow keys scroll the view, in every state. Returns 0.
w32::LRESULT WM_Keydown_PG(w32::HWND window, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
// WM_CHAR: the panel's letters (C or Esc, E, M, S, X) post their commands.
// Returns 0.
w32::LRESULT WM_Char_PG(w32::HWND window, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);

// One scroll step of each direction an edge-scroll code names.
void ScrollByCode(BATTLE& battle, int code);
// What CenterDialog calls before a dialog opens: edge scrolling stops.
void StopEdgeScroll();
