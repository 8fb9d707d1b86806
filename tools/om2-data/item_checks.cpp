/*
 * Checks compiled items, first one by one and then as a table. CheckItemRow treats the ids up to
 * kNoSpellItem as placeholders that must have no effect, and judges the others by their kind,
 * which decides the shop, the useful stats, the area and the picture ranges. Its Checker reports a
 * broken rule and goes on, so one item can get several messages. CheckItemTable covers what a
 * single item cannot show: the order and prices within each shop, shops without items, and the one
 * id that must hold a certain spell.
 */
#include "tools/om2-data/item_checks.h"

#include "data/record_check.h"
#include "tools/om2-data/item_words.h"

#include <map>
#include <string>

namespace content {

namespace {

// Indexed by item id: entry i is the kind required of placeholder item i, for ids 0 to 4.
constexpr int kNothingKind[5] = {KIND_BODY_ARMOR, KIND_HELMET, KIND_SHIELD, KIND_WEAPON,
                                 KIND_MISC_STATS};
// The upper end of the range only; IsReservedEffect takes out 78 and 79 again, so the highest
// usable picture is 77.
constexpr int kLastFreeEffect = 79;

// The effect pictures the scene keeps for itself or leaves empty.
bool IsReservedEffect(int e) {
    return e == 8 || e == 9 || (e >= 36 && e <= 40) || e == 78 || e == 79;
}

// For other kinds the effect picture is not checked here.
bool UsesEffect(int kind) {
    return kind == KIND_WEAPON || IsSpellKind(kind) || kind == KIND_HEALING_POTION ||
           kind == KIND_MAGIC_POTION;
}

// The last picture row or column that the sheet has for the kind, -1 if the
// kind is not drawn.
int LastPicture(int kind) {
    switch (kind) {
    case KIND_BODY_ARMOR:
    case KIND_HELMET:
        return 31;
    case KIND_WEAPON:
        return 35;
    case KIND_SHIELD:
        return 28;
    default:
        return -1;
    }
}

// Also true when n is 0.
bool AllZero(const std::int16_t* v, int n) {
    for (int i = 0; i < n; ++i)
        if (v[i]) return false;
    return true;
}

struct Checker {
    const Where& where;
    Diagnostics& diag;
    bool ok = true;
    // The message is built before the call even when cond holds, so the expressions in it must be
    // valid in both cases.
    void Require(bool cond, const std::string& message) {
        if (!cond) {
            diag.Error(where, message);
            ok = false;
        }
    }
};

void CheckNothingItem(Checker& c, int id, const ITEM& it) {
    std::string who = "item " + std::to_string(id);
    // The id test keeps the index within kNothingKind. Item 4 may have another kind as long as
    // that kind goes in the misc slot; item 5 belongs to no slot and its kind is left open here.
    if (id < 5)
        c.Require(it.kind == kNothingKind[id] || (id == 4 && SlotOfKind(it.kind) == SLOT_MISC),
                  who + " is worn in an empty slot, so its kind must be that slot's");
    c.Require(it.category == kNoShop, who + " must be in no shop (shop none)");
    c.Require(AllZero(it.stat, kItemStatCount) && AllZero(it.requirement, kBaseStatCount),
              who + " must have no stats and no requirements");
    // Applies to items 0 and 1, the empty body armor and helmet.
    c.Require(id > 1 || it.picture == 0, who + " must use picture 0 (the bare figure)");
    c.Require(!it.twoHanded, who + " must not be two-handed");
}

void CheckStats(Checker& c, const ITEM& it) {
    // Bit k of the mask is set if the kind reads stat k: a mask of 5 allows stats 0 and 2, and any
    // other stat must be zero.
    unsigned read = StatsReadByKind(it.kind);
    for (int k = 0; k < kItemStatCount; ++k)
        c.Require(it.stat[k] == 0 || (read >> k & 1),
                  "an item of this kind has no use for the stat \"" +
                      std::string(kStatKeys[std::size_t(k)]) + "\"");
    for (int k = 0; k < kBaseStatCount; ++k)
        c.Require(it.requirement[k] >= 0 && it.requirement[k] <= 100,
                  "requirements lie between 0 and 100");
}

void CheckSpell(Checker& c, int id, const ITEM& it) {
    c.Require(it.category == CATEGORY_SCROLLS, "a spell is sold as a scroll (shop scrolls)");
    c.Require(!it.GetSpellName().empty(), "a scroll needs a spell name");
    c.Require(it.GetStat(ITEMSTAT_MPCOST) > 0, "a spell must cost MP (stat mp)");
    // Attack and healing spells need both a strength and an area, while the other spells must have
    // an area of exactly 1.
    if (it.kind == KIND_ATTACK_SPELL || it.kind == KIND_HEALING_SPELL) {
        c.Require(it.GetStat(ITEMSTAT_HPEFFECT) > 0, "the spell needs a strength (stat hp)");
        c.Require(it.area >= 1, "an attack or healing spell needs an area of 1 or more");
    } else {
        c.Require(it.area == 1, "only attack and healing spells work on an area: use area 1");
    }
    // Range is required of these three kinds only; a resurrection or another spell may leave it at
    // 0.
    if (it.kind == KIND_ATTACK_SPELL || it.kind == KIND_HEALING_SPELL ||
        it.kind == KIND_LEAVE_ONE_HP_SPELL)
        c.Require(it.GetStat(ITEMSTAT_RANGE) >= 1, "the spell needs a range of 1 or more");
    if (it.kind == KIND_RESURRECT_SPELL)
        c.Require(it.GetStat(ITEMSTAT_HPEFFECT) > 0, "a resurrection must give HP (stat hp)");
    // This forbids the kind on every other id; CheckItemTable tests the reverse, that item 134
    // does have it.
    c.Require(it.kind != KIND_LEAVE_ONE_HP_SPELL || id == kOneHpSpellItem,
              "only item 134 may be the one-HP spell: the enemies plan with that id");
}

} // namespace

bool CheckItemRow(const Where& where, int id, const ITEM& it, Diagnostics& diag) {
    Checker c{where, diag};
    c.Require(!it.GetName().empty(), "an item needs a name");
    c.Require(it.GetName().find(',') == std::string_view::npos,
              "item names are listed with commas, so a name must not hold one");
    c.Require(CheckItem(it) == RecordFault::None,
              std::string("the game would refuse this item: ") + RecordFaultName(CheckItem(it)));
    // Returns early, because the rules by kind that follow are meant for real items and would
    // demand a shop or an effect.
    if (id <= kNoSpellItem) {
        CheckNothingItem(c, id, it);
        c.Require(id != kNoSpellItem || it.GetName() == "NONE",
                  "item 5 stands for an enemy's \"no spell\" and is named NONE");
        return c.ok;
    }
    // A kind without a shop is refused, but the item may still be kept out of sale with shop none.
    int shop = ShopOfKind(it.kind);
    c.Require(shop >= 0, "item kind " + std::to_string(it.kind) + " does nothing");
    c.Require(it.category == kNoShop || it.category == shop,
              "an item of this kind belongs in shop " + NamedText(kShopNames, shop));
    CheckStats(c, it);
    if (IsSpellKind(it.kind))
        CheckSpell(c, id, it);
    else
        c.Require(it.area == 0 || it.kind == 0, "only spells have an area");
    c.Require(!it.twoHanded || it.kind == KIND_WEAPON, "only weapons are two-handed");
    // A shield may use picture 28 but not 29; a kind that is not drawn has no limit here.
    int last = LastPicture(it.kind);
    c.Require(last < 0 ? true : it.picture <= last,
              "the picture sheet has pictures 0 to " + std::to_string(last) + " for this kind");
    if (UsesEffect(it.kind))
        c.Require(it.effectPicture <= kLastFreeEffect && !IsReservedEffect(it.effectPicture),
                  "effect picture " + std::to_string(it.effectPicture) +
                      " is not free for items (0-79 but 8, 9, 36-40, 78, 79)");
    return c.ok;
}

// The where list must run parallel to items, as entry i gives the place to report for item i.
void CheckItemTable(std::span<const ITEM> items, std::span<const Where> where, Diagnostics& diag) {
    // A table too short to reach item 134 gets none of the checks below.
    if (items.size() <= std::size_t(kOneHpSpellItem)) return;
    if (items[kOneHpSpellItem].kind != KIND_LEAVE_ONE_HP_SPELL)
        diag.Error(where[kOneHpSpellItem], "item 134 must be the one-HP spell (one-hp-spell)");
    // Shops list their items by id: each shop's items must follow one another,
    // cheapest first, and every shop must have some.
    std::map<int, int> last; // shop -> last id seen
    for (std::size_t id = 1; id < items.size(); ++id) {
        int shop = items[id].category;
        if (shop == kNoShop) continue;
        auto it = last.find(shop);
        // With shop items at ids 10, 11 and 13, item 13 is reported because the last one seen was
        // 11. Since 13 is then remembered, 14 passes, so one gap gives one message. Equal prices
        // are allowed, and prices are compared only between direct neighbours.
        if (it != last.end()) {
            if (it->second != int(id) - 1)
                diag.Error(where[id], "the items of shop " + NamedText(kShopNames, shop) +
                                          " must follow one another (the shop lists them by id)");
            else if (items[id].price < items[std::size_t(it->second)].price)
                diag.Error(where[id],
                           "the shop lists by id, so prices must not fall within a shop");
        }
        last[shop] = int(id);
    }
    // An empty shop has no row to point at, so the error names just the file of the first item.
    for (int shop : {CATEGORY_WEAPONS, CATEGORY_BODY_ARMOR, CATEGORY_ITEMS, CATEGORY_SCROLLS,
                     CATEGORY_HELMETS, CATEGORY_SHIELDS})
        if (!last.count(shop))
            diag.Error(where.empty() ? std::string() : where[0].file,
                       "shop " + NamedText(kShopNames, shop) +
                           " has no items; an empty shop ends the game");
}

} // namespace content
