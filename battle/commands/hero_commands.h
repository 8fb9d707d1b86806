// The hero commands of the heroes' side: the command menu for the hero in
// hand and the commands it starts (Move, Stay, Open, Equip, Attack), their
// second steps on a target click, and the way back to the menu. They work on
// the global Battle and draw on the main window; window thread only.
//
// The hero in hand: Battle's selected hero and current member; CurrentHero
// holds the member as it was when taken (its before-image), so that giving a
// command up can take a walk back.
#pragma once

#include "battle/screen/battle_words.h"
#include "w32/base.h"

#include <cstdint>

// WM_COMMAND 171: takes the selected hero in hand and runs the command menu
// owned by window, then starts the chosen command.
void WM_LB_Hero(w32::HWND window);

void CH_Move();
void CH_Stay();
void CH_Open();
void CH_Equip();
void CH_Attack();

// A left click at a window point while Move, Open or Attack waits for its
// target. 1 when the click hit a candidate and the step ran; 0 when it was
// ignored and the command keeps waiting.
int CH_Move_2(w32::POINT click);
int CH_Open_2(w32::POINT click);
int CH_Attack_2(w32::POINT click);

// Gives the current command up and goes back to the menu (or, from the first
// menu, back to choosing a hero).
void BackToCommandMenu();

// Commands whose dialogs live elsewhere (battle/commands/item_commands.h,
// battle/commands/magic_commands.h), installed by InstallGameSeams.
using HEROCOMMAND = void (*)();
// Absent: the command gives up at once (back to the menu).
void SetItemCommand(HEROCOMMAND command);
void SetMagicCommand(HEROCOMMAND command);
// Runs the equip dialog on CurrentHero; 1 when the equipment was accepted.
using EQUIPDIALOG = int (*)(w32::HWND owner);
// Absent: the equipment counts as cancelled.
void SetEquipDialog(EQUIPDIALOG run);
