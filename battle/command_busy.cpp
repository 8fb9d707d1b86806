/*
 * Gives the busy word its storage, with no bit set.
 */
#include "battle/command_busy.h"

w32::WORD wCommandBusy = 0;
