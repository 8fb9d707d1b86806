/*
 * Builds a HERO record from a table row and lists a record's fields again. CompileHero starts from
 * a blank member and sets the base stats before any item is worn, because each worn item's
 * requirements are tested against them. A HeroReader shared by the steps reports faults and clears
 * its ok flag, and items are handled only while the row has none. Worn items enter the inventory
 * first, in slot order, then the carried ones. HeroFields tells the two apart again by the
 * inventory positions that the slots point to.
 */
#include "tools/om2-data/heroes.h"

#include "data/record_check.h"
#include "tools/om2-data/item_checks.h"
#include "tools/om2-data/item_words.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/values.h"

#include <algorithm>

namespace content {

namespace {

constexpr std::size_t kEditorTextChars = 30;
constexpr std::array<Named, 2> kGenderNames{{{kGenderMale, "male"}, {kGenderFemale, "female"}}};

struct HeroReader {
    const Table& table;
    const Row& row;
    std::span<const ITEM> items;
    Diagnostics& diag;
    bool ok = true;

    const std::string& F(std::string_view column) const { return table.Field(row, column); }
    void Fail(const std::string& message) {
        diag.Error(row.where, message);
        ok = false;
    }
    // The text is returned even when it was refused, so the caller must go by ok and not by the
    // result.
    std::string Text(std::string_view column) {
        std::string text = TextOf(F(column));
        if (text.empty())
            Fail(std::string("a hero needs a ") + std::string(column));
        else if (text.size() > kEditorTextChars)
            Fail(std::string(column) + " \"" + text +
                 "\" is longer than the member editor's 30 characters");
        return text;
    }
    long Int(std::string_view column, long lo, long hi) {
        long v = 0;
        ok = ReadInt(row.where, F(column), column, lo, hi, v, diag) && ok;
        return v;
    }
    // Unknown names are reported and left out, so the result may be shorter than the field.
    // Repeated names are kept: a hero may carry two of the same item.
    std::vector<int> ItemList(std::string_view column) {
        std::vector<int> ids;
        for (const std::string& ref : SplitList(F(column))) {
            int id = FindItem(items, ref);
            if (id < 0)
                Fail(std::string(column) + ": there is no item \"" + ref + "\"");
            else
                ids.push_back(id);
        }
        return ids;
    }
};

// Six stats of 60, 60, 70, 70, 70 and 70 add up to 400 and pass. The values are read and passed to
// Init in the order of kBaseKeys, and Init runs even if the sum is wrong.
void SetBaseStats(HeroReader& r, HERO& hero) {
    long v[kBaseStatCount];
    long sum = 0;
    for (int k = 0; k < kBaseStatCount; ++k)
        sum += v[k] = r.Int(kBaseKeys[std::size_t(k)], 1, 100);
    if (sum != kStatPointsTotal)
        r.Fail("the base stats add up to " + std::to_string(sum) + ", not 400");
    long pic = r.Int("pic", 0, kLastHeroPicture);
    hero.Init(0, 0, 1, 0, 0, std::int16_t(v[0]), std::int16_t(v[1]), std::int16_t(v[2]),
              std::int16_t(v[3]), std::int16_t(v[4]), std::int16_t(v[5]), std::int16_t(pic));
}

// Checks one worn item against the slots already taken and the hero's stats.
bool CanWear(HeroReader& r, const HERO& hero, int id, const std::vector<int>& worn) {
    const ITEM& it = r.items[std::size_t(id)];
    std::string name(it.GetName());
    int slot = SlotOfKind(it.kind);
    // Items up to kNoSpellItem stand for empty slots or for no spell, so they are refused even
    // where their kind has a slot.
    if (slot < 0 || id <= kNoSpellItem) {
        r.Fail("\"" + name + "\" cannot be worn");
        return false;
    }
    // Such an item would change the base stats that have just been checked to add up to 400.
    if (it.kind == KIND_MISC_STATS) {
        r.Fail("\"" + name + "\" changes base stats; a hero from a file cannot start wearing it");
        return false;
    }
    for (int other : worn)
        if (SlotOfKind(r.items[std::size_t(other)].kind) == slot) {
            r.Fail("\"" + name + "\" and \"" + std::string(r.items[std::size_t(other)].GetName()) +
                   "\" are worn in the same slot");
            return false;
        }
    // A stat that just equals the requirement is enough.
    for (int k = 0; k < kBaseStatCount; ++k)
        if (hero.creature.GetStat(k) < it.GetRequirement(k)) {
            r.Fail("the base stats are too low to wear \"" + name + "\"");
            return false;
        }
    return true;
}

void WearAndCarry(HeroReader& r, HERO& hero) {
    std::vector<int> wears = r.ItemList("wears");
    std::vector<int> carries = r.ItemList("carries");
    // Slot order makes the inventory layout independent of the order in the field. The sort is
    // stable, so of two items for one slot the one named first is kept and the other refused.
    std::stable_sort(wears.begin(), wears.end(), [&](int a, int b) {
        return SlotOfKind(r.items[std::size_t(a)].kind) < SlotOfKind(r.items[std::size_t(b)].kind);
    });
    // Checked before anything is added, so the items added below fit into the pack: 7 worn and 18
    // carried are allowed, 8 and 18 are not.
    if (wears.size() + carries.size() > std::size_t(kInventorySize - kFirstPackPosition)) {
        r.Fail("a hero carries at most 25 items");
        return;
    }
    std::vector<int> worn;
    bool twoHanded = false, shield = false;
    for (int id : wears) {
        // A refused item goes neither into the inventory nor into worn, so it cannot block its
        // slot for the next one.
        if (!CanWear(r, hero, id, worn)) continue;
        const ITEM& it = r.items[std::size_t(id)];
        twoHanded = twoHanded || (it.kind == KIND_WEAPON && it.IsTwoHanded());
        shield = shield || it.kind == KIND_SHIELD;
        worn.push_back(id);
        // AddItem gives the inventory position, and it is this position, not the item id, that the
        // slot stores.
        hero.EquipInSlot(SlotOfKind(it.kind), hero.AddItem(std::uint16_t(id)));
    }
    // Weapon and shield use different slots, so the slot test in CanWear does not catch this pair.
    if (twoHanded && shield) r.Fail("a two-handed weapon cannot be worn with a shield");
    for (int id : carries) {
        if (id <= kNoSpellItem)
            r.Fail("\"" + std::string(r.items[std::size_t(id)].GetName()) +
                   "\" is not a thing to carry");
        else
            hero.AddItem(std::uint16_t(id));
    }
}

} // namespace

bool CompileHero(const Table& table, const Row& row, std::span<const ITEM> items, HERO& hero,
                 Diagnostics& diag) {
    HeroReader r{table, row, items, diag};
    hero = HERO();
    hero.creature.SetMagic("PMEM");
    SetBaseStats(r, hero);
    int gender = 0;
    r.ok = ReadNamed(row.where, r.F("gender"), "gender", kGenderNames, gender, diag) && r.ok;
    if (gender != kGenderMale && gender != kGenderFemale) r.Fail("a hero is male or female");
    hero.SetGender(std::int16_t(gender));
    hero.creature.SetName(r.Text("name"));
    hero.SetSpecies(r.Text("species"));
    hero.SetClass(r.Text("class"));
    hero.UpdateStatPointsLeft();
    // With bad stats or an earlier fault, the requirement messages would mislead, so the items are
    // left alone.
    if (r.ok) WearAndCarry(r, hero);
    hero.ResetForBattle();
    if (r.ok && CheckHero(hero) != RecordFault::None)
        r.Fail(std::string("the game would refuse this hero: ") + RecordFaultName(CheckHero(hero)));
    return r.ok;
}

std::vector<std::string> HeroFields(const HERO& hero, std::span<const ITEM> items) {
    std::vector<std::string> f{FieldOf(hero.creature.GetName()),
                               NamedText(kGenderNames, hero.gender), FieldOf(hero.GetSpecies()),
                               FieldOf(hero.GetClass()), IntText(hero.creature.picture)};
    for (int k = 0; k < kBaseStatCount; ++k)
        f.push_back(IntText(hero.creature.GetStat(k)));
    std::vector<std::string> wears, carries;
    std::vector<bool> worn(kInventorySize, false);
    for (int k = 0; k < kSlotCount; ++k) {
        // A position below kFirstPackPosition means that nothing is worn in this slot.
        int p = hero.equipped[k];
        if (p >= kFirstPackPosition && p < kInventorySize) {
            worn[std::size_t(p)] = true;
            wears.push_back(ItemRef(items, hero.inventory[p]));
        }
    }
    // Worn items are skipped by position, not by id, so a second copy of a worn item is still
    // listed as carried. Id 0 marks an empty position.
    for (int p = kFirstPackPosition; p < kInventorySize; ++p)
        if (hero.inventory[p] && !worn[std::size_t(p)])
            carries.push_back(ItemRef(items, hero.inventory[p]));
    f.push_back(ListText(wears));
    f.push_back(ListText(carries));
    return f;
}

} // namespace content
