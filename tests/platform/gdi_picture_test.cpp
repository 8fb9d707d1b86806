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

} // namespace
