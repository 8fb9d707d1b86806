// BITMAPFONT: the game's own lettering, drawn glyph by glyph from a font sheet.
// A font object is a cursor over one box at a time: the Draw calls set the
// box, centre the text in it and step down 24 pixels per further line.
#pragma once

#include "w32/base.h"

#include <cstdint>

constexpr int kGlyphCount = 72;
constexpr int kCharMapSize = 96;  // one entry per character code 32 to 127
constexpr int kMissingGlyph = 69; // the hyphen, for every character a font lacks
constexpr int kGlyphGap = 2;      // pixels between two glyphs
constexpr int kFontLineStep = 24; // pixels from one line's top to the next

// One glyph of a sheet. Stored with right and bottom (inclusive) and turned,
// once per table, into width and height by BITMAPFONT::Init.
struct GLYPH {
    std::int16_t code;
    std::int16_t left;
    std::int16_t top;
    std::int16_t width;  // the right edge until converted
    std::int16_t height; // the bottom edge until converted
    std::int16_t yOffset;
};

// The glyph tables as stored: the small sheet serves "Font" and "Font18g",
// the large one "Font24" and "Font24g". Each is converted by the first font
// bound to it.
extern GLYPH SmallGlyphs[kGlyphCount];
extern GLYPH LargeGlyphs[kGlyphCount];
extern const GLYPH kSmallGlyphsStored[kGlyphCount];
extern const GLYPH kLargeGlyphsStored[kGlyphCount];
// The character map shared by all four fonts (codes 32 to 127).
extern const std::int16_t kCharMap[kCharMapSize];

// The glyph number of character c: the map for codes 32 to 127, the hyphen
// glyph for every other code (control characters, bytes above 127).
int GlyphIndexOf(const std::int16_t* map, unsigned char c);

class BITMAPFONT {
  public:
    BITMAPFONT() = default;

    // Binds the sheet, the glyph table and the map and clears the pen and the
    // box; a non-zero convert flag turns the table's right and bottom edges
    // into widths and heights (pass it only for the first font of a table).
    void Init(w32::HBITMAP bitmap, GLYPH* glyphs, const std::int16_t* map, int convert);

    // The box comes packed as two 32-bit values: x (low) and y (high), then
    // width (low) and height (high), each a signed 16-bit half.
    // Centres the text in the box and draws it; a null text draws nothing.
    void DrawCentered(w32::HDC dc, w32::DWORD xy, w32::DWORD size, const char* text);
    // The next line of the same box, centred again from the box's left.
    void DrawCenteredNextLine(w32::HDC dc, const char* text);
    // Draws the text at the box's left.
    void DrawAt(w32::HDC dc, w32::DWORD xy, w32::DWORD size, const char* text);
    // The next line at the current x (after DrawCentered, the centred x).
    void DrawNextLine(w32::HDC dc, const char* text);

    // The width of the text in pixels: every glyph plus a 2-pixel gap between
    // two. The empty text measures -2. Leaves the width in the pen.
    int Measure(const char* text);

    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetPen() const { return pen; }
    const GLYPH& GlyphOf(unsigned char c) const { return glyphs[GlyphIndexOf(map, c)]; }

  private:
    void SetBox(w32::DWORD xy, w32::DWORD size);
    void Center();
    void Draw(w32::HDC dc, const char* text);

    w32::HBITMAP bitmap = nullptr; // owned by the start-up pictures, not by the font
    const std::int16_t* map = nullptr;
    GLYPH* glyphs = nullptr;
    int pen = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t boxWidth = 0;
    std::int16_t boxHeight = 0; // kept, never read
    int savedLeft = 0;
};

// The four global bitmap fonts.
extern BITMAPFONT FontSmall; // "Font": every dialog title and message-box caption
extern BITMAPFONT Font18g;   // "Font18g": the battle title on the quest map
extern BITMAPFONT FontLarge; // "Font24": large titles and the two special captions
extern BITMAPFONT Font24g;   // "Font24g": the quest title on the quest map

// Binds the four fonts to their sheets ("Font", "Font18g", "Font24",
// "Font24g"). The shared tables are converted the first time only, so the
// call may be repeated (a second start in one process, tests).
void BindBitmapFonts(w32::HBITMAP font, w32::HBITMAP font18g, w32::HBITMAP font24,
                     w32::HBITMAP font24g);

// Packs a box for the Draw calls.
inline w32::DWORD PackShorts(int low, int high) {
    return w32::MAKELONG(w32::WORD(low), w32::WORD(high));
}
