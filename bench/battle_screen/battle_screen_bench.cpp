// The battle screen's frame: one whole timer tick plus the repaint of the
// window, on the heroes' side (an edge-scroll step) and during the enemies'
// side (one EnemyTurn step), each beside memcpy of the 800x600 screen; and
// a whole enemies' side of the densest quest battle. The battle is the real
// one: the quest files of the run directory, started by StartQuestBattle on
// a window of PlayWndProc, on the headless backend with virtual time (so
// the scenes' busy waits cost no wall time), six heroes and twenty enemies.
#include "battle/screen/battle.h"
#include "battle/screen/battle_songs.h"
#include "battle/screen/battle_start.h"
#include "battle/screen/battle_words.h"
#include "battle/enemies/enemy_turn.h"
#include "battle/screen/play_wnd_proc.h"
#include "battle/screen/screen_input.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/startup_load.h"
#include "music/song_list.h"
#include "battle/screen/battle_quest.h"
#include "shell/process.h"
#include "shell/startup_bitmaps.h"
#include "ui/bitmap_font.h"
#include "ui/ui_fonts.h"

#include "support/quest_battle.h"

#include "backend/headless/headless_backend.h"
#include "kernel/clock.h"
#include "w32.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <memory>
#include <vector>

using namespace w32;

namespace {

// The scenes the enemies played (each is one song 2).
class SCENECOUNTER : public SONGPLAYER {
  public:
    void Open(int) override {}
    void Play(const char* path) override { scenes += std::strstr(path, "batt2") != nullptr; }
    void Unload() override {}
    void Close() override {}
    int scenes = 0;
};

struct GAME {
    HWND window = nullptr;
    int quest = 0, counter = 1;
    SCENECOUNTER songPlayer;
    SONGLIST songs{songPlayer};
    // The battle as it starts, to play the enemies' side again.
    std::vector<ENEMY> enemies;
    PARTY party;
    QUESTIMAGE image;

    GAME() {
        plat::Clock::Get().UseVirtualTime(1000);
        auto backend = std::make_unique<plat::HeadlessBackend>();
        // Every message box (the hand-overs) is answered at once.
        backend->SetIdleHandler([this] {
            HWND top = GetActiveWindow();
            if (top && top != window) PostMessageA(top, WM_COMMAND, IDOK, 0);
            return true;
        });
        plat::InstallBackend(std::move(backend));
        songs.Init(kSongNames, 0);
        songs.SetActive(1);
        SetBattleSongList(&songs);
        questbattle::LoadGameData();
        AimBattleQuestAtBuffers();
        questbattle::BindGameSheets();
        UiFonts.Create();
        BindBitmapFonts(LoadBitmapA(nullptr, "Font"), LoadBitmapA(nullptr, "Font18g"),
                        LoadBitmapA(nullptr, "Font24"), LoadBitmapA(nullptr, "Font24g"));
        WNDCLASSA wc{};
        wc.lpfnWndProc = PlayWndProc;
        wc.lpszClassName = "BattleScreenBench";
        RegisterClassA(&wc);
        window = CreateWindowExA(0, "BattleScreenBench", "Orlemarch II", WS_POPUP, 0, 0, 800, 600,
                                 nullptr, nullptr, nullptr, nullptr);
        hWndMain = window;
        ShowWindow(window, SW_SHOWNORMAL);
        InstallBattleScreen();
        FindDensestBattle();
        Start();
    }

    void FindDensestBattle() {
        int most = -1;
        for (int q = 0; q < kQuestCount; ++q)
            for (int b = 1; b <= kQuestFinished; ++b) {
                QuestProgress.SetBattle(std::uint16_t(b));
                if (!LoadQuestBattle(QuestFilePath(q), QuestProgress, CurrentQuest)) continue;
                if (CurrentQuest.GetEnemyCount() > most) {
                    most = CurrentQuest.GetEnemyCount();
                    quest = q;
                    counter = b;
                }
            }
    }

    // The densest battle started as 142 starts it, with six heroes and its
    // enemies topped up to twenty (copies of its first, beside it).
    void Start() {
        GameFlags.Clear();
        GameFlags.Set(flags::QuestNumber, quest);
        QuestProgress.SetBattle(std::uint16_t(counter));
        ClearQuestBuffers();
        LoadQuestData(window, quest);
        PlayerParty = PresetParties[0];
        PlayerParty.member[0] = QuestHeroes[quest];
        PlayerParty.SetCount(6);
        TopUpEnemies(CurrentQuest, 20);
        nPlayScreen = kPlayScreen;
        StartQuestBattle(window);
        nYourTurn = 0;
        QUEST& battle = *Battle.GetQuest();
        enemies.assign(battle.GetEnemies(), battle.GetEnemies() + battle.GetEnemyCount());
        party = *Battle.GetParty();
        image = battle.Image();
    }

    // Copies of the first enemy on open cells no one holds, from the middle
    // of the map outwards, until there are `count`.
    static void TopUpEnemies(QUEST& q, std::uint16_t count) {
        std::vector<bool> taken(kMapCells);
        for (std::uint16_t i = 0; i < q.GetEnemyCount(); ++i) {
            const std::uint32_t at = q.GetEnemy(i)->creature.GetLocation();
            taken[(LocationY(at) / 32) * 40 + LocationX(at) / 32] = true;
        }
        for (int ring = 0; ring < 40 && q.GetEnemyCount() < count; ++ring)
            for (int r = 15 - ring; r <= 15 + ring; ++r)
                for (int c = 20 - ring; c <= 20 + ring; ++c) {
                    if (r < 0 || r >= 30 || c < 0 || c >= 40 || taken[r * 40 + c]) continue;
                    if (q.GetEnemyCount() >= count) return;
                    if (GameBuffers.pTileTable[q.GetCells()[r][c]].GetMoveClass() != 1) continue;
                    taken[r * 40 + c] = true;
                    const std::uint16_t i = q.GetEnemyCount();
                    *q.GetEnemy(i) = *q.GetEnemy(0);
                    q.GetEnemy(i)->creature.SetLocation(
                        PackLocation(std::int16_t(32 * c), std::int16_t(32 * r)));
                    q.SetEnemyCount(std::uint16_t(i + 1));
                }
    }

    // The heroes on the six open cells farthest from every enemy, so that
    // the enemies' side is planning and walking only (no blow, no scene).
    void HeroesOutOfReach() {
        QUEST& q = *Battle.GetQuest();
        std::vector<std::pair<int, int>> cells; // (distance, cell)
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 40; ++c) {
                const std::uint32_t at = PackLocation(std::int16_t(32 * c), std::int16_t(32 * r));
                if (Battle.MoveClassAtPixel(at) != 1) continue;
                int nearest = 1000;
                for (std::uint16_t i = 0; i < q.GetEnemyCount(); ++i) {
                    const std::uint32_t e = q.GetEnemy(i)->creature.GetLocation();
                    nearest = std::min(nearest, std::max(std::abs(LocationX(e) / 32 - c),
                                                         std::abs(LocationY(e) / 32 - r)));
                }
                cells.push_back({nearest, r * 40 + c});
            }
        std::sort(cells.begin(), cells.end(), std::greater<>());
        for (std::int16_t i = 0; i < 6 && i < std::int16_t(cells.size()); ++i)
            party.member[i].creature.SetLocation(
                PackLocation(std::int16_t(32 * (cells[i].second % 40)),
                             std::int16_t(32 * (cells[i].second / 40))));
        nearestHero = cells.empty() ? 0 : cells[5].first;
    }
    int nearestHero = 0;

    // The enemies' side from its beginning, as End Turn hands it over.
    void HandOver() {
        QUEST& battle = *Battle.GetQuest();
        std::copy(enemies.begin(), enemies.end(), battle.GetEnemies());
        battle.Image() = image;
        Battle.SetParty(party);
        Battle.GetTurnState()->Attach(Battle.GetParty(), &battle);
        *Battle.GetTurnState()->GetSidePtr() = kEnemiesSide;
        Battle.GetTurnState()->CountRemaining();
        ResetBattleWords();
        GameFlags.Set(flags::CommandMode, kEnemyPlan);
        GameFlags.Set(flags::BattleResult, flags::ResultNone);
        BeginEnemyTurn(Battle);
    }

    void Repaint() {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
};

GAME& Game() {
    static GAME game;
    return game;
}

void BM_TickScrollAndRepaint(benchmark::State& state) {
    GAME& game = Game();
    *Battle.GetTurnState()->GetSidePtr() = kHeroesSide;
    ResetBattleWords();
    for (auto _ : state) {
        Battle.SetScroll(200, 200);
        Battle.SetScrollCode(scrollcode::Right);
        OnBattleTimer(game.window);
        game.Repaint();
    }
    Battle.SetScrollCode(scrollcode::None);
}
BENCHMARK(BM_TickScrollAndRepaint)->Unit(benchmark::kMicrosecond);

// Far from the heroes: each step plans, finds a path or walks a cell.
void BM_TickEnemyStepAndRepaint(benchmark::State& state) {
    GAME& game = Game();
    const PARTY kept = game.party;
    game.HeroesOutOfReach();
    game.HandOver();
    for (auto _ : state) {
        if (Battle.GetTurnState()->GetSide() != kEnemiesSide ||
            GameFlags.Get(flags::BattleResult) != flags::ResultNone) {
            state.PauseTiming();
            game.HandOver();
            state.ResumeTiming();
        }
        nHoldFlag = 0;
        nPauseCounter = 0;
        nTickCounter = 3;
        OnBattleTimer(game.window);
        game.Repaint();
    }
    game.party = kept;
}
BENCHMARK(BM_TickEnemyStepAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_MemcpyScreen(benchmark::State& state) {
    const std::size_t bytes = std::size_t(800) * 600 * 4;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_MemcpyScreen)->Unit(benchmark::kMicrosecond);

// Every step of one enemies' side, the ticks the timer would skip left out:
// with the heroes where they start (the enemies that reach them strike, and
// each blow plays its scene), or out of every enemy's reach.
void BM_WholeEnemyTurn(benchmark::State& state) {
    GAME& game = Game();
    const PARTY kept = game.party;
    if (state.range(0) == 0) game.HeroesOutOfReach();
    int steps = 0;
    game.songPlayer.scenes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.HandOver();
        state.ResumeTiming();
        while (Battle.GetTurnState()->GetSide() == kEnemiesSide &&
               GameFlags.Get(flags::BattleResult) == flags::ResultNone && steps < 1000000) {
            nHoldFlag = 0;
            nPauseCounter = 0;
            nTickCounter = 3;
            OnBattleTimer(game.window);
            ++steps;
        }
    }
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
    state.counters["scenes"] =
        benchmark::Counter(game.songPlayer.scenes, benchmark::Counter::kAvgIterations);
    state.counters["enemies"] = Battle.GetQuest()->GetEnemyCount();
    state.counters["quest"] = game.quest + 1;
    state.counters["battle"] = game.counter;
    game.party = kept;
}
BENCHMARK(BM_WholeEnemyTurn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
