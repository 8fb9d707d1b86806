// The battle view beside memcpy of the bytes it must move at the least: a
// redraw copies 656x568 out of the composed map and the back buffer to the
// window (two view-sized copies), and composing the map once per battle
// writes 1280x960. The redraw here carries six heroes, twenty enemies and
// twenty bracketed cells over a map of real tiles.
#include "battle/battle.h"
#include "battle/node_list.h"
#include "data/game_flags.h"

#include "w32/gdi.h"
#include "w32/res.h"
#include "w32/user.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace w32;

namespace {

struct SCENE {
    std::vector<std::uint16_t> tiles = std::vector<std::uint16_t>(kMapCells);
    ENEMY enemies[kEnemyCapacity];
    TBOX boxes[kBoxCapacity];
    std::unique_ptr<BATTLE> battle = std::make_unique<BATTLE>();
    HBITMAP sheet = LoadBitmapA(nullptr, "BackGrd");
    HDC window = CreateCompatibleDC(nullptr);
    HBITMAP windowBitmap = CreateCompatibleBitmap(window, 800, 600);

    SCENE() {
        SelectObject(window, windowBitmap);
        for (int i = 0; i < kMapCells; ++i)
            tiles[i] = std::uint16_t(i * 7 % kSheetTileCount);
        battle->SetQuestEnemies(enemies);
        battle->SetQuestBoxes(boxes);
        QUEST& q = *battle->GetQuest();
        q.SetEnemyCount(20);
        for (int i = 0; i < 20; ++i) {
            enemies[i].SetAlive(1);
            enemies[i].creature.SetLocation(PackLocation(std::int16_t(64 + 32 * i), 256));
        }
        battle->SetupLevel(tiles.data(), window, sheet, 0);
        battle->GetParty()->SetCount(6);
        for (std::int16_t i = 0; i < 6; ++i) {
            battle->GetHero(i)->SetAlive(1);
            battle->GetHero(i)->creature.SetLocation(PackLocation(std::int16_t(64 + 32 * i), 320));
        }
        battle->SetupHeroSprites(window);
        NODELIST* cells = battle->NewHighlightList();
        for (int i = 0; i < 20; ++i)
            cells->AppendPoint(std::int16_t(64 + 32 * i), 384);
        cells->SetCount(20);
        GameFlags.Set(flags::Phase, flags::PhaseBattle);
    }
    ~SCENE() {
        battle.reset();
        DeleteDC(window);
        DeleteObject(windowBitmap);
    }
};

void BM_BattleViewRedraw(benchmark::State& state) {
    SCENE scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.battle->Draw(scene.window));
}
BENCHMARK(BM_BattleViewRedraw);

void BM_MemcpyTwoViews(benchmark::State& state) {
    const std::size_t bytes = std::size_t(kViewWidth) * kViewHeight * 4;
    std::vector<char> a(bytes, 1), b(bytes), c(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        std::memcpy(c.data(), b.data(), bytes);
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(BM_MemcpyTwoViews);

void BM_ComposeMap(benchmark::State& state) {
    SCENE scene;
    for (auto _ : state)
        scene.battle->GetMapBitmap()->Render(scene.window);
}
BENCHMARK(BM_ComposeMap);

void BM_MemcpyMap(benchmark::State& state) {
    const std::size_t bytes = std::size_t(kMapPixelWidth) * kMapPixelHeight * 4;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_MemcpyMap);

} // namespace
