// The game's icon in the sizes desktops look for.
#include "tools/om2-icons/icon_scale.h"

#include <gtest/gtest.h>

#include <vector>

using w32::plat::Surface;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                        kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

Surface Square(int n, std::vector<std::uint32_t> pixels) {
    Surface s(n, n);
    s.pixels.assign(pixels.begin(), pixels.end());
    return s;
}

const Surface kQuarters = Square(2, {kRed, kGreen, kBlue, kWhite});

} // namespace

TEST(IconScale, WholeFactorsRepeatEveryPixelExactly) {
    for (int factor : {1, 3, 8}) {
        const Surface big = ScaleIcon(kQuarters, 2 * factor);
        ASSERT_EQ(big.width, 2 * factor);
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                EXPECT_EQ(big.Row(y)[x], kQuarters.Row(y / factor)[x / factor])
                    << "factor " << factor << " at " << x << "," << y;
    }
}

TEST(IconScale, NewPixelsAverageWhatTheyCover) {
    // Halving: one pixel of four. Half as large again (32 to 48): the middle
    // pixel covers a quarter of each, the corners one old pixel only.
    EXPECT_EQ(ScaleIcon(Square(2, {kBlack, kWhite, kWhite, kBlack}), 1).Row(0)[0], 0xFF808080);
    const Surface third = ScaleIcon(kQuarters, 3);
    EXPECT_EQ(third.Row(1)[1], 0xFF808080u);
    EXPECT_EQ(third.Row(0)[0], kRed);
    EXPECT_EQ(third.Row(2)[2], kWhite);
    EXPECT_EQ(third.Row(0)[1], 0xFF808000u) << "half red, half green";
}

TEST(IconScale, TransparentPixelsLendNoColour) {
    const Surface one = ScaleIcon(Square(2, {kRed, 0x0000FF00, 0x0000FF00, 0x0000FF00}), 1);
    EXPECT_EQ(one.Row(0)[0], 0x40FF0000u) << "a quarter covered, and red";
    EXPECT_EQ(ScaleIcon(Square(2, {0, 0, 0, 0}), 1).Row(0)[0], 0u);
}
