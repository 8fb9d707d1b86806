// The battle's table dialogs besides the command menu and the scene: the
// game menu (37), the hero and enemy information (38, 39), the spell choice
// (43), the items dialogs (36, 35, 34), the resurrect choices (25 to 28), the
// victory dialogs (40, 61) and the treasure-box notices (47, 48). Each works
// on CurrentHero, ShownEnemy or the global Battle; window thread only.
#pragma once

#include "battle/turn/turn_engine.h"

#include "w32/controls.h"

// 236 to leave for the main menu (after asking to save unsaved changes), 1
// back to the game.
w32::INT_PTR GameMenuDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                             w32::LPARAM lParam);
// The right-clicked hero in CurrentHero; Help opens the stats help, Inventory
// the read-only inventory. Ends with 1 or 2.
w32::INT_PTR HeroStatsDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);
// The right-clicked enemy in ShownEnemy; Help opens the stats help.
w32::INT_PTR EnemyStatsDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                               w32::LPARAM lParam);
// 1 with nSelectedSpell a scroll the hero may cast; 2 cancelled.
w32::INT_PTR MagicDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
// 1 a potion to use, 218 an item to give (nItemUseMode, nUseItemId,
// nUseItemPos), 2 exit. Discarded items are gone from CurrentHero.
w32::INT_PTR ItemsDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
w32::INT_PTR UseItemDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                            w32::LPARAM lParam);
w32::INT_PTR PartyInventoryDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                   w32::LPARAM lParam);
// Dialogs 25 to 28 over aMemberChoiceList: the choice in nResurrectChoice
// (-1 none).
w32::INT_PTR ResurrectDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);
// Dialogs 40 and 61 after a victory; the text by the battle's goal.
w32::INT_PTR QuestEndDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                             w32::LPARAM lParam);
// Dialogs 47 and 48; any command ends them with 6.
w32::INT_PTR TreasureLeftDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                 w32::LPARAM lParam);
w32::INT_PTR TreasureDoneDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                 w32::LPARAM lParam);

// The game menu over owner: its result (236 leaves for the main menu).
int RunGameMenu(w32::HWND owner);
// The resurrect choice for the turn engine: the dead in aMemberChoiceList,
// the dialog that offers their number, the party index chosen or -1.
int ChooseResurrectHero(w32::HWND parent, int dialogIndex, const DEADHEROES& dead);

// Dialogs of other libraries that the battle dialogs open, set by
// InstallGameSeams. Absent: the button does nothing (and says so once in the log).
// Dialog 2, the information dialog (the game menu's Information).
void SetInformationDlgProc(w32::DLGPROC proc);
// Dialog 33, the read-only inventory of CurrentHero (the hero information's
// Inventory).
void SetReadOnlyInventoryDlgProc(w32::DLGPROC proc);
