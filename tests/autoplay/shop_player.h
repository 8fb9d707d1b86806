// The automatic player's shopping in the genie's services, through their
// dialogs as a person shops. It first looks at what each hero wears (Equip,
// the hero, each slot's list shows the worn item and its effect), then buys
// in rounds: a weapon for each hero in turn, then body armour, a shield, a
// helmet, and last a healing potion; each hero may spend its share of the
// gold left (the gold over a small reserve, split among the heroes still to
// be served in the round, a potion a quarter of that). From visit to visit
// another hero is served first. In the buy dialog it
// reads every line of the merchandise (needs, effect, price) and takes the
// line ChooseOffer picks. Then it equips what it bought (Equip, the hero,
// the slot, the bought line).
#pragma once

#include "shop_choice.h"

#include "w32/base.h"

#include <array>
#include <string>
#include <vector>

namespace autoplay {

enum class GOODS { Weapon, BodyArmor, Shield, Helmet, Potion };

struct PURCHASE {
    int hero = 0;
    GOODS goods = GOODS::Weapon;
    std::string name;
    long price = 0;
};

class SHOPPLAYER {
  public:
    // `visit`: the how-manieth visit to the services (who is served first).
    explicit SHOPPLAYER(int visit = 0, long reserve = 60) : visit_(visit), reserve_(reserve) {}

    // One input for the screen that is up while it shops; false once it is
    // done (the genie's services are up and nothing is left to do).
    bool OnIdle();
    bool Done() const { return done_; }
    const std::vector<PURCHASE>& Purchases() const { return purchases_; }

  private:
    enum class JOB { Look, Buy, Equip };
    struct ERRAND {
        JOB job;
        int hero;
        GOODS goods = GOODS::Weapon;
        int place = 0; // in its round: the heroes served before it
    };
    // What it has seen of a hero.
    struct HERO {
        std::array<int, 5> worn{}; // the worn items' values, by slot (0 helmet .. 3 shield)
        std::array<bool, 5> looked{};
        bool twoHanded = false; // its weapon, worn or bought
        std::array<std::string, 5> bought;
        std::array<bool, 5> equipTried{};
    };

    bool AtServices(w32::HWND top);
    bool AtMembers(w32::HWND top);
    bool AtBuy(w32::HWND top);
    bool AtEquipCharacter(w32::HWND top);
    bool AtEquipItem(w32::HWND top);
    bool AnswerBox(w32::HWND top);
    // A Down or Up key towards the line (the list first given the focus).
    bool MoveTo(w32::HWND combo, int line);
    void Plan(int heroes);
    void NextErrand();
    bool Skipped(const ERRAND& e) const;
    WANT WantFor(const ERRAND& e, long gold) const;

    int visit_;
    long reserve_;
    bool done_ = false;
    long gold_ = 0;   // as the services show it
    int heroes_ = -1; // not seen yet: the first errand looks at hero 0
    std::vector<ERRAND> errands_{{JOB::Look, 0}};
    std::size_t next_ = 0; // the errand in hand
    bool errandDone_ = false;
    std::vector<HERO> seen_;
    std::vector<OFFER> offers_; // the buy dialog's lines read so far
    int chosen_ = -2;           // the line to buy (-1 none), -2 not chosen yet
    int slotOpen_ = 0;          // the slot whose equip list is up
    bool asked_ = false;        // Buy pressed, its question or notice due
    std::vector<PURCHASE> purchases_;
};

} // namespace autoplay
