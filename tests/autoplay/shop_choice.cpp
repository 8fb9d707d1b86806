/*
 * Reads numbers out of effect texts and picks the shop line worth buying. ChooseOffer drops the
 * offers ruled out by price, hands or base stats, then ranks the rest by what EffectValue finds
 * for the wanted key.
 */
#include "shop_choice.h"

#include <cstdlib>

namespace autoplay {

int EffectValue(const std::string& effect, const std::string& key) {
    // Whole entries only: "Hit % Mod:" is not "AP Mod:", "MP Eff:" is not "HP Eff:".
    for (std::size_t at = effect.find(key); at != std::string::npos;
         at = effect.find(key, at + 1)) {
        if (at > 0 && effect[at - 1] != ' ') continue;
        return int(std::strtol(effect.c_str() + at + key.size(), nullptr, 10));
    }
    return 0;
}

bool IsTwoHanded(const std::string& effect) {
    return effect.find("Two-handed") != std::string::npos;
}

int ChooseOffer(const std::vector<OFFER>& offers, const WANT& want) {
    // Starting from the worn value means an offer must beat it: with +5 worn, another +5 is passed
    // over however cheap, because the price only breaks a tie with an offer already chosen.
    int best = -1, bestValue = want.worn;
    for (int i = 0; i < int(offers.size()); ++i) {
        const OFFER& o = offers[std::size_t(i)];
        if (o.price > want.limit || (want.oneHanded && IsTwoHanded(o.effect))) continue;
        bool meets = true;
        for (int k = 0; k < kBaseStats; ++k)
            meets = meets && want.stats[std::size_t(k)] >= o.needs[std::size_t(k)];
        if (!meets) continue;
        const int value = EffectValue(o.effect, want.key);
        if (value > bestValue ||
            (best >= 0 && value == bestValue && o.price < offers[std::size_t(best)].price)) {
            best = i;
            bestValue = value;
        }
    }
    return best;
}

} // namespace autoplay
