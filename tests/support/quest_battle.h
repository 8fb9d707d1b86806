// A real quest battle for the tests and the benchmarks, set up the way a
// battle start sets it up: the start-up's picture sheets and data files read
// once per program from the run directory, then battle b of quest q in a
// BATTLE with the first preset party led by the quest's own hero, the figures
// drawn from their equipment and every member on its start cell.
#pragma once

#include "battle/screen/battle.h"

#include "w32/base.h"

namespace questbattle {

// The start-up's picture sheets from the resources, as InitInstance loads
// them, once per program.
void BindGameSheets();
// The game buffers, the records' templates, the tables, the quest files'
// paths and the preset parties, read once per program from the run
// directory as the start-up reads them; false when it does not hold them.
bool LoadGameData();
// Battle b (0 to 9) of quest q (0 to 3) into `battle`, drawn through `dc`;
// false when the data or the quest file did not load.
bool StartQuestBattle(BATTLE& battle, int q, int b, w32::HDC dc);
// The battle as its first turn shows it: every hero in hand (the highlight
// list), the view centred on hero 0, the game in its battle phase.
void ShowFirstTurn(BATTLE& battle);

} // namespace questbattle
