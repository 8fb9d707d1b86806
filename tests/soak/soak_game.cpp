#include "soak_game.h"

#include "hang_watch.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script.h"
#include "backend/headless/window_inspect.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "data/game_flags.h"
#include "frontend/frontend_dialogs.h"
#include "frontend/screen_chain.h"
#include "gdi/picture.h"
#include "game/win_main.h"
#include "ui/dialog_table.h"
#include "user/screen.h"
#include "user/internal.h"
#include "user/window.h"

#include <algorithm>
#include <strings.h>
#include <unistd.h>

namespace soak {
namespace {

using namespace w32;
using namespace w32::plat;

constexpr std::size_t kHistory = 40;       // actions kept for the report
constexpr unsigned kIdleAlarmSeconds = 60; // the game busy that long without waiting: a spin

// The genie's services are a screen of their own, not built yet: until they
// are, a stand-in leaves them at once by their Exit, back to the main menu,
// so the soak goes on past party creation and a loaded game.
INT_PTR ServicesStandIn(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return 0;
    EndDialog(dialog, 0);
    return 1;
}
const DIALOGITEM kNoRows[] = {kEndControlRow, kTerminatorRow};

void StandInForMissingScreens() {
    if (PartyScreens.genieServices) return;
    SetGenieServicesScreen(ServicesStandIn);
    if (!GetDialogItems(kGenieServicesDialog)) SetDialogItems(kGenieServicesDialog, kNoRows);
}

std::uint64_t Now() {
    return Clock::Get().Now();
}

// A screen by its window: class, title and the texts of its first shown
// buttons (typed texts, which differ from game to game, are left out).
std::string ScreenName(Window* w) {
    std::string name =
        (w->wndClass ? w->wndClass->name : "?") + std::string(" \"") + ShownText(w->handle) + "\"";
    int n = 0;
    for (Window* c : w->children) {
        if (!c->alive || !c->Visible() || !c->wndClass ||
            strcasecmp(c->wndClass->name.c_str(), "BUTTON") != 0)
            continue;
        const std::string text = ShownText(c->handle);
        if (text.empty()) continue;
        name += (n == 0 ? ": \"" : ", \"") + text + "\"";
        if (++n == 3) break;
    }
    return name;
}

class SOAKPLAYER {
  public:
    SOAKPLAYER(const SOAKRUN& run, HeadlessBackend& backend,
               const std::function<void(const SOAKRESULT&)>& onStop)
        : run_(run), backend_(backend), onStop_(onStop), random_(run.seed),
          watch_(std::uint64_t(run.hangTicks) * kTickMs) {}

    bool OnIdle() {
        alarm(kIdleAlarmSeconds);
        if (!started_) {
            started_ = true;
            StandInForMissingScreens(); // once the game's own seams are in
        }
        NoteScreens();
        const std::uint64_t now = Now();
        if (now < waitUntil_) {
            Clock::Get().AdvanceTo(
                std::max(std::min({NextTimerDue(), waitUntil_, now + kTickMs}), now + 1));
            return true;
        }
        if (watch_.Stuck(now, backend_.PresentCount())) {
            result_.hang = "game phase " + std::to_string(GameFlags.Get(flags::Phase)) + "; " +
                           HANGWATCH::Describe() + "the last actions:\n";
            if (!run_.hangShot.empty()) WritePng(run_.hangShot, ComposeScreen());
            for (const std::string& a : history_)
                result_.hang += "  " + a + "\n";
            onStop_(result_);
        }
        if (result_.steps >= run_.steps) onStop_(result_);
        history_.push_back(std::to_string(result_.steps) + ": " + QueueRandomAction(random_));
        if (history_.size() > kHistory) history_.pop_front();
        ++result_.steps;
        // Mostly a short pause; now and then a long one that lets a scene run.
        const int pause = random_.Below(20) == 0 ? 10 + random_.Below(30) : random_.Below(3);
        waitUntil_ = now + std::uint64_t(pause) * kTickMs;
        return true;
    }
    SOAKRESULT& Result() { return result_; }

  private:
    void NoteScreens() {
        for (Window* w : TopLevelWindows())
            if (w->alive && w->Visible()) result_.screens.insert(ScreenName(w));
    }

    SOAKRUN run_;
    HeadlessBackend& backend_;
    std::function<void(const SOAKRESULT&)> onStop_;
    RANDOM random_;
    HANGWATCH watch_;
    SOAKRESULT result_;
    std::deque<std::string> history_;
    std::uint64_t waitUntil_ = 0;
    bool started_ = false;
};

} // namespace

SOAKRESULT PlayUnderRandomInput(const SOAKRUN& run,
                                const std::function<void(const SOAKRESULT&)>& onStop) {
    auto backend = std::make_unique<HeadlessBackend>();
    SOAKPLAYER player(run, *backend, onStop);
    backend->SetIdleHandler([&player] { return player.OnIdle(); });
    InstallBackend(std::move(backend));
    char cmdLine[] = "";
    WinMain(ProcessInstance(), nullptr, cmdLine, SW_SHOWNORMAL);
    alarm(0);
    player.Result().quit = true;
    return player.Result();
}

} // namespace soak
