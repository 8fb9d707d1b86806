/*
 * Compiles the two tables of keyed heroes and prints them back. CompileKeyed and KeyedText serve
 * both: the first puts each row's hero at the index its key names, so rows may stand in any order,
 * and the second writes a header and then one row per hero with the index as key. Premade heroes
 * go through a second pass that holds each to the gender, species and class of its place. The
 * returned vector has its full size even when rows were bad, so only diag tells whether the table
 * was sound.
 */
#include "tools/om2-data/hero_files.h"

#include "tools/om2-data/heroes.h"
#include "tools/om2-data/values.h"

namespace content {

namespace {

// The species and class that line i of the premade list names ("Dwarven
// Warrior" ...); the women's list reads Countess and Princess.
struct Label {
    const char* species;
    const char* male;
    const char* female;
};
// The order is fixed, as a hero's id modulo 21 picks the entry: ids 15 and 36 both take the
// Vampire, one as Count and the other as Countess.
constexpr Label kLabels[kPremadePerGender] = {
    {"Dwarf", "Warrior", "Warrior"},     {"Elf", "Warrior", "Warrior"},
    {"Elf", "Wizard", "Wizard"},         {"Gnome", "Magician", "Magician"},
    {"Goblin", "Warrior", "Warrior"},    {"Human", "General", "General"},
    {"Human", "Paladin", "Paladin"},     {"Human", "Warrior", "Warrior"},
    {"Human", "Wizard", "Wizard"},       {"Liche", "Wizard", "Wizard"},
    {"Ogre", "Warrior", "Warrior"},      {"Orc", "Shaman", "Shaman"},
    {"Orc", "Warrior", "Warrior"},       {"Skeleton", "Warrior", "Warrior"},
    {"Troll", "Warrior", "Warrior"},     {"Vampire", "Count", "Countess"},
    {"Zombie", "Warrior", "Warrior"},    {"Centaur", "Warrior", "Warrior"},
    {"Velkari", "Warrior", "Warrior"},   {"Gnome", "Prince", "Princess"},
    {"Human", "Enchanter", "Enchanter"},
};

std::vector<std::string> WithKey(const char* key) {
    std::vector<std::string> c{key};
    c.insert(c.end(), kHeroColumns.begin(), kHeroColumns.end());
    return c;
}

// Reads rows keyed 0 to count - 1, each once.
std::vector<HERO> CompileKeyed(const Table& table, const char* key, std::size_t count,
                               std::span<const ITEM> items, Diagnostics& diag,
                               std::vector<Where>& where) {
    // An index that no valid row fills keeps its default hero and its empty Where.
    std::vector<HERO> heroes(count);
    std::vector<bool> seen(count, false);
    where.assign(count, Where{});
    for (const Row& row : table.Rows()) {
        long i = 0;
        // A row with a bad key is dropped whole: its hero is not checked, and the index it was
        // meant for is reported missing below unless another row fills it.
        if (!ReadInt(row.where, table.Field(row, key), key, 0, long(count) - 1, i, diag)) continue;
        // The first row with a key wins; the later one is reported and not compiled.
        if (seen[std::size_t(i)]) {
            diag.Error(row.where, std::string(key) + " " + std::to_string(i) + " is given twice");
            continue;
        }
        // Marked before the hero is compiled, so a faulty hero is reported for its faults and not
        // as missing too. CompileHero's result can be ignored because its faults are already in
        // diag.
        seen[std::size_t(i)] = true;
        where[std::size_t(i)] = row.where;
        CompileHero(table, row, items, heroes[std::size_t(i)], diag);
    }
    for (std::size_t i = 0; i < count; ++i)
        if (!seen[i])
            diag.Error(table.File(), std::string(key) + " " + std::to_string(i) + " is missing");
    return heroes;
}

// The key goes first in the header and in each row, so the columns line up with WithKey.
std::string KeyedText(const char* key, std::span<const HERO> heroes, std::span<const ITEM> items) {
    std::string out = JoinRow(WithKey(key)) + "\n";
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        std::vector<std::string> f{std::to_string(i)};
        std::vector<std::string> h = HeroFields(heroes[i], items);
        f.insert(f.end(), h.begin(), h.end());
        out += JoinRow(f) + "\n";
    }
    return out;
}

} // namespace

std::vector<std::string> PremadeColumns() {
    return WithKey("id");
}
std::vector<std::string> QuestHeroColumns() {
    return WithKey("quest");
}

std::vector<HERO> CompilePremadeHeroes(const Table& table, std::span<const ITEM> items,
                                       Diagnostics& diag) {
    std::vector<Where> where;
    std::vector<HERO> heroes = CompileKeyed(table, "id", kPremadeCount, items, diag, where);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (where[i].line == 0) continue;
        // For id 25, the hero must be female, and 25 modulo 21 is 4, so she must be a Goblin
        // Warrior.
        bool female = i >= kPremadePerGender;
        const Label& label = kLabels[i % kPremadePerGender];
        if (heroes[i].gender != (female ? kGenderFemale : kGenderMale))
            diag.Error(where[i], std::string("premade heroes 0-20 are men and 21-41 women"));
        if (heroes[i].GetSpecies() != label.species ||
            heroes[i].GetClass() != (female ? label.female : label.male))
            diag.Error(where[i], std::string("line ") + std::to_string(i % kPremadePerGender) +
                                     " of the premade list is a " + label.species + " " +
                                     (female ? label.female : label.male));
    }
    return heroes;
}

std::vector<HERO> CompileQuestHeroes(const Table& table, std::span<const ITEM> items,
                                     Diagnostics& diag) {
    // CompileKeyed fills this, but quest heroes have no fixed list to be compared with.
    std::vector<Where> where;
    return CompileKeyed(table, "quest", kQuestHeroCount, items, diag, where);
}

std::string PremadeText(std::span<const HERO> heroes, std::span<const ITEM> items) {
    return KeyedText("id", heroes, items);
}

std::string QuestHeroText(std::span<const HERO> heroes, std::span<const ITEM> items) {
    return KeyedText("quest", heroes, items);
}

} // namespace content
