/*
 * Checks that the sounds used by items and enemies are in the sound catalogue. The catalogue's
 * numbers are gathered into a set first, then the users are looked up in it. Faults go to diag and
 * nothing is returned.
 */
#include "tools/om2-data/sounds.h"

#include "data/record_image.h"
#include "tools/om2-data/item_words.h"
#include "tools/om2-data/values.h"

#include <set>
#include <string>

namespace content {

void CheckSoundsListed(const Table& catalogue, std::span<const ITEM> items,
                       std::span<const ENEMY> enemies, Diagnostics& diag) {
    const char* column = nullptr;
    // The first of these columns that exists is used, even if the table has several.
    for (const char* c : {"id", "number", "sound"})
        if (catalogue.HasColumn(c)) {
            column = c;
            break;
        }
    if (column == nullptr) return;
    std::set<long> listed;
    for (const Row& row : catalogue.Rows()) {
        long n = 0;
        if (ReadInt(row.where, catalogue.Field(row, column), "sound number", 0, kSoundCount - 1, n,
                    diag))
            listed.insert(n);
    }
    // Reports per use, so one missing number shared by two enemies gives a message for each.
    auto need = [&](long n, const std::string& who) {
        if (!listed.count(n))
            diag.Error(catalogue.File(),
                       "sound " + std::to_string(n) + " (" + who + ") is not in the catalogue");
    };
    // For other kinds of item the sound field is not checked.
    for (const ITEM& it : items)
        if (it.kind == KIND_WEAPON || IsSpellKind(it.kind) || it.kind == KIND_HEALING_POTION ||
            it.kind == KIND_MAGIC_POTION)
            need(it.sound, std::string(it.GetName()));
    for (const ENEMY& e : enemies) {
        need(e.creature.hurtSound, std::string(e.creature.GetName()) + " hurt");
        need(e.creature.attackSound, std::string(e.creature.GetName()) + " attack");
    }
}

} // namespace content
