// The dotted background as every screen outside a battle paints it (7,500
// blits of the 8x8 pattern into a memory picture, then one 800x600 blit),
// beside one memcpy of the 800x600x4 bytes that reach the window.
#include "game/tiled_background.h"
#include "shell/startup_bitmaps.h"

#include "w32/gdi.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace w32;

namespace {

constexpr std::size_t kScreenBytes = std::size_t(kBackgroundWidth) * kBackgroundHeight * 4;

void BM_DrawTiledBackground(benchmark::State& state) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP window = CreateCompatibleBitmap(dc, kBackgroundWidth, kBackgroundHeight);
    HGDIOBJ old = SelectObject(dc, window);
    HDC patternDc = CreateCompatibleDC(nullptr);
    HBITMAP pattern = CreateCompatibleBitmap(patternDc, kPatternSize, kPatternSize);
    HGDIOBJ oldPattern = SelectObject(patternDc, pattern);
    for (int i = 0; i < kPatternSize; ++i)
        SetPixel(patternDc, i, i, RGB(90, 100, 140));
    SelectObject(patternDc, oldPattern);
    DeleteDC(patternDc);
    StartupBitmaps.hDotPattern = pattern;

    for (auto _ : state) {
        DrawTiledBackground(dc);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kScreenBytes));

    StartupBitmaps.hDotPattern = nullptr;
    DeleteObject(pattern);
    SelectObject(dc, old);
    DeleteObject(window);
    DeleteDC(dc);
}
BENCHMARK(BM_DrawTiledBackground);

void BM_MemcpyScreen(benchmark::State& state) {
    std::vector<unsigned char> from(kScreenBytes, 1), to(kScreenBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kScreenBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kScreenBytes));
}
BENCHMARK(BM_MemcpyScreen);

} // namespace
