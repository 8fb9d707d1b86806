// HEROSPRITE: one hero's figure composed into a 32x32 image and mask, drawn
// with the mask (SRCAND) and then the image (SRCINVERT), both from (0, 0), to
// the same point. The battle keeps one per party member; dialogs and the
// action scene make one for a single paint.
#pragma once

#include "sheets/figure.h"

#include "data/hero.h"

#include "w32/base.h"

class HEROSPRITE {
  public:
    // For the elements of the battle's per-member array; Create makes them.
    HEROSPRITE() = default;
    // Makes both bitmaps compatible with dc; a bitmap that cannot be made
    // ends the program through the fatal out-of-memory check.
    HEROSPRITE(const HERO* hero, w32::HDC dc);
    ~HEROSPRITE();
    HEROSPRITE(const HEROSPRITE&) = delete;
    HEROSPRITE& operator=(const HEROSPRITE&) = delete;

    // As the constructor, without the check; bitmaps of an earlier Create
    // are deleted first.
    void Create(const HERO* hero, w32::HDC dc);
    // Reads the hero now: its picture, gender and equipment. dc only serves
    // to make the memory contexts used while composing.
    void Compose(w32::HDC dc);
    // As Compose with the potion of the action kind in the weapon's place.
    void ComposeWithPotion(w32::HDC dc, int actionKind);
    // Mask with SRCAND, then image with SRCINVERT, at (x, y) of dc.
    void Draw(w32::HDC dc, int x, int y) const;

    w32::HBITMAP GetImage() const { return hImage; }
    w32::HBITMAP GetMask() const { return hMask; }
    const HERO* GetHero() const { return pHero; }

  private:
    void MakeBitmaps(const HERO* hero, w32::HDC dc);
    void DeleteBitmaps();
    void ComposeFrom(w32::HDC dc, const FIGURE& figure);

    const HERO* pHero = nullptr; // not owned
    w32::HBITMAP hImage = nullptr;
    w32::HBITMAP hMask = nullptr;
};
