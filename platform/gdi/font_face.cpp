/*
 * Turns a requested height and weight into a font face, and characters into coverage pictures
 * ready for drawing. FaceFor keeps one face per height and weight; making one finds the font file,
 * opens it with FreeType, fixes the pixel size and then derives the metrics from it. GlyphOf asks
 * the face to render a character on first use and afterwards returns the kept glyph. If the font
 * or FreeType cannot be loaded the process exits, so callers get no error to handle. Neither cache
 * is locked, so calls must not overlap between threads.
 */
#include "gdi/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>

namespace w32::plat {

const Glyph& FontFace::GlyphOf(unsigned char c) const {
    // An unsigned char cannot index outside the 256 slots. A filled slot is not replaced, so the
    // returned reference lasts as long as the face.
    auto& slot = glyphs_[c];
    if (!slot) slot = Render(c);
    return *slot;
}

namespace {

// Windows-1252 characters 0x80..0x9F; 0 where the code page has none.
constexpr std::uint16_t kCp1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::uint32_t CodePoint(unsigned char c) {
    // Outside 0x80..0x9F the code page agrees with Unicode: 0x80 becomes 0x20AC, while 0xE9 stays
    // 0xE9.
    return (c >= 0x80 && c < 0xA0) ? kCp1252[c - 0x80] : c;
}

bool IsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FromFontconfig(const char* style, const std::string& fileName) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // Fontconfig answers with its closest match even when the family is not installed, so a match
    // alone does not prove that the wanted font was found.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    // The string belongs to the match pattern and must be copied before that pattern is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = (char*)file;
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // Another family in its place would break the text layout: take only the real one.
    return path.size() >= fileName.size() &&
                   path.compare(path.size() - fileName.size(), fileName.size(), fileName) == 0
               ? path
               : std::string();
}

std::string FontFile(bool bold) {
    std::string name = bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
    for (const char* dir :
         {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/"})
        if (IsFile(dir + name)) return dir + name;
    std::string found = FromFontconfig(bold ? "Bold" : "Regular", name);
    if (!found.empty()) return found;
    std::fprintf(stderr,
                 "Orlemarch II cannot find the font %s.\n"
                 "Install the Debian package fonts-liberation2 (apt-get install "
                 "fonts-liberation2) and start the game again.\n",
                 name.c_str());
    std::exit(1);
}

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            std::fprintf(stderr, "Orlemarch II cannot start the font renderer (FreeType).\n");
            std::exit(1);
        }
        return l;
    }();
    return lib;
}

int Ceil26(FT_Pos v) {
    // FreeType measures in 1/64 pixel; adding 63 before the shift rounds up, so 64 gives 1 and 65
    // gives 2.
    return int((v + 63) >> 6);
}

class FreeTypeFace : public FontFace {
  public:
    FreeTypeFace(int height, bool bold) {
        std::string path = FontFile(bold);
        if (FT_New_Face(Library(), path.c_str(), 0, &face_) != 0) {
            std::fprintf(stderr,
                         "Orlemarch II cannot read the font %s; reinstall the "
                         "package fonts-liberation2.\n",
                         path.c_str());
            std::exit(1);
        }
        int ppem = PixelsPerEm(height);
        // The size must be set before SetMetrics, which reads the scaled values from face_->size.
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(ppem));
        SetMetrics(ppem, bold);
    }
    ~FreeTypeFace() override { FT_Done_Face(face_); }

  private:
    int PixelsPerEm(int height) const {
        // A negative height gives the em size directly: -14 means 14 pixels.
        if (height < 0) return std::max(1, -height);
        if (height == 0) return 12;
        // A cell height: ascent plus descent of the font's design.
        double cell = double(face_->ascender - face_->descender) / face_->units_per_EM;
        return std::max(1, int(std::lround(height / cell)));
    }

    // Average width the way the font's own tables defined it for this
    // generation of fonts: lower-case letters and space weighted by frequency.
    int AverageWidth(int ppem) const {
        // The weights run from a to z, then space, and add up to 1000, which is why the sum is
        // divided by 1000 below.
        static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                         56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
        double sum = 0;
        for (int i = 0; i < 27; ++i) {
            FT_ULong ch = i < 26 ? FT_ULong('a' + i) : FT_ULong(' ');
            FT_Fixed adv = 0;
            // Advances are taken unscaled, in font units, so hinting and rounding at this size
            // cannot distort the average. An average of 1000 units in a 2048-unit em at 14 pixels
            // gives 6.8, rounded to 7.
            FT_Get_Advance(face_, FT_Get_Char_Index(face_, ch), FT_LOAD_NO_SCALE, &adv);
            sum += double(adv) * kWeights[i];
        }
        return int(std::lround(sum / 1000.0 * ppem / face_->units_per_EM));
    }

    void SetMetrics(int ppem, bool bold) {
        const FT_Size_Metrics& m = face_->size->metrics;
        metrics_.ascent = Ceil26(m.ascender);
        // The descender lies below the baseline and is negative, so it is negated before rounding
        // up.
        metrics_.descent = Ceil26(-m.descender);
        metrics_.height = metrics_.ascent + metrics_.descent;
        // The part of the cell beyond the em: a 16-pixel cell at 14 pixels per em leaves 2.
        metrics_.internalLeading = std::max(0, metrics_.height - ppem);
        auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
        metrics_.externalLeading =
            hhea ? int(std::lround(double(hhea->Line_Gap) * ppem / face_->units_per_EM)) : 0;
        metrics_.aveCharWidth = AverageWidth(ppem);
        metrics_.maxCharWidth = Ceil26(m.max_advance);
        // A position below the baseline is negative in the font; it is turned into a row count of
        // at least 1, so the line never touches the baseline.
        metrics_.underlineOffset = std::max(
            1, int(std::lround(-double(face_->underline_position) * ppem / face_->units_per_EM)));
        metrics_.weight = bold ? 700 : 400;
    }

    std::unique_ptr<Glyph> Render(unsigned char c) const override {
        auto g = std::make_unique<Glyph>();
        std::uint32_t cp = CodePoint(c);
        // This also catches characters the code page lacks, which CodePoint maps to 0. They get an
        // empty glyph rather than null, so GlyphOf can always dereference the result.
        if (cp < 0x20 || cp == 0x7F) return g; // control characters take no room
        FT_UInt index = FT_Get_Char_Index(face_, cp);
        if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0 ||
            FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return g;
        // The slot belongs to the face and the next load overwrites it, so everything needed is
        // copied out.
        FT_GlyphSlot slot = face_->glyph;
        // Rounds to the nearest pixel: 415/64 gives 6, 416/64 gives 7.
        g->advance = int((slot->advance.x + 32) >> 6);
        g->left = slot->bitmap_left;
        g->top = slot->bitmap_top;
        g->width = int(slot->bitmap.width);
        g->height = int(slot->bitmap.rows);
        g->coverage.resize(std::size_t(g->width) * g->height);
        // FreeType's rows are pitch bytes apart, which may be more than the width; the copy is
        // packed tightly.
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x)
                g->coverage[std::size_t(y) * g->width + x] =
                    slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        return g;
    }

    FT_Face face_ = nullptr;
};

} // namespace

const FontFace& FaceFor(int height, bool bold) {
    // The map is never freed, so returned faces stay valid even while globals are being destroyed.
    static auto* faces = new std::map<std::pair<int, bool>, std::unique_ptr<FontFace>>;
    // The key is the requested height, not the resulting size: 0 and -12 both give 12 pixels but
    // make separate faces.
    auto& slot = (*faces)[{height, bold}];
    if (!slot) slot = std::make_unique<FreeTypeFace>(height, bold);
    return *slot;
}

} // namespace w32::plat
