// Fonts and the text calls. Glyphs are blended onto the surface by their
// coverage in the text colour; the background, when OPAQUE, is the text's
// cell in the background colour.
#include "gdi/draw.h"
#include "gdi/font_face.h"
#include "gdi/rect_util.h"
#include "gdi/text_layout.h"

#include <cctype>
#include <cstring>
#include <string>

namespace w32::plat {
namespace {

// The face is looked up at the font's first use and its address kept in the font object, so what
// FaceFor returns must stay valid as long as the font does.
const FontFace& FaceOf(DcObject& dc) {
    FontObject* f = dc.fontObj;
    if (!f->face) f->face = &FaceFor(f->height, f->bold);
    return *f->face;
}

// Mixes each of the three colour channels by coverage a, from 0 to 255. Ink must have a clear top
// byte, since full coverage returns it unchanged.
std::uint32_t Blend(std::uint32_t dst, std::uint32_t ink, unsigned a) {
    if (a == 255) return ink;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // The weights add up to 255, so a result never exceeds 255 or spills into the next
        // channel. Ink 255 over 0 at a = 128 gives (32640 + 127) / 255 = 128.
        unsigned c = ((ink >> shift) & 255) * a + ((dst >> shift) & 255) * (255 - a);
        out |= ((c + 127) / 255) << shift;
    }
    return out;
}

// Places the glyph's bitmap by its offsets from the pen and the baseline. Pixels are written
// unchecked, so clip must lie within the surface.
void DrawGlyph(Surface& s, const RECT& clip, const Glyph& g, int penX, int baseline,
               std::uint32_t ink) {
    int x0 = penX + g.left, y0 = baseline - g.top;
    RECT r = Intersect(RECT{x0, y0, x0 + g.width, y0 + g.height}, clip);
    for (int y = r.top; y < r.bottom; ++y) {
        // Coverage is one byte per pixel, g.width to a row; counting from y0 rather than r.top
        // skips the rows that were clipped away.
        const std::uint8_t* cov = g.coverage.data() + std::size_t(y - y0) * g.width;
        std::uint32_t* row = s.Row(y);
        for (int x = r.left; x < r.right; ++x)
            if (unsigned a = cov[x - x0]) row[x] = Blend(row[x], ink, a);
    }
}

// Draws one line of characters with its cell's top left at (x, y) in surface
// coordinates; `advances`, when given, replaces the font's.
void DrawRun(DcObject& dc, const FontFace& face, int x, int y, const char* chars, std::size_t n,
             const std::vector<bool>* underlined, const INT* advances, const RECT& clip) {
    std::uint32_t ink = PixelFromColor(dc.textColor);
    const FontMetrics& m = face.Metrics();
    int baseline = y + m.ascent;
    for (std::size_t i = 0; i < n; ++i) {
        // Through unsigned char, codes from 0x80 up stay positive where char is signed.
        const Glyph& g = face.GlyphOf(static_cast<unsigned char>(chars[i]));
        DrawGlyph(*dc.surface, clip, g, x, baseline, ink);
        int advance = advances ? advances[i] : g.advance;
        if (underlined && (*underlined)[i]) {
            // The underline spans the glyph's own advance, even when advances moves the next
            // character elsewhere.
            RECT u = Intersect(RECT{x, baseline + m.underlineOffset, x + g.advance,
                                    baseline + m.underlineOffset + 1},
                               clip);
            if (!IsEmpty(u)) FillSurfaceRect(*dc.surface, u, ink);
        }
        x += advance;
    }
}

void FillBackground(DcObject& dc, RECT cell, const RECT& clip) {
    RECT r = Intersect(cell, clip);
    if (!IsEmpty(r)) FillSurfaceRect(*dc.surface, r, PixelFromColor(dc.bkColor));
}

// Only the face name is lowered, so word must be given in lower case: "Arial Bold" contains
// "bold".
bool HasWord(const char* face, const char* word) {
    std::string f(face), w(word);
    for (char& c : f)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return f.find(w) != std::string::npos;
}

// A negative length means the text ends at its NUL.
std::size_t LengthOf(const char* text, long long length) {
    return length < 0 ? std::strlen(text) : std::size_t(length);
}

} // namespace
} // namespace w32::plat

namespace w32 {
using namespace plat;

HFONT CreateFontA(int height, int, int, int, int weight, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD, LPCSTR faceName) {
    // Of the face name only the word "bold" matters here; either it or a weight of 600 and up
    // selects the bold face.
    bool bold = weight >= 600 || (faceName && HasWord(faceName, "bold"));
    constexpr int kLargest = 1000;
    if (height < -kLargest || height > kLargest) return nullptr;
    return HandleOf<HFONT>(AddObject(std::make_unique<FontObject>(height, bold)));
}

// Needs no surface, so a DC that cannot be drawn on can still be measured.
BOOL GetTextMetricsA(HDC handle, TEXTMETRICA* tm) {
    DcObject* dc = FindDc(handle);
    if (!dc || !tm) return FALSE;
    const FontMetrics& m = FaceOf(*dc).Metrics();
    *tm = TEXTMETRICA{};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = m.externalLeading;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    tm->tmWeight = m.weight;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmPitchAndFamily = 0x26; // variable pitch, TrueType, swiss
    tm->tmCharSet = BYTE(ANSI_CHARSET);
    return TRUE;
}

// Unlike DrawTextA, a negative length is refused rather than taken as NUL-terminated. Line ends
// and '&' are measured as plain characters, and empty text still has the full line height.
BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, SIZE* size) {
    DcObject* dc = FindDc(handle);
    if (!dc || !size || (!text && length > 0) || length < 0) return FALSE;
    const FontFace& face = FaceOf(*dc);
    size->cx = RunWidth(face, text, std::size_t(length));
    size->cy = face.Metrics().height;
    return TRUE;
}

int DrawTextA(HDC handle, LPCSTR text, int length, RECT* rect, UINT format) {
    DcObject* dc = FindDc(handle);
    if (!dc || !text || !rect) return 0;
    const FontFace& face = FaceOf(*dc);
    int lineHeight = face.Metrics().height;
    std::vector<TextLine> lines =
        LayoutText(face, text, LengthOf(text, length), format, rect->right - rect->left);
    int height = lineHeight * int(lines.size());
    // Stands before the surface check so that measuring works without one. Only right and bottom
    // change, right becoming the edge of the widest line.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& l : lines)
            widest = std::max(widest, l.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    if (!dc->surface) return 0;
    RECT clip = DrawableRect(*dc);
    // DT_NOCLIP lifts only the limit of the caller's rectangle; the DC's drawable area still
    // applies.
    if (!(format & DT_NOCLIP)) clip = Intersect(clip, Offset(*rect, dc->origin));
    int y = rect->top;
    // Vertical placement applies to single lines only. A 16-pixel line in a 30-pixel rectangle
    // starts 7 down; in a 10-pixel one it starts 3 above the top, and clipping trims it.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineHeight;
    }
    for (const TextLine& l : lines) {
        // Each line is aligned by its own width: 40 pixels centred in 100 start 30 in.
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - l.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - l.width;
        // Saturating to 2^30 either way leaves room to add the cell's size without overflowing an
        // int.
        int sx = Saturate(0LL + x + dc->origin.x), sy = Saturate(0LL + y + dc->origin.y);
        // Only the cell of this line is filled, not the rest of the rectangle.
        if (dc->bkMode == OPAQUE)
            FillBackground(*dc, RECT{sx, sy, sx + l.width, sy + lineHeight}, clip);
        DrawRun(*dc, face, sx, sy, l.chars.data(), l.chars.size(), &l.underlined, nullptr, clip);
        y += lineHeight;
    }
    return height;
}

BOOL ExtTextOutA(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                 const INT* dx) {
    DcObject* dc = FindDc(handle);
    if (!dc || !dc->surface || (!text && length > 0)) return FALSE;
    const FontFace& face = FaceOf(*dc);
    RECT clip = DrawableRect(*dc);
    // The rectangle is filled first, as the text's cell and glyphs go on top of it.
    if (rect && (options & ETO_OPAQUE)) FillBackground(*dc, Offset(*rect, dc->origin), clip);
    if (rect && (options & ETO_CLIPPED)) clip = Intersect(clip, Offset(*rect, dc->origin));
    // Measured with the same advances DrawRun will use, so the background matches the characters'
    // places; dx, when given, must hold length entries.
    int width = 0;
    for (UINT i = 0; i < length; ++i)
        width += dx ? dx[i] : face.Advance(static_cast<unsigned char>(text[i]));
    int sx = Saturate(0LL + x + dc->origin.x), sy = Saturate(0LL + y + dc->origin.y);
    if (dc->bkMode == OPAQUE)
        FillBackground(*dc, RECT{sx, sy, sx + width, sy + face.Metrics().height}, clip);
    DrawRun(*dc, face, sx, sy, text, length, nullptr, dx, clip);
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    // Checked before the conversion, which would turn a negative length into a huge count.
    if (length < 0) return FALSE;
    return ExtTextOutA(dc, x, y, 0, nullptr, text, UINT(length), nullptr);
}

} // namespace w32
