// The automatic player on the whole game: the road player on the front end
// and the genie's services, and a battle player for each battle the battle
// screen shows, whose records it keeps. It plays the quest's battles in order
// with the party they leave: a lost battle is offered again by the services;
// once battle 5 is won it plays the training battle before the next; and it
// stops playing once the epilogue is won or a battle is lost three
// times in a row (or the road's count of battles is reached). A battle that
// the battle player gives up on while it still runs (its turn limit, a stall,
// or far more inputs than the turn limit allows) ends the game there.
#pragma once

#include "battle_player.h"
#include "road_player.h"

#include <memory>
#include <vector>

namespace autoplay {

class GAMEPLAYER {
  public:
    // `startTicks`: the virtual clock's start, kept in the records.
    GAMEPLAYER(ROADPLAYER road, int turnLimit, long startTicks = 0)
        : road_(std::move(road)), turnLimit_(turnLimit), startTicks_(startTicks) {}

    bool OnIdle();
    const ROADPLAYER& Road() const { return road_; }
    const std::vector<BATTLERECORD>& Records() const { return records_; }

  private:
    ROADPLAYER road_;
    void Keep(BATTLERECORD r);

    static constexpr int kEpilogue = 11;
    static constexpr int kLossesInARow = 3;
    static constexpr int kActionsPerBattle = 20000; // far beyond the turn limit's
    static constexpr int kTrainingAfter = 5; // the training battle, once, after this one is won
    int turnLimit_;
    long startTicks_;
    int lostInARow_ = 0;
    std::unique_ptr<BATTLEPLAYER> battle_;
    bool inBattle_ = false; // a battle player was made for the battle on the screen
    BATTLERECORD started_;  // the quest and battle it began on
    std::vector<BATTLERECORD> records_;
};

} // namespace autoplay
