// SPRITE: a masked picture of any size that keeps a copy of the background
// under it, so that it can be moved over a picture and taken away again
// without redrawing the picture. Image and mask stay the caller's; the sprite
// owns its save-under bitmap. A sprite is usable once it has a save-under:
// Draw, DrawAt, DrawClipped and Restore answer 0 until then, and the move
// operations may be called on usable sprites only.
#pragma once

#include "w32/base.h"

#include <cstdint>

class SPRITE {
  public:
    SPRITE() = default;
    ~SPRITE();
    // Copies the fields and makes a save-under of its own (blank) when the
    // other has one.
    SPRITE(const SPRITE& other);
    SPRITE& operator=(const SPRITE& other);

    // 1 after taking both bitmaps (of one size) with a new save-under and the
    // position (0, 0); 0, changing nothing, when a size cannot be read, the
    // sizes differ or the save-under cannot be made.
    int SetBitmaps(w32::HBITMAP mask, w32::HBITMAP image);
    // A new bitmap of the same size, white where the source is black and
    // black everywhere else; null when it cannot be made.
    static w32::HBITMAP MakeMask(w32::HBITMAP bitmap);

    void GetRect(w32::RECT* out) const;
    // Mask SRCAND, then image SRCINVERT at the sprite's position.
    int Draw(w32::HDC dc);
    // Saves the background at (x, y), draws there and keeps the position.
    int DrawAt(w32::HDC dc, int x, int y);
    // As DrawAt with the drawing (not the saving) clipped to the battle view.
    int DrawClipped(w32::HDC dc, int x, int y);
    // Puts the saved background back at the sprite's position.
    int Restore(w32::HDC dc);
    // Moves the sprite without flicker: the old and new places are composed
    // off-screen and copied back in one piece. 0 when the off-screen bitmap
    // cannot be made.
    int MoveTo(w32::HDC dc, int x, int y);
    int MoveToClipped(w32::HDC dc, int x, int y);

    bool IsUsable() const { return hSaveUnder != nullptr; }

  private:
    void CopyFieldsOf(const SPRITE& other);
    void MakeSaveUnderLike(const SPRITE& other);
    void DeleteSaveUnder();
    int DrawMasked(w32::HDC dc, int x, int y, const w32::RECT* clip) const;
    int DrawAtClipped(w32::HDC dc, int x, int y, const w32::RECT* clip);
    int MoveToClippedTo(w32::HDC dc, int x, int y, const w32::RECT* clip);

    std::int32_t nHeight = 0;
    w32::HBITMAP hImage = nullptr; // not owned
    w32::HBITMAP hMask = nullptr;  // not owned
    w32::HBITMAP hSaveUnder = nullptr;
    std::int32_t nWidth = 0;
    std::int32_t x = 0, y = 0;
};

// The battle view, where the clipped operations draw: x 128 to 783, y 16 to
// 582 (the right and bottom edges excluded).
constexpr w32::RECT kSpriteClip = {128, 16, 784, 583};

// The program's one save-under sprite. Nothing in the game draws with it; it
// stays empty from start to end.
extern SPRITE SaveUnderSprite;
