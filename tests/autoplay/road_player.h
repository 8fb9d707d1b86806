// The automatic player on the front end's road: from the start-up screen
// through the main menu, the quest map, the genie choice and party creation
// with a preset party, to the genie's services. Like a person it reads the
// buttons the screen shows and clicks one: each screen is known by the
// buttons it shows. In the genie's services it shops (SHOPPLAYER), then plays
// the quest's next battle (Play Quest), or the training battle once asked to,
// until it has started the battles asked for, then leaves (Exit); when the
// main menu comes back after the party was taken it quits the game (Yes to
// Quit's question; No to any other question, such as the save the services'
// Exit offers).
// Between the battle's own inputs (the battle player's) it closes the
// notices of the battle's end.
#pragma once

#include "shop_player.h"

#include "w32/base.h"

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

class ROADPLAYER {
  public:
    // `quest`: the quest's title on the main menu; `preset`: the preset
    // party's name on its list; `battles`: how many to start from the
    // genie's services; `shops`: whether it shops before each.
    ROADPLAYER(std::string quest, std::string preset, int battles, bool shops = true);

    // The headless backend's idle handler: one click (or Enter) for the
    // screen that is up; false when no screen of the road is up.
    bool OnIdle();
    // No more battles: the next visit to the genie's services leaves them.
    void StopPlaying() { battles_ = started_; }
    // The next visit to the services plays the training battle (after shopping).
    void TrainNext() { trainNext_ = true; }
    bool LastWasTraining() const { return lastWasTraining_; }
    const std::string& Quest() const { return quest_; }
    bool PartyTaken() const { return partyTaken_; }
    int BattlesStarted() const { return started_; }
    // The screens passed, by the button clicked, in order.
    const std::vector<std::string>& Clicks() const { return clicks_; }
    // Everything bought, in order; the gold spent since the last call.
    const std::vector<PURCHASE>& Purchases() const { return purchases_; }
    long TakeSpent();

  private:
    template <typename PRESS> bool AtServices(w32::HWND top, PRESS& press);

    std::string quest_, preset_;
    int battles_ = 0, started_ = 0;
    bool shops_ = true;
    bool partyTaken_ = false;
    bool trainNext_ = false, lastWasTraining_ = false;
    std::optional<SHOPPLAYER> shop_; // shopping in this visit to the services
    int visits_ = 0;                 // visits shopped in
    std::vector<PURCHASE> purchases_;
    long spent_ = 0;
    std::vector<std::string> clicks_;
};

} // namespace autoplay
