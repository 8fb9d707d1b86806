// The automatic player on the whole game: the road player on the front end
// and the genie's services, and a battle player for each battle the battle
// screen shows, whose records it keeps.
#pragma once

#include "battle_player.h"
#include "road_player.h"

#include <memory>
#include <vector>

namespace autoplay {

class GAMEPLAYER {
  public:
    GAMEPLAYER(ROADPLAYER road, int turnLimit) : road_(std::move(road)), turnLimit_(turnLimit) {}

    bool OnIdle();
    const ROADPLAYER& Road() const { return road_; }
    const std::vector<BATTLERECORD>& Records() const { return records_; }

  private:
    ROADPLAYER road_;
    int turnLimit_;
    std::unique_ptr<BATTLEPLAYER> battle_;
    bool inBattle_ = false; // a battle player was made for the battle on the screen
    BATTLERECORD started_;  // the quest and battle it began on
    std::vector<BATTLERECORD> records_;
};

} // namespace autoplay
