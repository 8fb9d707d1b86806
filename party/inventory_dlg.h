// The inventory of the current-hero record (dialog 24, from the member
// dialog; read-only dialog 33, from the battle's hero information): its
// unequipped items, their effects, and giving one away or discarding it.
#pragma once

#include "data/hero.h"

#include "w32/controls.h"

#include <cstdint>

// Ends with 1. Give and Discard mark the game unsaved; the caller writes the
// giver back.
w32::INT_PTR InventoryDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);

// True when the hero has an unequipped item of category 0, 1, 2, 3, 5 or 6
// (the categories of the shops).
bool HasUnequippedAny(const HERO& hero);
// Message 569 naming the current hero, caption 570.
void ShowNoUnequippedItems(w32::HWND dialog);
// A discard: the item at pack position p leaves the hero; its id. Positions
// 0 to 4 (the nothing items; an empty list's line reads 0) are left alone.
std::uint16_t DiscardItem(HERO& hero, int p);
