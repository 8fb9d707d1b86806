// The whole platform interface the game is written against. Game code includes
// this (or one of the w32/ headers) and nothing of SDL, FreeType or FluidSynth.
#pragma once

#include "w32/base.h"
#include "w32/kernel.h"
#include "w32/user.h"
#include "w32/gdi.h"
#include "w32/res.h"
#include "w32/controls.h"
#include "w32/mm.h"
