// Text beside the blits it sits among: a line of a pane and a wrapped
// message, with the glyphs already cached.
#include "w32/gdi.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace w32;

namespace {

// Times three text calls on a memory bitmap: a single line drawn, a message drawn with word wrap,
// and the same message only measured. Each benchmark makes its own canvas before the loop, so
// creating the font and bitmap is not timed.
constexpr const char* kLine = "The party rests at the inn; the genie offers";
constexpr const char* kMessage =
    "Your party has won the battle. The genie takes you back to town, where the shops "
    "have new scrolls, potions and armour for sale.";

// Members are initialised in the order declared, so the two SelectObject results must stay below
// the DC, bitmap and font they use.
struct TextCanvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 600, 200);
    HFONT font = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldBmp = SelectObject(dc, bmp), oldFont = SelectObject(dc, font);
    ~TextCanvas() {
        SelectObject(dc, oldBmp);
        SelectObject(dc, oldFont);
        DeleteDC(dc);
        DeleteObject(bmp);
        DeleteObject(font);
    }
};

void BM_TextOut_44chars(benchmark::State& s) {
    TextCanvas c;
    for (auto _ : s)
        TextOutA(c.dc, 4, 4, kLine, int(std::strlen(kLine)));
}

void BM_DrawText_Wrapped_264px(benchmark::State& s) {
    TextCanvas c;
    for (auto _ : s) {
        RECT r{4, 4, 268, 200};
        DrawTextA(c.dc, kMessage, -1, &r, DT_WORDBREAK);
    }
}

void BM_DrawText_CalcRect_264px(benchmark::State& s) {
    TextCanvas c;
    for (auto _ : s) {
        // DT_CALCRECT draws nothing and writes the measured size back into r, so each pass needs a
        // fresh 264-pixel width to wrap to.
        RECT r{0, 0, 264, 16};
        benchmark::DoNotOptimize(DrawTextA(c.dc, kMessage, -1, &r, DT_CALCRECT | DT_WORDBREAK));
    }
}

BENCHMARK(BM_TextOut_44chars);
BENCHMARK(BM_DrawText_Wrapped_264px);
BENCHMARK(BM_DrawText_CalcRect_264px);

} // namespace
