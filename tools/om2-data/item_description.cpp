// The generated effect lines follow one style: "MP Req: 12  HP Eff: -40
// Range: 6  Area: N/A", two spaces between the parts, each part only where
// the kind uses it.
#include "tools/om2-data/item_words.h"
#include "tools/om2-data/items.h"

#include <string>
#include <vector>

namespace content {

namespace {

// Zero counts as positive, so 0 gives "+0"; a negative number brings its own minus from to_string.
std::string Signed(int v) {
    return (v >= 0 ? "+" : "") + std::to_string(v);
}

// The separator goes in front of a part only when something was written before it, so an empty
// list gives an empty text.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "  ") + p;
    return out;
}

// An area reaches area - 1 cells from its centre each way: 2 gives 3x3 and 3 gives 5x5.
std::string AreaText(int area) {
    if (area <= 1) return "Area: N/A";
    int side = 2 * area - 1;
    return "Area: " + std::to_string(side) + "x" + std::to_string(side);
}

// Range and area keep their places as N/A when the flags are false, so a spell line has four parts
// for each kind.
std::string SpellLine(const ITEM& it, const std::string& effect, bool ranged, bool area) {
    std::vector<std::string> parts{"MP Req: " + std::to_string(it.GetStat(ITEMSTAT_MPCOST)),
                                   effect};
    parts.push_back(ranged ? "Range: " + std::to_string(it.GetStat(ITEMSTAT_RANGE))
                           : std::string("Range: N/A"));
    parts.push_back(area ? AreaText(it.GetArea()) : std::string("Area: N/A"));
    return Join(parts);
}

// Zero stats are left out; with both at zero the line is empty.
std::string ArmorLine(const ITEM& it) {
    std::vector<std::string> parts;
    if (it.GetStat(ITEMSTAT_DP)) parts.push_back("DP: " + Signed(it.GetStat(ITEMSTAT_DP)));
    if (it.GetStat(ITEMSTAT_RESIST))
        parts.push_back("Resist: " + Signed(it.GetStat(ITEMSTAT_RESIST)));
    return Join(parts);
}

// The AP part is written even at zero, as "AP Mod: +0", so a weapon's line is never empty.
std::string WeaponLine(const ITEM& it) {
    std::vector<std::string> parts{"AP Mod: " + Signed(it.GetStat(ITEMSTAT_APMOD))};
    if (it.GetStat(ITEMSTAT_HITMOD))
        parts.push_back("Hit % Mod: " + Signed(it.GetStat(ITEMSTAT_HITMOD)));
    // The shown range is one more than the stored one: a stat of 2 reads "Range: 3". Spells show
    // their stat as it is.
    if (it.GetStat(ITEMSTAT_RANGE))
        parts.push_back("Range: " + std::to_string(1 + it.GetStat(ITEMSTAT_RANGE)));
    if (it.IsTwoHanded()) parts.push_back("Two-handed");
    return Join(parts);
}

std::string BaseStatsLine(const ITEM& it) {
    // names[k] labels stat word k, so the order here has to match the first six entries of
    // kStatKeys.
    static const char* const names[kBaseStatCount] = {"End", "Dex", "Int", "Str", "Agi", "Mana"};
    std::vector<std::string> parts;
    for (int k = 0; k < kBaseStatCount; ++k)
        if (it.GetStat(k)) parts.push_back(std::string(names[k]) + " " + Signed(it.GetStat(k)));
    return Join(parts);
}

} // namespace

// ReadItemRow calls this for a description of "*", and ItemsText compares the result with the
// stored text to decide whether it can write "*" back. After a change of wording, item files
// compiled earlier dump their old lines in full.
std::string DescribeItem(const ITEM& it) {
    switch (it.GetKind()) {
    case KIND_BODY_ARMOR:
    case KIND_HELMET:
    case KIND_SHIELD:
        return ArmorLine(it);
    case KIND_WEAPON:
        return WeaponLine(it);
    // The sign comes from the kind, not the stat: an effect of 40 reads "-40" here and "+40" for a
    // healing spell.
    case KIND_ATTACK_SPELL:
        return SpellLine(it, "HP Eff: -" + std::to_string(it.GetStat(ITEMSTAT_HPEFFECT)), true,
                         true);
    case KIND_HEALING_SPELL:
        return SpellLine(it, "HP Eff: +" + std::to_string(it.GetStat(ITEMSTAT_HPEFFECT)), true,
                         true);
    case KIND_RESURRECT_SPELL:
        return SpellLine(it, "HP Eff: +" + std::to_string(it.GetStat(ITEMSTAT_HPEFFECT)), false,
                         false);
    case KIND_MP_TO_HP_SPELL:
        // StatsReadByKind gives this kind no HP effect stat, so the text is fixed.
        return SpellLine(it, "HP Eff: 3 per MP", false, false);
    case KIND_LEAVE_ONE_HP_SPELL:
        return SpellLine(it, "HP Eff: to 1", true, false);
    case KIND_MISC_STATS:
        return BaseStatsLine(it);
    case KIND_HEALING_POTION:
        return "HP Eff: +" + std::to_string(it.GetStat(ITEMSTAT_HPEFFECT));
    case KIND_MAGIC_POTION:
        return "MP Eff: +" + std::to_string(it.GetStat(ITEMSTAT_MPGIVEN));
    case KIND_MISC_RANGE:
        return "Range: " + Signed(it.GetStat(ITEMSTAT_RANGE));
    case KIND_MISC_APMOD:
        return "AP Mod: " + Signed(it.GetStat(ITEMSTAT_APMOD));
    case KIND_MISC_DP:
        return "DP: " + Signed(it.GetStat(ITEMSTAT_DP));
    case KIND_MISC_RESIST:
        return "Resist: " + Signed(it.GetStat(ITEMSTAT_RESIST));
    default:
        return "";
    }
}

} // namespace content
