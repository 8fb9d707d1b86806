/*
 * Turns the rows of the item table into ITEM records and back into rows. CompileItems places each
 * row by its id, reads it through ItemReader into a record of its own and keeps that record only
 * if CheckItemRow accepts it too. The check of the whole table follows only when no error has been
 * recorded. ItemsText writes records out as rows again, while FindItem and ItemRef turn references
 * to items into ids and back.
 */
#include "tools/om2-data/items.h"

#include "tools/om2-data/item_checks.h"
#include "tools/om2-data/item_words.h"
#include "tools/om2-data/values.h"

#include <climits>

namespace content {

namespace {

constexpr std::string_view kGenerated = "*";

struct ItemReader {
    const Table& table;
    const Row& row;
    Diagnostics& diag;
    bool ok = true;

    const std::string& F(std::string_view column) const { return table.Field(row, column); }

    long Int(std::string_view column, long lo, long hi, EmptyField empty = EmptyField::Error) {
        long v = 0;
        // ReadInt stands before && ok, because the other order would skip the call after a failure
        // and hide later errors in the same row.
        ok = ReadInt(row.where, F(column), column, lo, hi, v, diag, empty) && ok;
        return v;
    }
    bool Text(std::string_view column, std::size_t maxChars, char* field, std::size_t width) {
        std::string text = TextOf(F(column));
        if (text.size() > maxChars) {
            diag.Error(row.where, std::string(column) + " \"" + text + "\" is longer than " +
                                      std::to_string(maxChars) + " characters");
            return ok = false;
        }
        SetFieldText(field, width, text, maxChars);
        return true;
    }
};

// Fills item from its row; false when a field does not read.
bool ReadItemRow(ItemReader& r, ITEM& item) {
    int kind = 0, shop = 0;
    r.ok = ReadNamed(r.row.where, r.F("kind"), "kind", kKindNames, kind, r.diag) && r.ok;
    r.ok = ReadNamed(r.row.where, r.F("shop"), "shop", kShopNames, shop, r.diag) && r.ok;
    item.kind = std::int16_t(kind);
    item.category = std::int16_t(shop);
    // The limits are one less than the widths, which keeps the last byte of each field clear of
    // text.
    r.Text("name", kNameWidth - 1, item.name, kNameWidth);
    r.Text("spell", kItemSpellNameWidth - 1, item.spellName, kItemSpellNameWidth);
    item.price = std::int32_t(r.Int("price", 0, INT32_MAX));
    item.picture = std::int16_t(r.Int("pic", 0, 32767));
    item.effectPicture = std::int16_t(r.Int("fx", 0, 32767));
    item.sound = std::int16_t(r.Int("sound", 0, 32767));
    item.area = std::int16_t(r.Int("area", 0, 32767, EmptyField::Zero));
    // The table counts hands and the record holds a flag: 2 hands give 1, 1 hand gives 0.
    item.twoHanded = std::int16_t(r.Int("hands", 1, 2) == 2 ? 1 : 0);
    std::vector<long> v;
    r.ok =
        ReadKeyValues(r.row.where, r.F("requires"), "requires", kBaseKeys, 0, 32767, v, r.diag) &&
        r.ok;
    // The loop runs even if the list did not read, so ReadKeyValues has to leave kBaseStatCount
    // values in v either way.
    for (int k = 0; k < kBaseStatCount; ++k)
        item.requirement[k] = std::int16_t(v[k]);
    r.ok = ReadKeyValues(r.row.where, r.F("stats"), "stats", kStatKeys, -32768, 32767, v, r.diag) &&
           r.ok;
    for (int k = 0; k < kItemStatCount; ++k)
        item.stat[k] = std::int16_t(v[k]);
    const std::string& desc = r.F("description");
    // DescribeItem reads the kind, area, hands and stats, so this has to come after they are
    // filled.
    std::string text = desc == kGenerated ? DescribeItem(item) : TextOf(desc);
    if (text.size() > kItemDescriptionWidth - 1) {
        r.diag.Error(r.row.where, "the description \"" + text + "\" is longer than " +
                                      std::to_string(kItemDescriptionWidth - 1) + " characters");
        r.ok = false;
    }
    SetFieldText(item.description, kItemDescriptionWidth, text, kItemDescriptionWidth - 1);
    return r.ok;
}

} // namespace

std::vector<ITEM> CompileItems(const Table& table, Diagnostics& diag) {
    std::vector<ITEM> items(kItemCount, ITEM{});
    std::vector<Where> where(kItemCount);
    std::vector<bool> seen(kItemCount, false);
    for (const Row& row : table.Rows()) {
        long id = 0;
        if (!ReadInt(row.where, table.Field(row, "id"), "id", 0, kItemCount - 1, id, diag))
            continue;
        if (seen[std::size_t(id)]) {
            diag.Error(row.where, "item " + std::to_string(id) + " is given twice");
            continue;
        }
        // Marked before the row is read, so that a faulty row is not reported as missing as well.
        seen[std::size_t(id)] = true;
        where[std::size_t(id)] = row.where;
        ItemReader reader{table, row, diag};
        ITEM item{};
        if (ReadItemRow(reader, item) && CheckItemRow(row.where, int(id), item, diag))
            items[std::size_t(id)] = item;
    }
    for (int id = 0; id < kItemCount; ++id)
        if (!seen[std::size_t(id)])
            diag.Error(table.File(), "item " + std::to_string(id) + " is missing");
    if (!diag.Failed()) CheckItemTable(items, where, diag);
    return items;
}

std::string ItemsText(std::span<const ITEM> items) {
    std::string out = JoinRow(kItemColumns) + "\n";
    for (std::size_t id = 0; id < items.size(); ++id) {
        const ITEM& it = items[id];
        std::vector<long> req(it.requirement, it.requirement + kBaseStatCount);
        std::vector<long> st(it.stat, it.stat + kItemStatCount);
        std::string desc(it.GetEffectText());
        // An area of 0 goes out as the empty field, which ReadItemRow accepts as zero.
        out += JoinRow({std::to_string(id), FieldOf(it.GetName()), NamedText(kKindNames, it.kind),
                        NamedText(kShopNames, it.category), IntText(it.price), IntText(it.picture),
                        IntText(it.effectPicture), IntText(it.sound),
                        it.area ? IntText(it.area) : std::string(kEmptyField),
                        it.twoHanded ? "2" : "1", KeyValuesText(kBaseKeys, req),
                        KeyValuesText(kStatKeys, st), FieldOf(it.GetSpellName()),
                        desc == DescribeItem(it) ? std::string(kGenerated) : FieldOf(desc)}) +
               "\n";
    }
    return out;
}

int FindItem(std::span<const ITEM> items, std::string_view ref) {
    if (ref.size() > 1 && ref.front() == '#') {
        int id = 0;
        for (char c : ref.substr(1)) {
            // The test against 100000 comes before the multiplication, so id reaches 1000009 at
            // most and cannot overflow. A stray character, as in "#12a", gives -1 without a search
            // by name.
            if (c < '0' || c > '9' || id > 100000) return -1;
            id = id * 10 + (c - '0');
        }
        return id < int(items.size()) ? id : -1;
    }
    // The first match wins, so of two items with one name only the lower id is found by it.
    for (std::size_t id = 0; id < items.size(); ++id)
        if (items[id].GetName() == ref) return int(id);
    return -1;
}

// Looking the name up again catches shared names and names that read as an id: an item 9 called
// "#5" would lead to item 5, so it is written "#9".
std::string ItemRef(std::span<const ITEM> items, int id) {
    if (id >= 0 && id < int(items.size()) &&
        FindItem(items, items[std::size_t(id)].GetName()) == id)
        return std::string(items[std::size_t(id)].GetName());
    return "#" + std::to_string(id);
}

} // namespace content
