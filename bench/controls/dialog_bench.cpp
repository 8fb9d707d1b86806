// A table dialog of 64 controls, the most a game dialog holds: opening and
// closing it (template read, windows made, WM_INITDIALOG, shown, destroyed),
// and painting it with all its controls.
#include "backend/headless/headless_backend.h"
#include "controls/dialog_manager.h"
#include "w32/controls.h"
#include "w32/gdi.h"

#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace w32;
using namespace w32::plat;

namespace {

// Builds one dialog layout in memory and times it two ways: run modally until its own procedure
// ends it, and created once, then repainted in full on each pass. Both benchmarks take the layout
// from the same builder, so their times concern the same controls. The builder adds them kind by
// kind, 20 + 20 + 8 + 4 + 4 + 4 + 4 = 64, a sum that the benchmark names rely on.
DialogLayout SixtyFour() {
    DialogLayout d;
    d.style = WS_POPUP | WS_BORDER;
    d.cx = 300;
    d.cy = 260;
    auto add = [&](const char* cls, DWORD style, const std::string& text, SHORT x, SHORT y,
                   SHORT cx, SHORT cy) {
        DialogItemLayout it;
        it.className = cls;
        it.style = style | WS_CHILD | WS_VISIBLE;
        it.text = text;
        // Ids follow insertion order because the size is read before the push: the first button
        // gets 100, the last edit field 163.
        it.id = static_cast<WORD>(100 + d.items.size());
        it.x = x, it.y = y, it.cx = cx, it.cy = cy;
        d.items.push_back(it);
    };
    // Five to a row: i = 7 falls in column 2 of row 1, so x = 5 + 2 * 58 = 121 and y = 5 + 18 =
    // 23.
    for (int i = 0; i < 20; ++i)
        add("BUTTON", WS_TABSTOP, "&Button " + std::to_string(i), SHORT(5 + (i % 5) * 58),
            SHORT(5 + (i / 5) * 18), 54, 14);
    for (int i = 0; i < 20; ++i)
        add("STATIC", SS_LEFT, "Strength " + std::to_string(i), SHORT(5 + (i % 5) * 58),
            SHORT(80 + (i / 5) * 12), 54, 8);
    for (int i = 0; i < 8; ++i)
        add("BUTTON", BS_RADIOBUTTON, "Choice", SHORT(10 + (i % 4) * 70), SHORT(135 + (i / 4) * 12),
            60, 10);
    for (int i = 0; i < 4; ++i)
        add("BUTTON", BS_GROUPBOX, "Group", SHORT(5 + i * 72), 128, 70, 34);
    for (int i = 0; i < 4; ++i)
        add("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, "", SHORT(5 + i * 72), 170, 68,
            56);
    for (int i = 0; i < 4; ++i)
        add("SCROLLBAR", SBS_HORZ, "", SHORT(5 + i * 72), 190, 68, 8);
    for (int i = 0; i < 4; ++i)
        add("EDIT", WS_TABSTOP, "Name", SHORT(5 + i * 72), 205, 68, 12);
    return d;
}

void BM_OpenClose64ControlDialog(benchmark::State& state) {
    DialogLayout d = SixtyFour();
    DialogFn endAtInit = [](HWND h, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        // The only call here that ends the dialog, so each pass depends on it to get back from
        // RunDialog.
        if (msg == WM_INITDIALOG) EndDialog(h, 1);
        return 0;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(RunDialog(nullptr, d, nullptr, endAtInit, 0));
}
BENCHMARK(BM_OpenClose64ControlDialog)->Unit(benchmark::kMicrosecond);

void BM_Paint64ControlDialog(benchmark::State& state) {
    DialogFn white = [](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg == WM_CTLCOLORDLG || msg == WM_CTLCOLORSTATIC)
            return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        return 0;
    };
    HWND dlg = CreateDialogFromLayout(nullptr, SixtyFour(), nullptr, white);
    ShowWindow(dlg, SW_SHOW);
    // The first paint happens here, before the present count is read, so the loop's figure leaves
    // it out.
    UpdateWindow(dlg);
    auto* headless = dynamic_cast<HeadlessBackend*>(&CurrentBackend());
    int before = headless ? headless->PresentCount() : 0;
    for (auto _ : state) {
        // UpdateWindow paints only what is invalid, so without this each pass would time a call
        // that draws nothing.
        InvalidateRect(dlg, nullptr, TRUE);
        UpdateWindow(dlg);
    }
    // Screens composed and presented per paint of the dialog (one per EndPaint).
    if (headless && state.iterations())
        ReportFigures(state, {{"presents", double(headless->PresentCount() - before) /
                                               double(state.iterations())}});
    DestroyWindow(dlg);
}
BENCHMARK(BM_Paint64ControlDialog)->Unit(benchmark::kMicrosecond);

} // namespace
