/*
 * Shops by reacting to whatever dialog is up: each OnIdle call recognises the active window by its
 * controls and sends at most one click or key, so the next call sees the result. The errand at
 * next_ says what to do there. Once errandDone_ is set, the dialogs are backed out of until the
 * genie's services are up again, where the next errand is taken. Looking fills each hero's worn
 * values, buying compares offers with them and notes the names bought, and equipping searches the
 * lists for those names.
 */
#include "shop_player.h"

#include "screen_input.h"

#include "ui/message_box_layouts.h"

#include "w32.h"

namespace autoplay {
namespace {

using namespace w32;

// The genie's services.
constexpr int kPlayQuest = 209, kEquip = 207, kServicesGold = 214;
constexpr int kWeaponShop = 202, kArmorShop = 203, kItemShop = 204;
// Who shops, who equips: a button per member.
constexpr int kFirstMember = 210, kMaxMembers = 6;
// The shop and its armour kinds.
constexpr int kShopBuy = 216, kShopSell = 217, kFirstArmorKind = 2000;
// Buying and equipping: the list, its item's effect, needs and price, the
// hero's base stats, the party's gold, and the buttons.
constexpr int kList = 202, kEffect = 2003, kFirstNeed = 2020, kPrice = 2004;
constexpr int kFirstStat = 2010, kBuyGold = 2002, kLeaveShop = 238;
// Equipping a hero: a button per slot (0 helmet, 1 body armour, 2 weapon, 3 shield).
constexpr int kFirstSlot = 239;
constexpr int kHelmetSlot = 0, kArmorSlot = 1, kWeaponSlot = 2, kShieldSlot = 3;
constexpr int kSlotsLooked[] = {kWeaponSlot, kArmorSlot, kHelmetSlot, kShieldSlot};

// Weapons come before shields because a two-handed weapon bought in the first round makes Skipped
// drop that hero's shield errand.
constexpr GOODS kRounds[] = {GOODS::Weapon, GOODS::BodyArmor, GOODS::Shield, GOODS::Helmet,
                             GOODS::Potion};
constexpr int kPotionShareDivisor = 4;

// Potions have no slot and give -1, which callers must test before using the result as an index.
int SlotOf(GOODS g) {
    switch (g) {
    case GOODS::Weapon:
        return kWeaponSlot;
    case GOODS::BodyArmor:
        return kArmorSlot;
    case GOODS::Shield:
        return kShieldSlot;
    case GOODS::Helmet:
        return kHelmetSlot;
    default:
        return -1;
    }
}

const char* KeyOfSlot(int slot) {
    return slot == kWeaponSlot ? "AP Mod:" : "DP:";
}

bool ClickId(HWND top, int id) {
    HWND c = Button(top, id);
    if (!c) return false;
    ClickControl(c);
    return true;
}

} // namespace

// The order of the tests matters, because dialogs share control ids: 202 is the weapon shop's
// button at the services and the list when buying or equipping. The buy dialog is therefore told
// by its leave button before the list is tried. False also comes back when no window is active,
// the screen is unknown or a button is missing, so Done() is what tells that shopping has ended.
bool SHOPPLAYER::OnIdle() {
    if (done_) return false;
    HWND top = GetActiveWindow();
    if (!top) return false;
    // A message box can come up over the other dialogs and has to be answered before they can go
    // on.
    if (GetDlgItem(top, kMessageTextControlId)) return AnswerBox(top);
    if (Button(top, kPlayQuest)) return AtServices(top);
    if (Button(top, kFirstMember)) return AtMembers(top);
    if (Button(top, kShopBuy) && Button(top, kShopSell))
        return ClickId(top, errandDone_ ? IDCANCEL : kShopBuy);
    if (Button(top, kLeaveShop)) return AtBuy(top);
    if (Button(top, kFirstSlot + kWeaponSlot)) return AtEquipCharacter(top);
    if (Button(top, kList)) return AtEquipItem(top);
    // The armour kinds: Body Armor, Helmets, Shields.
    if (FindButton(ShownButtons(top), "Helmets")) {
        const GOODS g = errands_[next_].goods;
        const int kind = g == GOODS::BodyArmor ? 0 : g == GOODS::Helmet ? 1 : 2;
        return ClickId(top, errandDone_ ? IDCANCEL : kFirstArmorKind + kind);
    }
    return false;
}

bool SHOPPLAYER::AtServices(HWND top) {
    gold_ = ControlNumber(top, kServicesGold);
    // The finished errand is stepped past before the skipping starts; otherwise it would be opened
    // again with errandDone_ still set and only be backed out of.
    if (errandDone_) NextErrand();
    while (next_ < errands_.size() && Skipped(errands_[next_]))
        NextErrand();
    if (next_ >= errands_.size()) {
        done_ = true;
        return false;
    }
    const ERRAND& e = errands_[next_];
    if (e.job != JOB::Buy) return ClickId(top, kEquip);
    const int shop = e.goods == GOODS::Weapon   ? kWeaponShop
                     : e.goods == GOODS::Potion ? kItemShop
                                                : kArmorShop;
    return ClickId(top, shop);
}

bool SHOPPLAYER::AtMembers(HWND top) {
    if (heroes_ < 0) {
        // The first member button is known to exist here, so at least one hero is counted and Plan
        // never gets an empty party.
        int n = 0;
        while (n < kMaxMembers && Button(top, kFirstMember + n))
            ++n;
        Plan(n);
    }
    if (errandDone_) return ClickId(top, IDOK);
    return ClickId(top, kFirstMember + errands_[next_].hero);
}

bool SHOPPLAYER::AtBuy(HWND top) {
    // One purchase is tried per errand: with asked_ set, the question or notice has been dealt
    // with and the dialog is left, bought or not.
    if (errandDone_ || asked_) {
        errandDone_ = true;
        return ClickId(top, kLeaveShop);
    }
    HWND combo = GetDlgItem(top, kList);
    const std::size_t lines = ListLines(combo).size();
    const int line = ListSelection(combo);
    // The effect, needs and price shown belong to the selected line, so the lines are visited one
    // by one over several calls. They are stored in list order, which lets chosen_ serve as an
    // index into offers_ and as a line of the list. An empty list falls through to a choice of -1.
    if (offers_.size() < lines) {
        if (line != int(offers_.size())) return MoveTo(combo, int(offers_.size()));
        OFFER o;
        o.name = ListLines(combo)[std::size_t(line)];
        o.price = ControlNumber(top, kPrice);
        o.effect = TextOf(top, kEffect);
        for (int k = 0; k < kBaseStats; ++k)
            o.needs[std::size_t(k)] = int(ControlNumber(top, kFirstNeed + k));
        offers_.push_back(o);
        if (offers_.size() < lines) return MoveTo(combo, line + 1);
    }
    if (chosen_ == -2) {
        WANT want = WantFor(errands_[next_], ControlNumber(top, kBuyGold));
        for (int k = 0; k < kBaseStats; ++k)
            want.stats[std::size_t(k)] = int(ControlNumber(top, kFirstStat + k));
        chosen_ = ChooseOffer(offers_, want);
    }
    if (chosen_ < 0) {
        errandDone_ = true;
        return ClickId(top, kLeaveShop);
    }
    if (line != chosen_) return MoveTo(combo, chosen_);
    asked_ = true;
    return ClickId(top, IDOK);
}

bool SHOPPLAYER::AtEquipCharacter(HWND top) {
    const ERRAND& e = errands_[next_];
    HERO& h = seen_[std::size_t(e.hero)];
    for (int slot : kSlotsLooked) {
        const std::size_t s = std::size_t(slot);
        const bool due =
            e.job == JOB::Look ? !h.looked[s] : !h.bought[s].empty() && !h.equipTried[s];
        if (!due) continue;
        // The item list is handled in a later call, which learns from slotOpen_ which slot it
        // belongs to.
        slotOpen_ = slot;
        return ClickId(top, kFirstSlot + slot);
    }
    errandDone_ = true;
    return ClickId(top, IDOK);
}

bool SHOPPLAYER::AtEquipItem(HWND top) {
    const ERRAND& e = errands_[next_];
    HERO& h = seen_[std::size_t(e.hero)];
    const std::size_t s = std::size_t(slotOpen_);
    if (e.job == JOB::Look) {
        // The list opens on the worn item: its effect is shown.
        const std::string effect = TextOf(top, kEffect);
        h.worn[s] = EffectValue(effect, KeyOfSlot(slotOpen_));
        if (slotOpen_ == kWeaponSlot) h.twoHanded = IsTwoHanded(effect);
        h.looked[s] = true;
        return ClickId(top, IDCANCEL);
    }
    HWND combo = GetDlgItem(top, kList);
    const std::vector<std::string> lines = ListLines(combo);
    int target = -1;
    // When the pack holds several items of the bought name, the last one is taken.
    for (int i = 0; i < int(lines.size()); ++i)
        if (lines[std::size_t(i)] == h.bought[s]) target = i;
    // A slot already tried means the list is still up after OK, so it is cancelled instead of
    // asking again. A bought item that is not listed counts as tried too, or AtEquipCharacter
    // would open the slot forever.
    if (h.equipTried[s] || target < 0) {
        h.equipTried[s] = true;
        return ClickId(top, IDCANCEL);
    }
    if (ListSelection(combo) != target) return MoveTo(combo, target);
    h.equipTried[s] = true;
    return ClickId(top, IDOK);
}

bool SHOPPLAYER::AnswerBox(HWND top) {
    const std::vector<SHOWNBUTTON> buttons = ShownButtons(top);
    HWND yes = FindButton(buttons, "Yes");
    if (yes && FindButton(buttons, "No")) {
        // "Do you want to purchase this ...?"
        const ERRAND& e = errands_[next_];
        // The purchase is noted before Yes is clicked, while the errand and the chosen offer are
        // still at hand.
        if (e.job == JOB::Buy && asked_ && chosen_ >= 0) {
            const OFFER& o = offers_[std::size_t(chosen_)];
            purchases_.push_back({e.hero, e.goods, o.name, o.price});
            HERO& h = seen_[std::size_t(e.hero)];
            const int slot = SlotOf(e.goods);
            if (slot >= 0) h.bought[std::size_t(slot)] = o.name;
            if (e.goods == GOODS::Weapon) h.twoHanded = IsTwoHanded(o.effect);
        }
        ClickControl(yes);
        return true;
    }
    // A notice: a full pack, too little gold, a refused equipping. The
    // errand in hand is given up.
    if (errands_[next_].job == JOB::Buy) errandDone_ = true;
    PressKey(VK_RETURN);
    return true;
}

// Sends one key per call, so callers come back until the selection matches. They call it only when
// the line differs from the selection; with nothing selected (-1) it goes down.
bool SHOPPLAYER::MoveTo(HWND combo, int line) {
    if (GetFocus() != combo) {
        PressKey(VK_TAB); // the focus to the next control, until the list has it
    } else {
        PressKey(ListSelection(combo) < line ? VK_DOWN : VK_UP);
    }
    return true;
}

// Replaces the starting list while its single errand, looking at hero 0, is in hand. The new list
// begins with the same errand, so next_ stays valid. With three heroes, visit 1 serves them in the
// order 1, 2, 0 in each round.
void SHOPPLAYER::Plan(int heroes) {
    heroes_ = heroes;
    seen_.assign(std::size_t(heroes), HERO{});
    errands_.clear();
    for (int i = 0; i < heroes; ++i)
        errands_.push_back({JOB::Look, i});
    // The heroes take turns at being served first in the rounds.
    for (GOODS g : kRounds)
        for (int k = 0; k < heroes; ++k)
            errands_.push_back({JOB::Buy, (visit_ + k) % heroes, g, k});
    for (int i = 0; i < heroes; ++i)
        errands_.push_back({JOB::Equip, i});
}

void SHOPPLAYER::NextErrand() {
    ++next_;
    errandDone_ = false;
    offers_.clear();
    chosen_ = -2;
    asked_ = false;
}

bool SHOPPLAYER::Skipped(const ERRAND& e) const {
    if (heroes_ < 0) return false; // the party not seen yet
    const HERO& h = seen_[std::size_t(e.hero)];
    switch (e.job) {
    case JOB::Buy:
        return gold_ <= reserve_ || (e.goods == GOODS::Shield && h.twoHanded);
    case JOB::Equip:
        for (const std::string& b : h.bought)
            if (!b.empty()) return false;
        return true;
    default:
        return false;
    }
}

WANT SHOPPLAYER::WantFor(const ERRAND& e, long gold) const {
    const HERO& h = seen_[std::size_t(e.hero)];
    WANT w;
    const int slot = SlotOf(e.goods);
    w.key = slot < 0 ? "HP Eff:" : KeyOfSlot(slot);
    w.worn = slot < 0 ? 0 : h.worn[std::size_t(slot)];
    // With 360 gold, a reserve of 60 and three heroes, the first may spend 300 / 3 = 100. If it
    // buys nothing, the second may spend 300 / 2 = 150. The place is below the number of heroes,
    // so the divisor is at least 1.
    w.limit = (gold - reserve_) / (heroes_ - e.place);
    if (e.goods == GOODS::Potion) w.limit /= kPotionShareDivisor;
    w.oneHanded = e.goods == GOODS::Weapon && h.worn[kShieldSlot] > 0;
    return w;
}

} // namespace autoplay
