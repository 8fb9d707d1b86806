// The item lists of the dialogs: combo box 202 filled line by line, each line
// recorded in the list map (data/game_buffers.h) with what it shows (an item
// id in a shop's buy list, an inventory position everywhere else), so that a
// dialog turns its selected line back into an item or a position.
#pragma once

#include "w32/base.h"

#include <cstdint>
#include <string_view>

struct HERO;

constexpr int kItemListId = 202;
// Every fill clears this many entries first; no list can be longer.
constexpr int kListMapCleared = 165;

// Empties the list map's first kListMapCleared entries (none without a map).
void ClearListMap();
// The list map's entry for a line; 0 for a line the map does not hold (CB_ERR,
// a line past the map) or when there is no map.
std::uint16_t ListMapEntry(int line);

// Redrawing off, the combo box emptied and the list map cleared.
void BeginItemList(w32::HWND combo);
// Adds a line and records its entry; a failing combo box ends the game.
// Returns the new line.
int AddItemLine(w32::HWND combo, std::string_view text, std::uint16_t entry);
// Selects a line; a failing combo box ends the game.
void SelectItemLine(w32::HWND combo, int line);
// Redrawing back on.
void EndItemList(w32::HWND combo);

// The current line of the dialog's combo box 202 (CB_ERR when none).
int GetItemListSel(w32::HWND dialog);
// True when inventory position p is worn in one of the hero's five slots.
bool IsWornPosition(const HERO& hero, int p);
