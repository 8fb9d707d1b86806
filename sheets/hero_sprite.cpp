/*
 * Builds a hero's figure off screen and copies it to a device context. The constructor or Create
 * makes the two bitmaps but composes nothing in them, so Compose or ComposeWithPotion has to run
 * before Draw. Draw then reads the same pair as often as it is called. The hero is held by pointer
 * and read at composing time, so a change of equipment shows only after the next Compose.
 */
#include "sheets/hero_sprite.h"

#include "sheets/figure_layers.h"

#include "data/fatal.h"

#include "w32/gdi.h"

using namespace w32;

HEROSPRITE::HEROSPRITE(const HERO* hero, HDC dc) {
    MakeBitmaps(hero, dc);
    AssertBitmap(hImage);
    AssertBitmap(hMask);
}

HEROSPRITE::~HEROSPRITE() {
    DeleteBitmaps();
}

void HEROSPRITE::Create(const HERO* hero, HDC dc) {
    DeleteBitmaps();
    MakeBitmaps(hero, dc);
}

void HEROSPRITE::MakeBitmaps(const HERO* hero, HDC dc) {
    pHero = hero;
    hImage = CreateCompatibleBitmap(dc, kFigureSize, kFigureSize);
    hMask = CreateCompatibleBitmap(dc, kFigureSize, kFigureSize);
}

void HEROSPRITE::DeleteBitmaps() {
    if (hImage) DeleteObject(hImage);
    if (hMask) DeleteObject(hMask);
    // Null marks that no bitmap is held, so another call deletes nothing twice.
    hImage = hMask = nullptr;
}

void HEROSPRITE::ComposeFrom(HDC dc, const FIGURE& figure) {
    HDC maskDC = CreateCompatibleDC(dc);
    HDC imageDC = CreateCompatibleDC(dc);
    HGDIOBJ oldMask = SelectObject(maskDC, hMask);
    HGDIOBJ oldImage = SelectObject(imageDC, hImage);
    // White under SRCAND and black under SRCINVERT both leave the destination as it is, so pixels
    // that no layer covers stay transparent.
    PatBlt(maskDC, 0, 0, kFigureSize, kFigureSize, WHITENESS);
    PatBlt(imageDC, 0, 0, kFigureSize, kFigureSize, BLACKNESS);
    ComposeFigure(maskDC, imageDC, figure);
    // A bitmap can sit in one context only, so both are released here for Draw to select them
    // later.
    if (oldMask) SelectObject(maskDC, oldMask);
    if (oldImage) SelectObject(imageDC, oldImage);
    DeleteDC(maskDC);
    DeleteDC(imageDC);
}

void HEROSPRITE::Compose(HDC dc) {
    if (pHero) ComposeFrom(dc, EquippedFigure(*pHero));
}

void HEROSPRITE::ComposeWithPotion(HDC dc, int actionKind) {
    if (pHero) ComposeFrom(dc, PotionFigure(*pHero, actionKind));
}

void HEROSPRITE::Draw(HDC dc, int x, int y) const {
    HDC src = CreateCompatibleDC(dc);
    BlitSheet(dc, x, y, src, hMask, {0, 0, kFigureSize, kFigureSize}, SRCAND);
    BlitSheet(dc, x, y, src, hImage, {0, 0, kFigureSize, kFigureSize}, SRCINVERT);
    DeleteDC(src);
}
