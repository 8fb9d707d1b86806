// The real game on the headless backend, played in several scripts: the
// battles are started the way the front end starts them (the play-screen
// flag at 2, the quest battle read by LoadQuestData, 142, 174 or 247 posted),
// and the genie's services after a battle are a stand-in that records its
// runs and gives a chosen answer. Each phase sets the game up when the script
// before it is done, then runs a script made at that moment, so that it can
// click where the units stand now. Screenshots go to BUILD/tests/e2e/shots.
#pragma once

#include "private_runtime_dir.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_screen_hooks.h"
#include "battle/screen/battle_songs.h"
#include "battle/grid/start_cells.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "frontend/front_end_wnd_proc.h"
#include "frontend/frontend_dialogs.h"
#include "frontend/screen_chain.h"
#include "music/song_list.h"
#include "shell/command_ids.h"
#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/process.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "gdi/picture.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "user/screen.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace battleroad {

using namespace w32;

// What the game holds when the genie's services open after a battle.
struct SERVICESVISIT {
    GAMEFLAGS flags;
    int counter = 0;
    int levelBattle = 0;  // the battle number CurrentQuest holds
    int battleBattle = 0; // ... and the battle's record
    std::string title;    // CurrentQuest's battle title
    int playScreen = 0;
    PARTY party;
};
inline std::vector<SERVICESVISIT> servicesVisits;
// The answers the stand-in gives, one a visit (0, the main menu, once they
// are used up).
inline std::vector<int> servicesAnswers;
// What the player does in the services before the answer (a save, say).
inline std::function<void()> duringServices;

inline INT_PTR ServicesStandIn(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return FALSE;
    SERVICESVISIT v;
    v.flags = GameFlags;
    v.counter = QuestProgress.GetBattle();
    v.levelBattle = CurrentQuest.GetBattleNumber();
    v.battleBattle = Battle.GetQuest()->GetBattleNumber();
    v.playScreen = nPlayScreen;
    v.title = std::string(CurrentQuest.GetTitleText());
    v.party = PlayerParty;
    const std::size_t n = servicesVisits.size();
    servicesVisits.push_back(v);
    if (duringServices) duringServices();
    EndDialog(dialog, n < servicesAnswers.size() ? servicesAnswers[n] : 0);
    return TRUE;
}

struct PHASE {
    std::function<void()> before;        // runs when the script before is done
    std::function<std::string()> script; // made after `before`
};

// --- Setting the game up as the front end does ---

// The player's party: quest q's own hero in slot 0, then preset heroes,
// `members` in all.
inline void GiveParty(int q, int members) {
    PlayerParty = PresetParties[0];
    PlayerParty.member[0] = QuestHeroes[q];
    PlayerParty.SetCount(std::uint16_t(members));
}
// The front end's road to a battle until party creation: the start-up
// screen loads the data (unless the main menu is up already), the main
// menu's quest button reads the quest's first battle (LoadQuestData), the
// quest map, the genie choice. It ends where party creation would open.
inline std::string ToPartyCreation(int questButton, bool fromStartup = true) {
    return std::string(fromStartup ? "wait-control 1 ticks=50\nkey ESCAPE\n" : "") +
           "wait-control 112 ticks=50\n# main menu: the quest's button\nclick-control " +
           std::to_string(questButton) +
           "\nwait-text \"&Cancel\" ticks=50\n# quest map: OK\nclick-control 1\n"
           "wait-control 2102 ticks=50\n# genie choice: Jinni\nclick-control 113\nticks 3\n";
}
// What party creation and the genie's services do for Play Quest (or
// Training): the play screen, then 142 (174). After the battle the
// services are the stand-in.
inline void EnterBattle(int command = cmd::StartBattle) {
    SetGenieServicesDlgProc(ServicesStandIn);
    nPlayScreen = kPlayScreen;
    PostMessageA(hWndMain, WM_COMMAND, WPARAM(command), 0);
}
// Hero 0 of the player's party walks four cells and kills whatever it
// strikes.
inline void StrongFirstHero() {
    HERO& h = PlayerParty.member[0];
    h.creature.stat[STAT_MOVEMENT] = 4;
    h.creature.stat[STAT_HITPERCENT] = 100;
    h.creature.stat[STAT_AP] = 60;
    h.creature.ability[ABILITY_RANGE] = 1;
}
// Where hero slot 0 starts in the battle now in CurrentQuest.
inline std::uint32_t FirstHeroStart() {
    STARTCELL c{};
    FindHeroStart(CurrentQuest.GetQuestNumber(), CurrentQuest.GetBattleNumber(), 0, &c);
    return PackLocation(c.x, c.y);
}
// The screen point over the middle of a map position's cell.
inline std::string At(std::uint32_t mapPos) {
    const int x = LocationX(mapPos) + kViewX - Battle.GetScrollX() + 16;
    const int y = LocationY(mapPos) + kViewY - Battle.GetScrollY() + 16;
    return std::to_string(x) + " " + std::to_string(y);
}

constexpr int kQuest1Button = kQuestButton0;

// The first paint of a battle start: its notice, a shot, the notice closed.
inline std::string FirstPaint(const std::string& shot) {
    return "wait-text \"It is now your turn.\" ticks=50\nticks 2\nshot " + shot +
           "\nkey RETURN\nticks 2\n";
}

// The songs the battle asks for: "om2batt" for each song played, "-" for
// each stop, in order.
class SONGRECORDER : public SONGPLAYER {
  public:
    void Open(int) override {}
    void Play(const char* path) override {
        if (!calls.empty()) calls += ' ';
        calls += std::filesystem::path(path).stem().string();
    }
    void Unload() override { calls += calls.empty() ? "-" : " -"; }
    void Close() override {}
    std::string calls;
};
// A song list on the recorder, ready and active, in the battle's place.
struct BATTLESONGS {
    SONGRECORDER player;
    SONGLIST list{player};
    BATTLESONGS() {
        list.Init(kSongNames, 0);
        list.SetActive(1);
        player.calls.clear();
        SetBattleSongList(&list);
    }
    ~BATTLESONGS() { SetBattleSongList(nullptr); }
    std::string Take() { return std::exchange(player.calls, ""); }
};

// --- The run ---

// Records the frames shown while `recording` (the busy waits of a scene
// present what they drew; no script step runs meanwhile).
class RECORDINGBACKEND : public plat::HeadlessBackend {
  public:
    void Present(const plat::Surface& s) override {
        HeadlessBackend::Present(s);
        if (recording && (frames.empty() || frames.back().pixels != s.pixels)) frames.push_back(s);
    }
    bool recording = false;
    std::vector<plat::Surface> frames;
};

class BattleRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // Beside the test (the first test moves into the run directory).
        static const std::string dir = (std::filesystem::current_path() / "shots").string();
        shots = dir;
        std::filesystem::create_directories(shots);
        std::filesystem::current_path(OM2_RUN_DIR);
        plat::Clock::Get().UseVirtualTime(1000);
        bFirstPaint = 1; // each run opens on the start-up screen
        servicesVisits.clear();
        servicesAnswers.clear();
        duringServices = nullptr;
    }
    void TearDown() override {
        CloseHandle(OneInstance.hMutexOneInstance);
        OneInstance.hMutexOneInstance = nullptr;
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        plat::Clock::Get().UseRealTime();
        nPlayScreen = kFrontEndScreen;
    }

    // Plays the phases; the last one ends the game (its script ends with
    // `end`, or the runner closes the window).
    void Play(std::vector<PHASE> phases) {
        auto owned = std::make_unique<RECORDINGBACKEND>();
        backend = owned.get();
        std::size_t index = 0;
        std::unique_ptr<plat::ScriptRunner> runner;
        bool starting = false; // a phase's set-up may run a modal loop
        auto start = [&](std::size_t i) {
            starting = true;
            index = i;
            if (phases[i].before) phases[i].before();
            std::vector<plat::ScriptStep> steps;
            std::string error;
            const std::string text = phases[i].script();
            if (!plat::ParseScript(text, steps, error))
                throw plat::ScriptFailure(error + "\n" + text);
            plat::ScriptOptions options;
            options.shotsDir = shots;
            options.log = &log;
            options.closeAtEnd = i + 1 == phases.size();
            runner = std::make_unique<plat::ScriptRunner>(steps, options);
            starting = false;
        };
        owned->SetIdleHandler([&] {
            if (starting) return false;
            if (!runner) {
                // The phases form the party themselves, where party creation
                // would: without its screen, 114 is left alone.
                SetPartyTypeScreen(nullptr);
                start(0);
            }
            const bool busy = runner->OnIdle();
            if (runner->Done() && index + 1 < phases.size()) {
                start(index + 1);
                return true;
            }
            return busy;
        });
        plat::InstallBackend(std::move(owned));
        const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(index + 1, phases.size()) << log.str();
        EXPECT_EQ(runner ? runner->CheckEnd(code) : "no script ran", "") << log.str();
    }

    void SaveFrames(const std::string& name, std::size_t every = 1) {
        for (std::size_t i = 0; i < backend->frames.size(); i += every)
            plat::WritePng(shots + "/" + name + "_" + std::to_string(i) + ".png",
                           backend->frames[i]);
    }

    PrivateRuntimeDir runtime;
    std::string shots;
    std::ostringstream log;
    RECORDINGBACKEND* backend = nullptr;
};

} // namespace battleroad
