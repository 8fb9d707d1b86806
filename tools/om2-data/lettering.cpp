/*
 * Measures text in two sizes of bitmap lettering and finds characters the lettering lacks. GlyphOf
 * turns a character into an index from 0 to 71, which both width tables share. MissingGlyph
 * reports the first character without an index, while LetteringWidth gives such a character the
 * hyphen's width.
 */
#include "tools/om2-data/lettering.h"

namespace content {

namespace {

constexpr int kSmall[72] = {16, 15, 15, 15, 14, 14, 16, 16, 6,  12, 15, 14, 18, 16, 16, 14, 16, 16,
                            13, 14, 16, 16, 23, 15, 16, 13, 14, 13, 13, 13, 12, 12, 14, 14, 6,  10,
                            14, 12, 15, 14, 13, 13, 13, 14, 12, 12, 14, 14, 19, 13, 14, 11, 14, 7,
                            13, 13, 13, 13, 13, 13, 13, 13, 4,  9,  5,  4,  14, 6,  6,  7,  3,  10};
constexpr int kLarge[72] = {21, 19, 20, 20, 18, 18, 20, 20, 6,  15, 20, 18, 22, 20, 20, 18, 21, 20,
                            17, 18, 20, 21, 30, 20, 20, 17, 18, 16, 17, 17, 15, 15, 18, 17, 6,  13,
                            17, 15, 19, 17, 17, 16, 18, 17, 15, 14, 17, 18, 26, 17, 16, 15, 18, 7,
                            17, 18, 17, 18, 17, 17, 17, 17, 5,  11, 6,  7,  19, 8,  8,  8,  3,  7};
constexpr std::string_view kPunctuation = ".?,!&()-' ";
// The hyphen is at position 7 of kPunctuation, and 62 + 7 = 69; reordering that string affects
// this number and the width tables.
constexpr int kHyphenGlyph = 69;

int GlyphOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    if (c >= '0' && c <= '9') return 52 + (c - '0');
    std::size_t p = kPunctuation.find(c);
    return p == std::string_view::npos ? -1 : int(62 + p);
}

} // namespace

char MissingGlyph(std::string_view text) {
    for (char c : text)
        if (GlyphOf(c) < 0) return c;
    return 0;
}

int LetteringWidth(std::string_view text, Lettering size) {
    const int* widths = size == Lettering::Small ? kSmall : kLarge;
    int pen = 0;
    for (char c : text) {
        int g = GlyphOf(c);
        pen += widths[g < 0 ? kHyphenGlyph : g] + 2;
    }
    // The last glyph has no gap after it: "AI" in the small size is 16 + 2 + 6 + 2 - 2 = 24.
    return pen - 2;
}

} // namespace content
