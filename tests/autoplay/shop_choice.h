// The shopper's rule, on what the buy dialog shows of each line of the
// merchandise: the best item the hero can wear and the gold allows, if it is
// better than what the hero wears.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace autoplay {

constexpr int kBaseStats = 6; // endurance, dexterity, intelligence, strength, agility, mana

struct OFFER {
    std::string name;
    long price = 0;
    std::array<int, kBaseStats> needs{}; // the minimum base stats to use it
    std::string effect;                  // the effect text, e.g. "AP Mod: +5  Hit % Mod: +5"
};

struct WANT {
    std::string key;                     // what makes it better: "AP Mod:", "DP:", "HP Eff:"
    int worn = 0;                        // the key's value for what the hero wears now
    long limit = 0;                      // the most it may cost
    std::array<int, kBaseStats> stats{}; // the hero's base stats
    bool oneHanded = false;              // a two-handed item cannot be worn (a shield is)
};

// The signed number after `key` in an effect text ("DP: +4" gives 4 for
// "DP:"); 0 when the text has no such entry.
int EffectValue(const std::string& effect, const std::string& key);
bool IsTwoHanded(const std::string& effect);

// The line to buy: of the offers the hero meets the needs of and the limit
// affords, the one of the highest value, the cheaper on a tie; -1 when none
// is better than what the hero wears.
int ChooseOffer(const std::vector<OFFER>& offers, const WANT& want);

} // namespace autoplay
