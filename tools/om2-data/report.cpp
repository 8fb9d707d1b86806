/*
 * Writes the item list as Markdown, one table for each shop. ItemReport walks the whole item list
 * once per entry of kShops and keeps the items whose category matches. An item whose category is
 * not in kShops therefore does not appear at all.
 */
#include "tools/om2-data/report.h"

#include "tools/om2-data/item_words.h"

namespace content {

namespace {

struct Shop {
    int category;
    const char* title;
};
// The order here is the order of the sections in the report.
constexpr Shop kShops[] = {{CATEGORY_WEAPONS, "Weapon Shop"},
                           {CATEGORY_BODY_ARMOR, "Armor Shop: body armor"},
                           {CATEGORY_HELMETS, "Armor Shop: helmets"},
                           {CATEGORY_SHIELDS, "Armor Shop: shields"},
                           {CATEGORY_ITEMS, "Item Shop"},
                           {CATEGORY_SCROLLS, "Magic Shop"}};

// The names are matched to requirements by index, so their order must be that of the base stats.
// Requirements of 5 at index 1 and 10 at index 3 give "Dex 5, Str 10".
std::string Requirements(const ITEM& it) {
    static const char* const names[kBaseStatCount] = {"End", "Dex", "Int", "Str", "Agi", "Mana"};
    std::string out;
    for (int k = 0; k < kBaseStatCount; ++k)
        if (it.GetRequirement(k))
            out += (out.empty() ? "" : ", ") + std::string(names[k]) + " " +
                   std::to_string(it.GetRequirement(k));
    return out.empty() ? "-" : out;
}

// An unescaped bar in a name or effect would end the table cell early.
std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s)
        out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

} // namespace

std::string ItemReport(std::span<const ITEM> items) {
    std::string out;
    for (const Shop& shop : kShops) {
        out += std::string("\n#### ") + shop.title + "\n\n";
        out += "| Id | Item | Price | Requires | Effect |\n|---|---|---|---|---|\n";
        // The id is the item's position in the list; record 0 is left out.
        for (std::size_t id = 1; id < items.size(); ++id) {
            const ITEM& it = items[id];
            if (it.category != shop.category) continue;
            std::string name = Escaped(it.GetName());
            if (!it.GetSpellName().empty() && it.GetSpellName() != it.GetName())
                name += " (" + Escaped(it.GetSpellName()) + ")";
            out += "| " + std::to_string(id) + " | " + name + " | " +
                   std::to_string(it.GetPrice()) + " | " + Requirements(it) + " | " +
                   Escaped(it.GetEffectText()) + " |\n";
        }
    }
    return out;
}

} // namespace content
