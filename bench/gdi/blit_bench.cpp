// Raster operations beside memcpy of the same bytes: whole screens, sprites
// and the 8x8 tiles of the background (7,500 to a screen).
#include "w32/gdi.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace w32;

namespace {

// Times BitBlt between memory bitmaps, and memcpy between plain vectors of 32-bit pixels, at three
// sizes. The bitmaps start white and live for one benchmark run, so allocation and filling stay
// outside the timed loops. The 32x32 cases share two helpers that write at an offset into the
// screen, while the full-screen and tiled cases have loops of their own. Apart from the glyph
// case, each reports the bytes it covers, which makes the throughputs comparable.
struct Bitmap {
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
    Bitmap(int w, int h) {
        dc = CreateCompatibleDC(nullptr);
        bmp = CreateCompatibleBitmap(dc, w, h);
        old = SelectObject(dc, bmp);
        PatBlt(dc, 0, 0, w, h, WHITENESS);
    }
    ~Bitmap() {
        // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bmp);
    }
};

constexpr int kScreenW = 800, kScreenH = 600;

// Writes at (16, 8), so w and h must stay within 784 x 592; beyond that the blit is clipped while
// the byte count still claims the full size.
void Blit(benchmark::State& state, int w, int h, DWORD rop) {
    Bitmap screen(kScreenW, kScreenH), src(w, h);
    for (auto _ : state) {
        BitBlt(screen.dc, 16, 8, w, h, src.dc, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * w * h * 4);
}

// memcpy of the same rows a blit of w x h into the screen moves.
void Memcpy(benchmark::State& state, int w, int h) {
    std::vector<std::uint32_t> screen(kScreenW * kScreenH, ~0u), src(std::size_t(w) * h, 0);
    for (auto _ : state) {
        // Row by row, since screen rows lie 800 pixels apart and source rows w: row 0 goes to
        // index 8 * 800 + 16 = 6416. Nothing clips here, so a larger w or h would write past its
        // row or the vector.
        for (int y = 0; y < h; ++y)
            std::memcpy(&screen[std::size_t(y + 8) * kScreenW + 16], &src[std::size_t(y) * w],
                        std::size_t(w) * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * w * h * 4);
}

// Does not go through Blit, whose offset would clip a full screen to 784x592.
void BM_SrcCopy_800x600(benchmark::State& s) {
    Bitmap screen(kScreenW, kScreenH), src(kScreenW, kScreenH);
    for (auto _ : s) {
        BitBlt(screen.dc, 0, 0, kScreenW, kScreenH, src.dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    // The 64-bit iteration count leads the product and keeps it in 64 bits; at 1,920,000 bytes a
    // pass, an int would overflow from pass 1,119.
    s.SetBytesProcessed(s.iterations() * kScreenW * kScreenH * 4);
}
// SRCAND needs the destination's pixels as well as the source's. White AND white stays white, so
// each pass meets the same picture.
void BM_SrcAnd_800x600(benchmark::State& s) {
    Bitmap screen(kScreenW, kScreenH), src(kScreenW, kScreenH);
    for (auto _ : s) {
        BitBlt(screen.dc, 0, 0, kScreenW, kScreenH, src.dc, 0, 0, SRCAND);
        benchmark::ClobberMemory();
    }
    s.SetBytesProcessed(s.iterations() * kScreenW * kScreenH * 4);
}
// Both bitmaps start white, so the XOR turns the screen black on the first pass, white on the
// second, and so on in turn.
void BM_SrcInvert_800x600(benchmark::State& s) {
    Bitmap screen(kScreenW, kScreenH), src(kScreenW, kScreenH);
    for (auto _ : s) {
        BitBlt(screen.dc, 0, 0, kScreenW, kScreenH, src.dc, 0, 0, SRCINVERT);
        benchmark::ClobberMemory();
    }
    s.SetBytesProcessed(s.iterations() * kScreenW * kScreenH * 4);
}
void BM_Memcpy_800x600(benchmark::State& s) {
    std::vector<std::uint32_t> screen(kScreenW * kScreenH, ~0u), src(kScreenW * kScreenH, 0);
    for (auto _ : s) {
        std::memcpy(screen.data(), src.data(), screen.size() * 4);
        benchmark::ClobberMemory();
    }
    s.SetBytesProcessed(s.iterations() * kScreenW * kScreenH * 4);
}

void BM_SrcCopy_32x32(benchmark::State& s) {
    Blit(s, 32, 32, SRCCOPY);
}
void BM_SrcAnd_32x32(benchmark::State& s) {
    Blit(s, 32, 32, SRCAND);
}
void BM_SrcInvert_32x32(benchmark::State& s) {
    Blit(s, 32, 32, SRCINVERT);
}
void BM_Memcpy_32x32(benchmark::State& s) {
    Memcpy(s, 32, 32);
}

// The tiled background: 100 x 75 tiles of 8x8 from one tile bitmap.
void BM_SrcCopy_8x8_x7500(benchmark::State& s) {
    Bitmap screen(kScreenW, kScreenH), tile(8, 8);
    for (auto _ : s) {
        for (int y = 0; y < kScreenH; y += 8)
            for (int x = 0; x < kScreenW; x += 8)
                BitBlt(screen.dc, x, y, 8, 8, tile.dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    s.SetBytesProcessed(s.iterations() * kScreenW * kScreenH * 4);
}
// Each tile takes eight copies of 32 bytes (8 pixels of 4 bytes), 60,000 copies a pass for the
// same 1,920,000 bytes as one whole screen.
void BM_Memcpy_8x8_x7500(benchmark::State& s) {
    std::vector<std::uint32_t> screen(kScreenW * kScreenH, ~0u), tile(64, 0);
    for (auto _ : s) {
        // The steps of 8 fit only because 600 and 800 are multiples of 8; otherwise the last tiles
        // would run past a row or the vector.
        for (int y = 0; y < kScreenH; y += 8)
            for (int x = 0; x < kScreenW; x += 8)
                for (int r = 0; r < 8; ++r)
                    std::memcpy(&screen[std::size_t(y + r) * kScreenW + x], &tile[r * 8], 32);
        benchmark::ClobberMemory();
    }
    s.SetBytesProcessed(s.iterations() * kScreenW * kScreenH * 4);
}

// A memory DC made and deleted around one small blit, as the bitmap fonts do
// for every glyph.
void BM_DcPerGlyph_8x8(benchmark::State& s) {
    Bitmap screen(kScreenW, kScreenH), sheet(128, 128);
    HBITMAP sheetBmp = CreateCompatibleBitmap(nullptr, 128, 128);
    for (auto _ : s) {
        HDC dc = CreateCompatibleDC(screen.dc);
        HGDIOBJ old = SelectObject(dc, sheetBmp);
        BitBlt(screen.dc, 40, 40, 8, 8, dc, 16, 16, SRCCOPY);
        // A bitmap can be selected into only one DC at a time, so it must come out before the next
        // pass selects it into a new one.
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    DeleteObject(sheetBmp);
}

BENCHMARK(BM_SrcCopy_800x600);
BENCHMARK(BM_SrcAnd_800x600);
BENCHMARK(BM_SrcInvert_800x600);
BENCHMARK(BM_Memcpy_800x600);
BENCHMARK(BM_SrcCopy_32x32);
BENCHMARK(BM_SrcAnd_32x32);
BENCHMARK(BM_SrcInvert_32x32);
BENCHMARK(BM_Memcpy_32x32);
BENCHMARK(BM_SrcCopy_8x8_x7500);
BENCHMARK(BM_Memcpy_8x8_x7500);
BENCHMARK(BM_DcPerGlyph_8x8);

} // namespace
