/*
 * Draws a bitmap through a mask and keeps the pixels it covers so that they can be put back.
 * SetBitmaps must succeed first; DrawAt or DrawClipped then saves the background and draws, the
 * move operations shift the picture, and Restore brings the background back. They share one
 * save-under bitmap and one position, which have to describe the same place. Bitmaps are reached
 * through short-lived memory contexts.
 */
#include "sheets/sprite.h"

#include "shell/global_order.h"

#include "w32/gdi.h"
#include "w32/user.h"

#include <algorithm>

using namespace w32;

__attribute__((init_priority(globalorder::kSaveUnderSprite))) SPRITE SaveUnderSprite;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A memory context holding one bitmap for as long as it lives.
class MEMDC {
  public:
    MEMDC(HDC like, HBITMAP bitmap) : hDC(CreateCompatibleDC(like)) {
        hOld = SelectObject(hDC, bitmap);
    }
    ~MEMDC() {
        // A bitmap still selected in a context cannot be deleted, so the old object goes back
        // first; callers delete their bitmap after this scope ends.
        if (hOld) SelectObject(hDC, hOld);
        DeleteDC(hDC);
    }
    MEMDC(const MEMDC&) = delete;
    MEMDC& operator=(const MEMDC&) = delete;
    bool Holds() const { return hDC && hOld; }
    operator HDC() const { return hDC; }

  private:
    HDC hDC;
    HGDIOBJ hOld = nullptr;
};

HBITMAP ScreenBitmap(int width, int height) {
    // Uses the screen's context because a fresh memory context holds a monochrome bitmap, and a
    // bitmap compatible with that would lose its colours.
    HDC screen = GetDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return b;
}

bool BitmapSize(HBITMAP b, int* width, int* height) {
    BITMAP bm{};
    if (!b || !GetObjectA(b, sizeof bm, &bm)) return false;
    *width = bm.bmWidth;
    *height = bm.bmHeight;
    return true;
}

// The remainder of the left edge divided by 8 (toward zero) taken off it: an
// edge of 0 or more moves left to a multiple of 8. A negative edge moves
// right, losing only columns left of the surface.
int AlignLeft(int left) {
    return left - left % 8;
}

} // namespace

SPRITE::~SPRITE() {
    DeleteSaveUnder();
}

SPRITE::SPRITE(const SPRITE& other) {
    CopyFieldsOf(other);
    MakeSaveUnderLike(other);
}

SPRITE& SPRITE::operator=(const SPRITE& other) {
    // Without this test, self-assignment would delete the save-under and then find none to
    // imitate, leaving the sprite unusable.
    if (&other == this) return *this;
    CopyFieldsOf(other);
    DeleteSaveUnder();
    MakeSaveUnderLike(other);
    return *this;
}

// Leaves hSaveUnder out: two sprites sharing that handle would both delete it.
void SPRITE::CopyFieldsOf(const SPRITE& other) {
    nHeight = other.nHeight;
    hImage = other.hImage;
    hMask = other.hMask;
    nWidth = other.nWidth;
    x = other.x;
    y = other.y;
}

void SPRITE::MakeSaveUnderLike(const SPRITE& other) {
    if (other.hSaveUnder) hSaveUnder = ScreenBitmap(other.nWidth, other.nHeight);
}

void SPRITE::DeleteSaveUnder() {
    if (hSaveUnder) DeleteObject(hSaveUnder);
    hSaveUnder = nullptr;
}

int SPRITE::SetBitmaps(HBITMAP mask, HBITMAP image) {
    int mw, mh, iw, ih;
    if (!BitmapSize(mask, &mw, &mh) || !BitmapSize(image, &iw, &ih)) return 0;
    if (mw != iw || mh != ih) return 0;
    HBITMAP saveUnder = ScreenBitmap(mw, mh);
    if (!saveUnder) return 0;
    // The old save-under goes only once the new one exists, so the failures above leave the sprite
    // as it was.
    DeleteSaveUnder();
    hSaveUnder = saveUnder;
    hMask = mask;
    hImage = image;
    nWidth = mw;
    nHeight = mh;
    x = y = 0;
    return 1;
}

HBITMAP SPRITE::MakeMask(HBITMAP bitmap) {
    int w, h;
    if (!BitmapSize(bitmap, &w, &h)) return nullptr;
    HBITMAP mask = ScreenBitmap(w, h);
    if (!mask) return nullptr;
    {
        MEMDC src(nullptr, bitmap), dst(nullptr, mask);
        if (src.Holds() && dst.Holds()) {
            for (int py = 0; py < h; ++py)
                for (int px = 0; px < w; ++px)
                    SetPixel(dst, px, py, GetPixel(src, px, py) == kBlack ? kWhite : kBlack);
            return mask;
        }
    }
    DeleteObject(mask);
    return nullptr;
}

void SPRITE::GetRect(RECT* out) const {
    SetRect(out, x, y, x + nWidth, y + nHeight);
}

int SPRITE::DrawMasked(HDC dc, int px, int py, const RECT* clip) const {
    RECT r{px, py, px + nWidth, py + nHeight};
    if (clip) {
        r.left = std::max(r.left, clip->left);
        r.top = std::max(r.top, clip->top);
        r.right = std::min(r.right, clip->right);
        r.bottom = std::min(r.bottom, clip->bottom);
        if (r.left >= r.right || r.top >= r.bottom) return 1;
    }
    int cx = r.right - r.left, cy = r.bottom - r.top;
    // Skips the clipped part of the bitmaps: with px 120, width 32 and a clip from 128 to 784, r
    // runs from 128 to 152, cx is 24 and sx is 8.
    int sx = r.left - px, sy = r.top - py;
    MEMDC mask(dc, hMask), image(dc, hImage);
    if (!mask.Holds() || !image.Holds()) return 0;
    // White mask pixels keep the background and black ones clear it to 0. The XOR then changes
    // nothing under black image pixels and puts the image's own colour on cleared ones, so the
    // image must be black wherever the mask is white.
    BOOL a = BitBlt(dc, r.left, r.top, cx, cy, mask, sx, sy, SRCAND);
    BOOL b = BitBlt(dc, r.left, r.top, cx, cy, image, sx, sy, SRCINVERT);
    return a && b;
}

int SPRITE::Draw(HDC dc) {
    if (!hSaveUnder) return 0;
    return DrawMasked(dc, x, y, nullptr);
}

int SPRITE::DrawAtClipped(HDC dc, int px, int py, const RECT* clip) {
    if (!hSaveUnder) return 0;
    BOOL saved;
    {
        MEMDC save(dc, hSaveUnder);
        // Saved before drawing, or the sprite itself would be stored. The whole rectangle is saved
        // even under a clip, since Restore copies all of it back.
        saved = BitBlt(save, 0, 0, nWidth, nHeight, dc, px, py, SRCCOPY);
    }
    int drawn = DrawMasked(dc, px, py, clip);
    x = px;
    y = py;
    return saved && drawn;
}

int SPRITE::DrawAt(HDC dc, int px, int py) {
    return DrawAtClipped(dc, px, py, nullptr);
}

int SPRITE::DrawClipped(HDC dc, int px, int py) {
    return DrawAtClipped(dc, px, py, &kSpriteClip);
}

int SPRITE::Restore(HDC dc) {
    if (!hSaveUnder) return 0;
    MEMDC save(dc, hSaveUnder);
    return BitBlt(dc, x, y, nWidth, nHeight, save, 0, 0, SRCCOPY) ? 1 : 0;
}

int SPRITE::MoveToClippedTo(HDC dc, int nx, int ny, const RECT* clip) {
    if (!hSaveUnder) return 0;
    // One rectangle holds both places: for x 130, nx 141 and nWidth 32, left is 128 and width is
    // 141 + 32 - 128 = 45.
    int left = AlignLeft(std::min(x, nx)), top = std::min(y, ny);
    int width = std::max(x, nx) + nWidth - left, height = std::max(y, ny) + nHeight - top;
    HBITMAP offScreen = CreateCompatibleBitmap(dc, width, height);
    if (!offScreen) return 0;
    {
        MEMDC off(dc, offScreen), save(dc, hSaveUnder);
        BitBlt(off, 0, 0, width, height, dc, left, top, SRCCOPY);
        // The old place is cleaned in the copy before the new background is taken from it;
        // otherwise overlapping places would save pieces of the old sprite.
        BitBlt(off, x - left, y - top, nWidth, nHeight, save, 0, 0, SRCCOPY);
        BitBlt(save, 0, 0, nWidth, nHeight, off, nx - left, ny - top, SRCCOPY);
        RECT offClip{};
        if (clip)
            offClip = {clip->left - left, clip->top - top, clip->right - left, clip->bottom - top};
        DrawMasked(off, nx - left, ny - top, clip ? &offClip : nullptr);
        BitBlt(dc, left, top, width, height, off, 0, 0, SRCCOPY);
    }
    DeleteObject(offScreen);
    x = nx;
    y = ny;
    return 1;
}

int SPRITE::MoveTo(HDC dc, int nx, int ny) {
    return MoveToClippedTo(dc, nx, ny, nullptr);
}

int SPRITE::MoveToClipped(HDC dc, int nx, int ny) {
    return MoveToClippedTo(dc, nx, ny, &kSpriteClip);
}
