// The pictures of the manifest: all present, each at the size the game
// addresses it by, and every mask matching its picture.
#include <gtest/gtest.h>

#include <set>

#include "resource_files.h"

using namespace restest;

namespace {

// The exact width and height in pixels that the named picture must have.
struct Size {
    const char* name;
    int width, height;
};

// The sheets are addressed by fixed cells and points, so their sizes are exact.
const Size kSizes[] = {
    {"Font", 121, 113},      {"Font18g", 121, 113}, {"Font24", 156, 148},    {"Font24g", 156, 148},
    {"Town", 105, 392},      {"DotPattern", 8, 8},  {"BackGrd", 640, 1440},  {"Armor", 640, 768},
    {"ArmorMsk", 640, 768},  {"HelmsF", 928, 480},  {"HelmsFMsk", 928, 480}, {"HelmsM", 928, 480},
    {"HelmsMMsk", 928, 480}, {"Weapon", 532, 64},   {"WeaponMsk", 532, 64},  {"Affects", 640, 960},
    {"AffectsMk", 640, 960}, {"Enemies", 640, 416}, {"EnemiesMk", 640, 416}, {"IntroScr", 320, 200},
    {"NoticeScr", 320, 50},  {"Map", 600, 475},     {"Insert1", 62, 149},    {"Insert2", 165, 33},
    {"Insert3", 246, 107},   {"Insert4", 133, 37},  {"Square", 32, 32},      {"SquareMask", 32, 32},
    {"OCIcon", 32, 32},
};

// Picture first, mask second; the mask test unpacks the pairs in this order.
const std::pair<const char*, const char*> kMasked[] = {
    {"Armor", "ArmorMsk"},    {"HelmsF", "HelmsFMsk"},  {"HelmsM", "HelmsMMsk"},
    {"Weapon", "WeaponMsk"},  {"Affects", "AffectsMk"}, {"Enemies", "EnemiesMk"},
    {"Square", "SquareMask"},
};

// Masks are black where the picture is opaque and white where it is transparent. The values have
// the 0xRRGGBB layout that Picture::At returns.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

TEST(Manifest, EveryListedFileExistsAndPicturesDecode) {
    auto entries = ReadManifest();
    ASSERT_FALSE(entries.empty());
    std::set<std::string> seen;
    for (const auto& e : entries) {
        SCOPED_TRACE(e.type + " " + e.name);
        // The key joins type and name, so a BITMAP and an ICON may share a name, but the same type
        // may not list a name twice.
        EXPECT_TRUE(seen.insert(e.type + ":" + e.name).second) << "listed twice";
        std::string path = ResourcesDir() + "/" + e.file;
        ASSERT_TRUE(FileExists(path)) << path;
        // Entries of other types are checked for presence only.
        if (e.type == "BITMAP" || e.type == "ICON") {
            Picture p;
            std::string why;
            EXPECT_TRUE(LoadPicture(path, &p, &why)) << why;
        }
    }
}

TEST(Manifest, ListsEveryPictureTheGameLoadsAndAllNinetyThreeSounds) {
    std::set<std::string> bitmaps, waves;
    for (const auto& e : ReadManifest()) {
        if (e.type == "BITMAP" || e.type == "ICON") bitmaps.insert(e.name);
        if (e.type == "WAVE") waves.insert(e.name);
    }
    for (const auto& s : kSizes)
        EXPECT_TRUE(bitmaps.count(s.name)) << s.name;
    // These two have no row in kSizes because their size is not fixed, so they are named here and
    // measured in SheetsOfOpenSize.
    for (const char* n : {"GoalItems", "OffScreenTile"})
        EXPECT_TRUE(bitmaps.count(n)) << n;
    for (int n = 1; n <= 93; ++n)
        EXPECT_TRUE(waves.count(std::to_string(n))) << "WAVE " << n;
    // With names 1 to 93 all found above, a set of exactly 93 also proves that no other WAVE name
    // is listed.
    EXPECT_EQ(waves.size(), 93u);
}

TEST(Pictures, EverySheetHasItsExactSize) {
    for (const auto& s : kSizes) {
        // LoadNamed throws when the picture is missing or does not decode, which ends the test as
        // a failure at that sheet.
        Picture p = LoadNamed(s.name);
        EXPECT_EQ(p.width, s.width) << s.name;
        EXPECT_EQ(p.height, s.height) << s.name;
    }
}

TEST(Pictures, SheetsOfOpenSizeHoldWhatTheGameReads) {
    Picture off = LoadNamed("OffScreenTile");
    EXPECT_GE(off.width, 32);
    EXPECT_GE(off.height, 32);
    // goal item n sits at ((n % 20) * 32, (n / 20) * 32); the victory dialog reads item 25
    Picture goals = LoadNamed("GoalItems");
    // The width follows from 20 items of 32 pixels in a row. Item 25 sits at x = 5 * 32 = 160 and
    // y = 1 * 32 = 32, so its last row is 63 and the sheet must be at least 64 high.
    EXPECT_EQ(goals.width, 640);
    EXPECT_GE(goals.height, 64);
    EXPECT_EQ(goals.height % 32, 0);
}

TEST(Masks, AreStrictlyBlackAndWhiteAndThePictureIsBlackWhereTransparent) {
    for (const auto& [pic_name, mask_name] : kMasked) {
        SCOPED_TRACE(pic_name);
        Picture pic = LoadNamed(pic_name);
        Picture mask = LoadNamed(mask_name);
        // Both pictures are read at the same x and y below, so unequal sizes must stop the test
        // first.
        ASSERT_EQ(pic.width, mask.width);
        ASSERT_EQ(pic.height, mask.height);
        // The three counts cover different faults: grey finds softened mask edges, leaks finds
        // colour left under transparent parts, and opaque finds an all-white mask, which the other
        // two would accept over a black picture.
        int grey = 0, leaks = 0, opaque = 0;
        for (int y = 0; y < pic.height; ++y) {
            for (int x = 0; x < pic.width; ++x) {
                uint32_t m = mask.At(x, y);
                if (m != kBlack && m != kWhite) ++grey;
                if (m == kWhite && pic.At(x, y) != kBlack) ++leaks;
                if (m == kBlack) ++opaque;
            }
        }
        EXPECT_EQ(grey, 0) << "mask pixels neither black nor white";
        EXPECT_EQ(leaks, 0) << "picture not black where the mask is transparent";
        EXPECT_GT(opaque, 0) << "mask without any opaque pixel";
    }
}

// Cells the game draws must hold a figure: every creature frame, every
// weapon, shield and potion strip, every armour and helmet cell.
TEST(Masks, EveryCellTheGameDrawsHasOpaquePixels) {
    // A block of equal cells on a mask sheet: it starts at (x0, y0), each cell is cw by ch pixels,
    // and cell (c, r) begins at (x0 + c * cw, y0 + r * ch).
    struct Grid {
        const char* mask;
        int x0, y0, cw, ch, cols, rows;
    };
    // Each grid must fit its sheet, since the pixel reads are unchecked. The 38 weapon cells of 14
    // pixels fill the width of 532 exactly, while the 29 shields of 18 pixels in the row below use
    // 522 of it.
    const Grid grids[] = {
        {"EnemiesMk", 0, 0, 32, 32, 20, 13}, // 130 pictures x 2 frames
        {"WeaponMsk", 0, 0, 14, 32, 38, 1},  // 36 weapons and the two potions
        {"WeaponMsk", 0, 32, 18, 32, 29, 1}, // 29 shields
        {"ArmorMsk", 0, 0, 32, 24, 20, 32},  {"HelmsMMsk", 0, 0, 32, 15, 29, 32},
        {"HelmsFMsk", 0, 0, 32, 15, 29, 32},
    };
    for (const auto& g : grids) {
        Picture m = LoadNamed(g.mask);
        for (int r = 0; r < g.rows; ++r) {
            for (int c = 0; c < g.cols; ++c) {
                int count = 0;
                for (int y = 0; y < g.ch; ++y)
                    for (int x = 0; x < g.cw; ++x)
                        count += m.At(g.x0 + c * g.cw + x, g.y0 + r * g.ch + y) == kBlack;
                // More than 20 opaque pixels are asked for, so a few specks do not pass as a
                // figure. The check does not stop the loop, so one run lists all the empty cells.
                EXPECT_GT(count, 20) << g.mask << " cell column " << c << " row " << r;
            }
        }
    }
}

// Effects of class 9 are never drawn and stay empty; every other one shows.
TEST(Masks, EffectPicturesAreDrawnExactlyWhereTheSceneUsesThem) {
    const std::set<int> empty = {8, 9, 36, 37, 38, 39, 79};
    Picture m = LoadNamed("AffectsMk");
    // Effects lie ten to a row in cells of 64 by 64, and 150 of them fill the 640 by 960 sheet.
    // Effect 79 is at x = 9 * 64 = 576 and y = 7 * 64 = 448.
    for (int n = 0; n < 150; ++n) {
        int count = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                count += m.At((n % 10) * 64 + x, (n / 10) * 64 + y) == kBlack;
        // The listed numbers must have no opaque pixel at all, so drawing one of them means taking
        // it off the list.
        if (empty.count(n))
            EXPECT_EQ(count, 0) << "effect " << n;
        else
            EXPECT_GT(count, 40) << "effect " << n;
    }
}

// Every tile number a map may use is drawn: a tile of one flat colour is a
// hole in the sheet.
TEST(Tiles, NoTileIsBlank) {
    Picture t = LoadNamed("BackGrd");
    // The sheet holds 20 tiles a row in 45 rows, which gives 900 tiles and the height of 1440;
    // tile 899 starts at (608, 1408).
    for (int n = 0; n < 900; ++n) {
        std::set<uint32_t> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(t.At((n % 20) * 32 + x, (n / 20) * 32 + y));
        EXPECT_GT(colours.size(), 1u) << "tile " << n;
    }
}
