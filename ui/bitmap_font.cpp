/*
 * Draws text by copying glyph cells from a sheet bitmap, and binds four global fonts to two shared
 * glyph tables. Each font keeps a cursor: SetBox stores the box, Measure leaves the text width in
 * the pen, Center shifts x by it, and Draw copies glyphs from there. Measure must therefore run
 * before Center, and the next-line calls continue from the box an earlier call set.
 * BindBitmapFonts has to come before drawing, because a font's table and map start out null.
 */
#include "ui/bitmap_font.h"

#include "shell/global_order.h"
#include "w32/gdi.h"

#include <algorithm>

using namespace w32;

GLYPH SmallGlyphs[kGlyphCount];
GLYPH LargeGlyphs[kGlyphCount];

BITMAPFONT FontSmall __attribute__((init_priority(globalorder::kFont)));
BITMAPFONT Font18g __attribute__((init_priority(globalorder::kFont18g)));
BITMAPFONT FontLarge __attribute__((init_priority(globalorder::kFont24)));
BITMAPFONT Font24g __attribute__((init_priority(globalorder::kFont24g)));

int GlyphIndexOf(const std::int16_t* map, unsigned char c) {
    if (c < 32 || c > 127) return kMissingGlyph;
    // 'A' (65) reads map[33]; an entry outside 0 to 71 also gives the hyphen, so the result is
    // always a valid table index.
    const int g = map[c - 32];
    return g >= 0 && g < kGlyphCount ? g : kMissingGlyph;
}

void BITMAPFONT::Init(HBITMAP sheet, GLYPH* table, const std::int16_t* charMap, int convert) {
    bitmap = sheet;
    glyphs = table;
    map = charMap;
    pen = 0;
    x = y = boxWidth = boxHeight = 0;
    savedLeft = 0;
    if (!convert) return;
    for (int i = 0; i < kGlyphCount; ++i) {
        GLYPH& g = glyphs[i];
        // Both edges are inclusive: left 10 and right 17 give width 8. A second pass would take
        // that 8 for an edge and spoil the table.
        g.width = std::int16_t(g.width - g.left + 1);
        g.height = std::int16_t(g.height - g.top + 1);
    }
}

int BITMAPFONT::Measure(const char* text) {
    pen = 0;
    for (const char* p = text; *p; ++p)
        pen += GlyphOf(static_cast<unsigned char>(*p)).width + kGlyphGap;
    // No gap follows the last glyph: widths 8 and 6 measure 8 + 2 + 6 = 16.
    pen -= kGlyphGap;
    return pen;
}

void BITMAPFONT::SetBox(DWORD xy, DWORD size) {
    x = std::int16_t(LOWORD(xy));
    y = std::int16_t(HIWORD(xy));
    boxWidth = std::int16_t(LOWORD(size));
    boxHeight = std::int16_t(HIWORD(size));
    savedLeft = x;
}

void BITMAPFONT::Center() {
    // An arithmetic shift: a text wider than the box starts left of it.
    x = std::int16_t(x + ((boxWidth - pen) >> 1));
}

void BITMAPFONT::Draw(HDC dc, const char* text) {
    pen = 0;
    for (const char* p = text; *p; ++p) {
        const GLYPH& g = GlyphOf(static_cast<unsigned char>(*p));
        HDC sheet = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(sheet, bitmap);
        BitBlt(dc, x + pen, y + g.yOffset, g.width, g.height, sheet, g.left, g.top, SRCCOPY);
        // The sheet is taken out of the memory DC before the DC goes, leaving it free for the next
        // glyph's DC.
        if (old) SelectObject(sheet, old);
        DeleteDC(sheet);
        pen += g.width + kGlyphGap;
    }
}

void BITMAPFONT::DrawCentered(HDC dc, DWORD xy, DWORD size, const char* text) {
    if (text == nullptr) return;
    Measure(text);
    SetBox(xy, size);
    Center();
    Draw(dc, text);
}

void BITMAPFONT::DrawCenteredNextLine(HDC dc, const char* text) {
    if (text == nullptr) return;
    // Center moved x for the line before, so centring starts again from the box's left edge.
    x = std::int16_t(savedLeft);
    Measure(text);
    y = std::int16_t(y + kFontLineStep);
    Center();
    Draw(dc, text);
}

void BITMAPFONT::DrawAt(HDC dc, DWORD xy, DWORD size, const char* text) {
    if (text == nullptr) return;
    SetBox(xy, size);
    Draw(dc, text);
}

void BITMAPFONT::DrawNextLine(HDC dc, const char* text) {
    if (text == nullptr) return;
    y = std::int16_t(y + kFontLineStep);
    Draw(dc, text);
}

void BindBitmapFonts(HBITMAP font, HBITMAP font18g, HBITMAP font24, HBITMAP font24g) {
    static bool tablesCopied = false;
    const int convert = tablesCopied ? 0 : 1;
    if (!tablesCopied) {
        std::copy(kSmallGlyphsStored, kSmallGlyphsStored + kGlyphCount, SmallGlyphs);
        std::copy(kLargeGlyphsStored, kLargeGlyphsStored + kGlyphCount, LargeGlyphs);
        tablesCopied = true;
    }
    FontSmall.Init(font, SmallGlyphs, kCharMap, convert);
    Font18g.Init(font18g, SmallGlyphs, kCharMap, 0);
    FontLarge.Init(font24, LargeGlyphs, kCharMap, convert);
    Font24g.Init(font24g, LargeGlyphs, kCharMap, 0);
}
