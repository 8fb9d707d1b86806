// FillComboBox: the lines of a combo box from a null-terminated list. It lives
// with the fatal path it needs: a combo box that refuses a line ends the game.
#pragma once

#include "w32/base.h"

// Empties the combo box and adds every string, unsorted, with redrawing off;
// a CB_ERR or CB_ERRSPACE answer ends the program with the fatal message.
void FillComboBox(w32::HWND combo, const char* const* strings);
