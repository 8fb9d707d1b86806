// Faces of the two fonts the game names, "Arial" and "Arial Bold", rendered
// by FreeType from Liberation Sans Regular and Bold (metric-compatible), at
// one pixel size each, with the glyphs of the 256 characters cached as they
// are first drawn. Characters are Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace w32::plat {

struct Glyph {
    int advance = 0; // pixels to the next character
    int left = 0;    // from the pen position to the picture's left column
    int top = 0;     // from the baseline up to the picture's first row
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage; // width * height, 255 = fully inked
};

struct FontMetrics {
    int ascent = 0, descent = 0, height = 0;
    int internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
    int underlineOffset = 1; // rows below the baseline
    int weight = 400;
};

class FontFace {
  public:
    virtual ~FontFace() = default;
    const FontMetrics& Metrics() const { return metrics_; }
    const Glyph& GlyphOf(unsigned char c) const;
    int Advance(unsigned char c) const { return GlyphOf(c).advance; }

  protected:
    virtual std::unique_ptr<Glyph> Render(unsigned char c) const = 0;
    FontMetrics metrics_;

  private:
    mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

// The face for a CreateFontA height (negative: em pixels; positive: cell
// height; 0: the default size) in the regular or bold weight. Made once per
// size and kept. When the font files cannot be found the program stops with
// a message that names the package to install.
const FontFace& FaceFor(int height, bool bold);

} // namespace w32::plat
