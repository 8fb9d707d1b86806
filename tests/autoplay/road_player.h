// The automatic player on the front end's road: from the start-up screen
// through the main menu, the quest map, the genie choice and party creation
// with a preset party, to the genie's services. Like a person it reads the
// buttons the screen shows and clicks one: each screen is known by the
// buttons it shows. Once the party is taken (Continue) the road is done;
// when the main menu comes back afterwards the player quits the game.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

class ROADPLAYER {
  public:
    // `quest`: the quest's title on the main menu; `preset`: the preset
    // party's name on its list.
    ROADPLAYER(std::string quest, std::string preset);

    // The headless backend's idle handler: one click (or Enter) for the
    // screen that is up; false when no screen of the road is up.
    bool OnIdle();
    bool PartyTaken() const { return partyTaken_; }
    // The screens passed, by the button clicked, in order.
    const std::vector<std::string>& Clicks() const { return clicks_; }

  private:
    std::string quest_, preset_;
    bool partyTaken_ = false;
    std::vector<std::string> clicks_;
};

} // namespace autoplay
