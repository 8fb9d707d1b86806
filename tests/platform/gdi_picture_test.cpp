#include "gdi/picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace w32::plat;

namespace {

std::vector<unsigned char> Fixture(const char* name) {
    std::ifstream in(std::string(OM2_TEST_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GdiPicture, PngWrittenThenReadKeepsEveryPixel) {
    Surface s(3, 2);
    s.pixels = {0x000000, 0xFFFFFF, 0x123456, 0xFF0000, 0x00FF00, 0x0000FF};
    std::string path = ::testing::TempDir() + "/om2_picture_test.png";
    ASSERT_TRUE(WritePng(path, s));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    Surface back;
    std::string error;
    ASSERT_TRUE(ReadPicture(bytes.data(), bytes.size(), back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.pixels, s.pixels);
    std::remove(path.c_str());
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", s));
}

// The file's pixel values are the picture, whatever gamma the file declares
// (here 1.0, which a colour-managed reader would brighten).
TEST(GdiPicture, PngColoursIgnoreTheDeclaredGamma) {
    std::vector<unsigned char> png = Fixture("midtone_gamma.png");
    Surface out;
    std::string error;
    ASSERT_TRUE(ReadPicture(png.data(), png.size(), out, &error)) << error;
    ASSERT_EQ(out.pixels.size(), 1u);
    EXPECT_EQ(out.pixels[0], 0x8040C8u);
}

// Every way of cutting or bending a good file must be refused with a message,
// never read past the data.
TEST(GdiPicture, DamagedBitmapsAreRefused) {
    std::vector<unsigned char> good = Fixture("sprite4.bmp");
    ASSERT_GT(good.size(), 100u);
    Surface out;
    std::string error;
    ASSERT_TRUE(ReadBmp(good.data(), good.size(), out, &error)) << error;

    struct Case {
        const char* name;
        std::size_t at;
        int value; // -1: cut the file at `at`
    } cases[] = {
        {"cut in the header", 30, -1},  {"cut in the palette", 70, -1},
        {"cut in the pixels", 130, -1}, {"not BM", 0, 'X'},
        {"huge width", 21, 0x7F},       {"zero width", 18, 0},
        {"palette too large", 47, 1},   {"compressed", 30, 2},
        {"odd depth", 28, 7},           {"pixels far away", 13, 0x40},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bad = good;
        if (c.value < 0)
            bad.resize(c.at);
        else
            bad[c.at] = static_cast<unsigned char>(c.value);
        error.clear();
        EXPECT_FALSE(ReadPicture(bad.data(), bad.size(), out, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(GdiPicture, DamagedPngIsRefused) {
    std::vector<unsigned char> png = Fixture("sprite.png");
    Surface out;
    std::string error;
    ASSERT_TRUE(ReadPicture(png.data(), png.size(), out, &error)) << error;
    for (std::size_t cut : {std::size_t(12), std::size_t(40), png.size() - 14}) {
        EXPECT_FALSE(ReadPicture(png.data(), cut, out, &error)) << cut;
    }
    std::vector<unsigned char> bent = png;
    bent[45] ^= 0x55; // inside the compressed pixels
    EXPECT_FALSE(ReadPicture(bent.data(), bent.size(), out, &error));
}

std::vector<unsigned char> Packed(const Surface& s) {
    // A file of the test's own: the tests may run side by side.
    const std::string path = ::testing::TempDir() + "/om2_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".pic";
    EXPECT_TRUE(WritePackedPicture(path, s));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    return bytes;
}

TEST(GdiPicture, PackedPictureKeepsEveryPixelAndDropsAlphaWhenAsked) {
    Surface s(64, 3, 0xFF102030);
    s.pixels[5] = 0x80FFFFFF;
    const std::vector<unsigned char> bytes = Packed(s);
    Surface kept, dropped;
    std::string error;
    ASSERT_TRUE(ReadPicture(bytes.data(), bytes.size(), kept, &error, Alpha::Keep)) << error;
    EXPECT_EQ(kept.pixels, s.pixels);
    ASSERT_TRUE(ReadPicture(bytes.data(), bytes.size(), dropped, &error));
    EXPECT_EQ(dropped.width, 64);
    EXPECT_EQ(dropped.pixels[0], 0x102030u);
    EXPECT_EQ(dropped.pixels[5], 0xFFFFFFu);
}

TEST(GdiPicture, DamagedPackedPictureIsRefused) {
    Surface s(40, 30, 0xFF000000);
    for (std::size_t i = 0; i < s.pixels.size(); ++i)
        s.pixels[i] |= std::uint32_t(i * 2654435761u) >> 8;
    const std::vector<unsigned char> good = Packed(s);
    auto word = [](std::vector<unsigned char> b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = std::uint8_t(v >> (8 * i));
        return b;
    };
    const std::vector<std::vector<unsigned char>> damaged = {
        {good.begin(), good.begin() + 12}, // header cut short
        {good.begin(), good.end() - 1},    // pixels cut short
        word(good, 8, 0),
        word(good, 12, 1u << 20),    // no width; a height too large
        word(good, 8, 41),           // a size the pixels do not fill
        word(good, 16, 0xFFFFFFF0u), // a length past the data
    };
    Surface out;
    std::string error;
    for (const auto& bytes : damaged)
        EXPECT_FALSE(ReadPicture(bytes.data(), bytes.size(), out, &error));
    // A bent byte inside the pixels is refused or reads as other pixels, never
    // past the data (the picture fuzz target reads such bytes at length).
    std::vector<unsigned char> bent = good;
    bent[good.size() / 2] ^= 0x5A;
    EXPECT_FALSE(ReadPicture(bent.data(), bent.size(), out, &error) && out.pixels == s.pixels);
}

} // namespace
