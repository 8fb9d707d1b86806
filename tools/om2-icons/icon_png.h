// Writing an icon as a PNG with its transparency.
#pragma once

#include "gdi/surface.h"

#include <string>

// Writes `icon` (pixels 0xAARRGGBB) as an 8-bit RGBA PNG. False when the
// file cannot be written.
bool WriteIconPng(const std::string& path, const w32::plat::Surface& icon);
