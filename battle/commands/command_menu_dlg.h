// The command menu (table dialog 32): the hero in hand's figure, name, HP
// and MP, and one button per command. It counts nCommandStep up when it
// opens and when a command other than Cancel is chosen; after a walk (step
// 3) or a give it offers no Move, after a give no Cancel.
#pragma once

#include "w32/base.h"

constexpr int kCommandMenuDialog = 32;

// Command ids of the menu, which are also its results.
namespace menucmd {
constexpr int Move = 226;
constexpr int Stay = 227;
constexpr int Open = 228;
constexpr int Items = 229;
constexpr int Equip = 230;
constexpr int Attack = 231;
constexpr int Magic = 232;
constexpr int Cancel = 233;
} // namespace menucmd

// The menu's rows for dialog 32 (idempotent; done before each run).
void InstallCommandMenuRows();

w32::INT_PTR CommandMenuDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
