// A real quest battle on the headless backend, set up the way the battle
// tests set one up: the start-up data read from the run directory, one
// battle of a quest file copied into the global Battle with its map composed,
// a preset party led by the quest's hero on its start cells, and the panel
// buttons. So that one battle can be played alone, a stand-in main window
// does the little of the battle screen's work that the hero commands need (a click on a
// hero's cell takes it in hand, a click in the view while a command waits
// goes to the command's second step, the arrows scroll, the panel's ids
// reach their commands, and its 100 ms timer walks the hero and runs the
// enemies' side).
#pragma once

#include "battle_player.h"

#include "w32/base.h"

#include <gtest/gtest.h>

#include <memory>

namespace autoplay {

class QuestBattleTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Battle `battle` (1 to 11) of quest `quest` (0 to 3), preset party
    // `preset` (0 to 4) led by the quest's hero at full HP on its start cells,
    // the heroes' side to move. The random numbers are seeded from the
    // virtual tick count `startMs`, as when the genie opens a battle, so a
    // start gives the same battle every time.
    void LoadBattle(int quest, int battle, long startMs = 100000, int preset = 0);
    // The training before battle `battle` (1 to 11) of quest `quest`, as the
    // genie's services start it (its opponent 10 x quest + battle - 1 on a
    // cell of the arena drawn from the start tick), for the same party.
    void LoadTraining(int quest, int battle, long startMs = 100000, int preset = 0);
    static constexpr int kTrainingOpponents = 41;
    // Lets the player play until it stops; the record of the battle.
    BATTLERECORD Play(int turnLimit);

    int questNumber = 0, battleNumber = 0;
    long startMs = 0;
    bool training = false;
    // Writes the screen as BUILD/tests/autoplay/shots/NAME.png.
    static void Shot(const char* name);

    std::unique_ptr<BATTLEPLAYER> player;
};

} // namespace autoplay
