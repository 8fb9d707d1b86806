// The automatic player on the front end's road: from the start-up screen
// through the main menu, the quest map, the genie choice and party creation
// with a preset party, to the genie's services. Like a person it reads the
// buttons the screen shows and clicks one: each screen is known by the
// buttons it shows. In the genie's services it plays the quest's next battle
// (Play Quest) until it has started the battles asked for, then leaves (Exit);
// when the main menu comes back after the party was taken it quits the game
// (Yes to Quit's question; No to any other question, such as the save the
// services' Exit offers).
// Between the battle's own inputs (the battle player's) it closes the
// notices of the battle's end.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

class ROADPLAYER {
  public:
    // `quest`: the quest's title on the main menu; `preset`: the preset
    // party's name on its list; `battles`: how many to start from the
    // genie's services.
    ROADPLAYER(std::string quest, std::string preset, int battles);

    // The headless backend's idle handler: one click (or Enter) for the
    // screen that is up; false when no screen of the road is up.
    bool OnIdle();
    // No more battles: the next visit to the genie's services leaves them.
    void StopPlaying() { battles_ = started_; }
    bool PartyTaken() const { return partyTaken_; }
    int BattlesStarted() const { return started_; }
    // The screens passed, by the button clicked, in order.
    const std::vector<std::string>& Clicks() const { return clicks_; }

  private:
    std::string quest_, preset_;
    int battles_ = 0, started_ = 0;
    bool partyTaken_ = false;
    std::vector<std::string> clicks_;
};

} // namespace autoplay
