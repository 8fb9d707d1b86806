// The battle view beside memcpy of the bytes it must move at the least: a
// redraw copies 656x568 out of the composed map and the back buffer to the
// window (two view-sized copies), and composing the map once per battle
// writes 1280x960. The battle is a real one (quest 1, battle 2, read from the
// run directory) with the first preset party; before timing, each benchmark
// checks that the tiles and every figure in view were really drawn.
#include "battle/screen/battle.h"
#include "data/game_flags.h"

#include "support/quest_battle.h"

#include "w32/gdi.h"
#include "w32/user.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace w32;

namespace {

constexpr COLORREF kBlank = RGB(1, 2, 3);

// A memory context with a bitmap of its own, filled with the blank colour.
struct CANVAS {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    CANVAS(int w, int h) : bitmap(CreateCompatibleBitmap(dc, w, h)), old(SelectObject(dc, bitmap)) {
        HBRUSH brush = CreateSolidBrush(kBlank);
        RECT r{0, 0, w, h};
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    ~CANVAS() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

struct SCENE {
    std::unique_ptr<BATTLE> battle = std::make_unique<BATTLE>();
    CANVAS window{800, 600};
    bool started = false;

    SCENE() {
        started = questbattle::StartQuestBattle(*battle, 0, 1, window.dc);
        if (started) questbattle::ShowFirstTurn(*battle);
    }
    ~SCENE() { GameFlags.Clear(); }
};

// Pixels of the 32x32 cell at map pixel (x, y) that differ between the drawn
// view (window, at the view's place) and the bare map (map, at 0, 0); -1 when
// the cell is not wholly in view.
int ChangedInCell(const SCENE& s, HDC map, int x, int y) {
    const int vx = x - s.battle->GetScrollX(), vy = y - s.battle->GetScrollY();
    if (vx < 0 || vy < 0 || vx + 32 > kViewWidth || vy + 32 > kViewHeight) return -1;
    int changed = 0;
    for (int dy = 0; dy < 32; ++dy)
        for (int dx = 0; dx < 32; ++dx)
            changed += GetPixel(s.window.dc, kViewX + vx + dx, kViewY + vy + dy) !=
                       GetPixel(map, vx + dx, vy + dy);
    return changed;
}

// Why the scene's last redraw is not the battle the player sees, or empty:
// the view must be covered (tiles drawn), and every hero and enemy wholly in
// view must have changed a good part of its cell over the bare map.
std::string CheckDrawn(SCENE& s) {
    if (!s.started) return "the quest battle did not load from " OM2_RUN_DIR;
    int covered = 0;
    for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x)
            covered += GetPixel(s.window.dc, kViewX + x, kViewY + y) != kBlank;
    if (covered < kViewWidth * kViewHeight * 99 / 100)
        return "the view is blank at " + std::to_string(kViewWidth * kViewHeight - covered) +
               " pixels";
    CANVAS map(kViewWidth, kViewHeight);
    s.battle->GetMapBitmap()->DrawView(map.dc, s.battle->GetScrollX(), s.battle->GetScrollY());
    int figures = 0;
    auto figure = [&](std::uint32_t at, const std::string& who) -> std::string {
        const int changed = ChangedInCell(s, map.dc, PosX(at), PosY(at));
        if (changed < 0) return "";
        ++figures;
        return changed < 32 * 32 / 8 ? who + " was not drawn" : "";
    };
    for (std::int16_t i = 0; i < s.battle->GetParty()->MemberCount(); ++i)
        if (auto e =
                figure(s.battle->GetHero(i)->creature.GetLocation(), "hero " + std::to_string(i));
            !e.empty())
            return e;
    const QUEST& q = *s.battle->GetQuest();
    for (std::uint16_t i = 0; i < q.GetEnemyCount(); ++i)
        if (q.GetEnemy(i)->IsAlive())
            if (auto e =
                    figure(q.GetEnemy(i)->creature.GetLocation(), "enemy " + std::to_string(i));
                !e.empty())
                return e;
    return figures >= 2 ? "" : "fewer than two figures in view";
}

void BM_Ours_BattleViewRedraw(benchmark::State& state) {
    SCENE scene;
    if (scene.started) scene.battle->Draw(scene.window.dc);
    if (std::string why = CheckDrawn(scene); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.battle->Draw(scene.window.dc));
}
BENCHMARK(BM_Ours_BattleViewRedraw);

void BM_Reference_MemcpyTwoViews(benchmark::State& state) {
    const std::size_t bytes = std::size_t(kViewWidth) * kViewHeight * 4;
    std::vector<char> a(bytes, 1), b(bytes), c(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        std::memcpy(c.data(), b.data(), bytes);
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(BM_Reference_MemcpyTwoViews);

void BM_Ours_ComposeMap(benchmark::State& state) {
    SCENE scene;
    if (scene.started) {
        scene.battle->GetMapBitmap()->Render(scene.window.dc);
        scene.battle->Draw(scene.window.dc);
    }
    if (std::string why = CheckDrawn(scene); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state)
        scene.battle->GetMapBitmap()->Render(scene.window.dc);
}
BENCHMARK(BM_Ours_ComposeMap);

void BM_Reference_MemcpyMap(benchmark::State& state) {
    const std::size_t bytes = std::size_t(kMapPixelWidth) * kMapPixelHeight * 4;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_Reference_MemcpyMap);

} // namespace
