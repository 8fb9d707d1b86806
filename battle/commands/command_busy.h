// The heroes' command busy word: which part of a command is under way. The
// side-panel buttons read it; the commands set and clear its bits. 0 at start.
#pragma once

#include "battle/screen/battle_words.h"
#include "w32/base.h"

constexpr w32::WORD kBusyActionRuns = 0x100; // a command's action runs after its target click
constexpr w32::WORD kBusyMenuOpen = 0x200;   // the command menu of a selected hero is open
