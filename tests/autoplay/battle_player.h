// The automatic player on the battle screen. It is the headless backend's
// idle handler: each time the game waits for input it looks at the screen
// and gives one input, as a person would: a click on a hero's cell to take
// it in hand, a click on a button of the command menu, a click on one of the
// lit cells, Enter on a notice, Yes to "end your turn?", the End Turn button
// once every hero has acted. While a walk, a scene or the enemies' side runs
// it lets time pass.
#pragma once

#include "battle_report.h"
#include "seen_battle.h"
#include "tactic.h"

#include "w32/base.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace autoplay {

class BATTLEPLAYER {
  public:
    // `turnLimit`: heroes' sides after which the player stops (the battle
    // counts as lost). `endsLoop`: when it stops it ends the message loop it
    // runs in (a test's battle on its own), else it only stops giving input
    // (the real game goes on to the battle's end).
    BATTLEPLAYER(int turnLimit, bool endsLoop) : turnLimit_(turnLimit), endsLoop_(endsLoop) {}

    bool OnIdle();
    // The battle as it stood when its end was announced (or as it stands,
    // at the turn limit).
    BATTLERECORD Record() const;
    bool Finished() const { return finished_; }
    // The notices shown, in order (repeats of the same one kept once).
    const std::vector<std::string>& Notices() const { return notices_; }
    int Actions() const { return actions_; }

  private:
    bool AnswerMessageBox(w32::HWND box);
    bool ChooseFromMenu(w32::HWND menu);
    // The dialogs of Items and Magic, and any other over the battle.
    bool AnswerDialog(w32::HWND dialog);
    bool ClickTarget(const SEENBATTLE& seen);
    bool TakeNextHero(const SEENBATTLE& seen);
    // Scrolls the view with the arrow keys until the cell is well inside it,
    // then clicks it.
    void ClickCell(CELL c);
    void Stop();
    BATTLERECORD Snapshot(const SEENBATTLE& seen) const;

    int turnLimit_;
    bool endsLoop_;
    int turns_ = 0;            // heroes' sides in which a hero was taken in hand
    bool sideCounted_ = false; // this side is counted
    int hand_ = -1;            // the hero taken in hand
    PLAN plan_;
    std::set<int> refused_; // menu commands refused for the hero in hand
    int menusForHand_ = 0;  // menus opened for it
    static constexpr int kMenusPerHero = 8;
    int lastCommand_ = 0;
    std::optional<CELL> clicked_;      // the last target clicked for the command
    std::optional<CELL> pendingClick_; // a click waiting for the view to scroll
    bool finished_ = false;
    int actions_ = 0;
    int startDead_ = -1;
    std::uint64_t startMs_ = 0;
    bool stalled_ = false;
    static constexpr std::uint64_t kStallMs = 4ull * 3600 * 1000;
    std::vector<std::string> notices_;
    std::optional<BATTLERECORD> final_; // as the battle stood when its end was announced
};

} // namespace autoplay
