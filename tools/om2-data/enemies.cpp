/*
 * Turns one table row into an ENEMY record and a record back into row fields. CompileEnemy wraps
 * the row in an EnemyReader, whose helpers report a bad field and clear a shared ok flag without
 * stopping, so one run can report several faults of the same row. The spell is read after MP,
 * because its cost is compared with the MP already in the record. The game's own record check
 * comes last and is reached only by a row with no fault so far. EnemyFields lists its values in
 * the order of kEnemyColumns.
 */
#include "tools/om2-data/enemies.h"

#include "data/quest.h"
#include "data/record_check.h"
#include "tools/om2-data/item_checks.h"
#include "tools/om2-data/item_words.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/values.h"

#include <array>

namespace content {

namespace {

constexpr std::array<Named, 2> kGenderNames{{{kGenderMale, "male"}, {kGenderFemale, "female"}}};
constexpr std::array<Named, 3> kBehaviourNames{{{kBehaviorDefensive, "defensive"},
                                                {kBehaviorOffensive, "offensive"},
                                                {kBehaviorAggressive, "aggressive"}}};
// Stands for "no spell" both in the table and as the spell name stored in the record; the match is
// exact, capitals included.
constexpr std::string_view kNoSpellName = "NONE";

struct EnemyReader {
    const Table& table;
    const Row& row;
    Diagnostics& diag;
    bool ok = true;

    const std::string& F(std::string_view column) const { return table.Field(row, column); }
    void Fail(const std::string& message) {
        diag.Error(row.where, message);
        ok = false;
    }
    // ReadInt stands before the && so that it still runs, and reports, after an earlier field has
    // failed. The result is cut to 16 bits, so lo and hi must lie within -32768 to 32767.
    std::int16_t Int(std::string_view column, long lo, long hi) {
        long v = 0;
        ok = ReadInt(row.where, F(column), column, lo, hi, v, diag) && ok;
        return std::int16_t(v);
    }
};

// The table counts in cells and the record in pixels: "3,5" is stored as x 96, y 160. With "-" the
// position stays as the fresh record has it. The text is split at the first comma, and both halves
// are read even if the first is bad.
void ReadCell(EnemyReader& r, ENEMY& e) {
    const std::string& cell = r.F("cell");
    if (cell == kEmptyField) return;
    std::size_t comma = cell.find(',');
    long x = 0, y = 0;
    if (comma == std::string::npos) {
        r.Fail("cell \"" + cell + "\" is not column,row");
        return;
    }
    r.ok =
        ReadInt(r.row.where, cell.substr(0, comma), "cell column", 0, kMapWidth - 1, x, r.diag) &&
        r.ok;
    r.ok = ReadInt(r.row.where, cell.substr(comma + 1), "cell row", 0, kMapHeight - 1, y, r.diag) &&
           r.ok;
    // The largest cell, 39,29, gives 1248 and 928, well within 16 bits.
    e.creature.x = std::int16_t(x * kCellPixels);
    e.creature.y = std::int16_t(y * kCellPixels);
}

// Needs the enemy's MP to be set already. An unknown item ends the reading, but an item of the
// wrong kind or too high a cost is stored all the same; the cleared ok flag is what rejects the
// row.
void ReadSpell(EnemyReader& r, std::span<const ITEM> items, ENEMY& e) {
    const std::string& ref = r.F("spell");
    if (ref == kNoSpellName) {
        e.SetSpell(kNoSpell);
        e.SetSpellName(kNoSpellName);
        return;
    }
    int id = FindItem(items, ref);
    if (id < 0) {
        r.Fail("spell: there is no item \"" + ref + "\"");
        return;
    }
    const ITEM& it = items[std::size_t(id)];
    if (it.kind != KIND_ATTACK_SPELL && it.kind != KIND_LEAVE_ONE_HP_SPELL)
        r.Fail("an enemy casts only attack spells and the one-HP spell; \"" + ref +
               "\" would strike the heroes as an attack");
    // An enemy whose MP just equals the cost passes, as it can cast the spell once.
    if (e.creature.GetMaxMP() < it.GetStat(ITEMSTAT_MPCOST))
        r.Fail("with MP " + std::to_string(e.creature.GetMaxMP()) + " the enemy can never cast \"" +
               ref + "\" (it costs " + std::to_string(it.GetStat(ITEMSTAT_MPCOST)) + ")");
    // The record holds the item id and also its own copy of the spell's name, so the two must be
    // set together.
    e.SetSpell(std::int16_t(id));
    e.SetSpellName(it.GetSpellName());
}

} // namespace

bool CompileEnemy(const Table& table, const Row& row, std::span<const ITEM> items, ENEMY& e,
                  Diagnostics& diag) {
    EnemyReader r{table, row, diag};
    e = ENEMY();
    e.creature.SetMagic("ENEM");
    std::string name = TextOf(r.F("name"));
    if (name.empty() || name.size() >= kNameWidth)
        r.Fail("an enemy needs a name of 1 to 31 characters");
    e.creature.SetName(name);
    ReadCell(r, e);
    e.creature.picture = r.Int("pic", 0, kLastCreaturePicture);
    // The number is tested again after the name is read, since the enemy's picture has a frame for
    // these two genders only.
    int gender = 0;
    r.ok = ReadNamed(row.where, r.F("gender"), "gender", kGenderNames, gender, diag) && r.ok;
    if (gender != kGenderMale && gender != kGenderFemale)
        r.Fail("an enemy's gender picks its picture's frame: male or female");
    e.SetGender(std::int16_t(gender));
    e.creature.stat[STAT_HP] = r.Int("hp", 1, 32767);
    e.creature.stat[STAT_AP] = r.Int("ap", 0, 32767);
    e.creature.stat[STAT_MP] = r.Int("mp", 0, 32767);
    e.creature.stat[STAT_MOVEMENT] = r.Int("move", 1, 40);
    e.creature.stat[STAT_HITPERCENT] = r.Int("hit", 0, 100);
    e.creature.ability[ABILITY_DP] = r.Int("dp", 0, 32767);
    e.creature.ability[ABILITY_APMOD] = r.Int("apmod", -32768, 32767);
    e.creature.ability[ABILITY_RANGE] = r.Int("range", 1, 40);
    e.creature.ability[ABILITY_RESIST] = r.Int("resist", 0, 100);
    e.creature.ability[ABILITY_HITMOD] = r.Int("hitmod", -100, 100);
    int behaviour = 0;
    r.ok = ReadNamed(row.where, r.F("behaviour"), "behaviour", kBehaviourNames, behaviour, diag) &&
           r.ok;
    if (behaviour < kBehaviorDefensive || behaviour > kBehaviorAggressive)
        r.Fail("behaviour is defensive, offensive or aggressive");
    e.SetBehavior(std::int16_t(behaviour));
    e.gold = r.Int("gold", 0, 32767);
    e.creature.hurtSound = r.Int("hurt", 0, kSoundCount - 1);
    e.creature.attackSound = r.Int("attack", 0, kSoundCount - 1);
    // The loop below reads kBaseStatCount values even after a failed read, so it relies on
    // ReadKeyValues to leave one value for each key.
    std::vector<long> base;
    r.ok = ReadKeyValues(row.where, r.F("base"), "base", kBaseKeys, 0, 32767, base, diag) && r.ok;
    for (int k = 0; k < kBaseStatCount; ++k)
        e.creature.stat[k] = std::int16_t(base[std::size_t(k)]);
    ReadSpell(r, items, e);
    e.SetAlive(1);
    e.ResetForBattle();
    // Skipped once a field has failed, so that one bad field does not turn up a second time as a
    // record fault.
    if (r.ok && CheckEnemy(e) != RecordFault::None)
        r.Fail(std::string("the game would refuse this enemy: ") + RecordFaultName(CheckEnemy(e)));
    return r.ok;
}

std::vector<std::string> EnemyFields(const ENEMY& e, std::span<const ITEM> items) {
    const CREATURE& c = e.creature;
    // A position of 0,0 prints as "-", and so does an enemy in the top left cell. Other positions
    // are divided back into cells: x 96 gives column 3.
    std::string cell = c.x == 0 && c.y == 0 ? std::string(kEmptyField)
                                            : std::to_string(c.x / kCellPixels) + "," +
                                                  std::to_string(c.y / kCellPixels);
    // The base stats are the first kBaseStatCount entries of the same array that holds HP, AP and
    // MP.
    std::vector<long> base(c.stat, c.stat + kBaseStatCount);
    return {FieldOf(c.GetName()),
            cell,
            IntText(c.picture),
            NamedText(kGenderNames, e.gender),
            IntText(c.stat[STAT_HP]),
            IntText(c.stat[STAT_AP]),
            IntText(c.stat[STAT_MP]),
            IntText(c.stat[STAT_MOVEMENT]),
            IntText(c.stat[STAT_HITPERCENT]),
            IntText(c.ability[ABILITY_DP]),
            IntText(c.ability[ABILITY_APMOD]),
            IntText(c.ability[ABILITY_RANGE]),
            IntText(c.ability[ABILITY_RESIST]),
            IntText(c.ability[ABILITY_HITMOD]),
            NamedText(kBehaviourNames, e.behavior),
            e.spell == kNoSpell ? std::string(kNoSpellName) : ItemRef(items, e.spell),
            IntText(e.gold),
            IntText(c.hurtSound),
            IntText(c.attackSound),
            KeyValuesText(kBaseKeys, base)};
}

} // namespace content
