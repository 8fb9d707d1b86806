/*
 * Compiles the rows of the preset parties into PARTY records and writes such records back as rows.
 * CompileParties starts from blank parties, sends name rows to ReadPartyName and member rows to
 * CompileHero, and uses a grid of seen slots to find doubles and gaps. Only when no error is
 * recorded does CheckParty test the finished records. PartiesText writes a name row and then the
 * member rows for each party, under the columns that PartyColumns gives.
 */
#include "tools/om2-data/parties.h"

#include "data/record_check.h"
#include "tools/om2-data/heroes.h"
#include "tools/om2-data/values.h"

namespace content {

namespace {

PARTY BlankParty() {
    PARTY p;
    p.SetMagic("PART");
    p.SetCount(kPartySize);
    p.SetStartingGold();
    // No row fills slot 0, so its tag is set here.
    p.member[0].creature.SetMagic("PMEM");
    return p;
}

void ReadPartyName(const Table& table, const Row& row, PARTY& party, Diagnostics& diag) {
    std::string name = TextOf(table.Field(row, "name"));
    if (name.empty() || name.size() >= kPartyNameWidth)
        diag.Error(row.where, "a party needs a name of 1 to 49 characters");
    for (const std::string& c : kHeroColumns)
        if (c != "name" && table.Field(row, c) != kEmptyField)
            diag.Error(row.where, "the line that names a party has \"-\" in every other column");
    CopyBoundedText(party.name, kPartyNameWidth, name);
}

} // namespace

std::vector<std::string> PartyColumns() {
    std::vector<std::string> c{"party", "slot"};
    c.insert(c.end(), kHeroColumns.begin(), kHeroColumns.end());
    return c;
}

std::vector<PARTY> CompileParties(const Table& table, std::span<const ITEM> items,
                                  Diagnostics& diag) {
    std::vector<PARTY> parties(kPresetPartyCount, BlankParty());
    std::vector<std::vector<bool>> seen(kPresetPartyCount, std::vector<bool>(kPartySize, false));
    for (const Row& row : table.Rows()) {
        // slot stays 0 for a name row, which lets place 0 of seen stand for the name; member rows
        // accept only 1 and up.
        long p = 0, slot = 0;
        if (!ReadInt(row.where, table.Field(row, "party"), "party", 0, kPresetPartyCount - 1, p,
                     diag))
            continue;
        bool nameRow = table.Field(row, "slot") == kEmptyField;
        if (!nameRow &&
            !ReadInt(row.where, table.Field(row, "slot"), "slot", 1, kPartySize - 1, slot, diag))
            continue;
        // A vector<bool> element comes back as a proxy that refers to its bit, so taken = true
        // below does change seen. Declared as bool it would be a copy, and doubles would pass.
        auto taken = seen[std::size_t(p)][std::size_t(slot)];
        if (taken) {
            diag.Error(row.where,
                       "party " + std::to_string(p) +
                           (nameRow ? " is named twice"
                                    : " slot " + std::to_string(slot) + " is given twice"));
            continue;
        }
        taken = true;
        PARTY& party = parties[std::size_t(p)];
        if (nameRow)
            ReadPartyName(table, row, party, diag);
        else
            CompileHero(table, row, items, party.member[slot], diag);
    }
    for (std::size_t p = 0; p < kPresetPartyCount; ++p)
        for (int slot = 0; slot < kPartySize; ++slot)
            if (!seen[p][std::size_t(slot)])
                diag.Error(table.File(),
                           "party " + std::to_string(p) +
                               (slot == 0 ? " has no name line"
                                          : " has no member in slot " + std::to_string(slot)));
    // Failed is asked first for each party, so a refused one ends the checking of those after it.
    for (const PARTY& party : parties)
        if (!diag.Failed() && CheckParty(party) != RecordFault::None)
            diag.Error(table.File(), std::string("the game would refuse a party: ") +
                                         RecordFaultName(CheckParty(party)));
    return parties;
}

std::string PartiesText(std::span<const PARTY> parties, std::span<const ITEM> items) {
    std::string out = JoinRow(PartyColumns()) + "\n";
    for (std::size_t p = 0; p < parties.size(); ++p) {
        // The name goes into the third column, so kHeroColumns has to start with "name"; the
        // resize fills the rest with the empty field that ReadPartyName asks for.
        std::vector<std::string> nameRow{std::to_string(p), std::string(kEmptyField),
                                         FieldOf(parties[p].GetName())};
        nameRow.resize(PartyColumns().size(), std::string(kEmptyField));
        out += JoinRow(nameRow) + "\n";
        for (int slot = 1; slot < kPartySize; ++slot) {
            std::vector<std::string> f{std::to_string(p), std::to_string(slot)};
            std::vector<std::string> h = HeroFields(parties[p].member[slot], items);
            f.insert(f.end(), h.begin(), h.end());
            out += JoinRow(f) + "\n";
        }
    }
    return out;
}

} // namespace content
