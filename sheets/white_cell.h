// A 32x32 cell drawn off-screen on white, then copied whole (SRCCOPY) to its
// place: how hero, marker and enemy cells reach a dialog.
#pragma once

#include "w32/base.h"

#include <cstdint>

class WHITECELL {
  public:
    // A bitmap compatible with dc in a memory context, filled white.
    explicit WHITECELL(w32::HDC dc);
    ~WHITECELL();
    WHITECELL(const WHITECELL&) = delete;
    WHITECELL& operator=(const WHITECELL&) = delete;

    w32::HDC DC() const { return hCellDC; }
    void CopyTo(w32::HDC dc, std::int16_t x, std::int16_t y) const;

  private:
    w32::HDC hCellDC;
    w32::HBITMAP hCell;
    w32::HGDIOBJ hOld;
};
