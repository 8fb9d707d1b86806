/*
 * Reads and writes the small value formats inside table fields: numbers, named values, key=value
 * pairs and comma lists. The readers of numbers, names and pairs report a bad field to diag and
 * return false, and the text functions write forms that the readers accept. ReadInt and ReadNamed
 * share ParseLong, and ReadKeyValues passes the part after '=' to ReadInt. An empty value is
 * written as kEmptyField so that a table cell is not left blank.
 */
#include "tools/om2-data/values.h"

#include <charconv>

namespace content {

namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

bool ParseLong(std::string_view s, long& out) {
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole field must be used up: "12x" parses as 12 but stops before the x, so it is
    // refused.
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

} // namespace

bool ReadInt(const Where& where, std::string_view field, std::string_view what, long lo, long hi,
             long& out, Diagnostics& diag, EmptyField empty) {
    // A caller that allows an empty field gets 0 without the range test, even if lo is above 0.
    if (empty == EmptyField::Zero && field == kEmptyField) {
        out = 0;
        return true;
    }
    long v = 0;
    if (!ParseLong(field, v)) {
        diag.Error(where, std::string(what) + " " + Quoted(field) + " is not a number");
        return false;
    }
    if (v < lo || v > hi) {
        diag.Error(where, std::string(what) + " " + std::to_string(v) + " is outside " +
                              std::to_string(lo) + " to " + std::to_string(hi));
        return false;
    }
    // The result is written on success only; after a failure the caller's value is unchanged.
    out = v;
    return true;
}

std::string IntText(long v) {
    return std::to_string(v);
}

// Names are tried before numbers. A number is accepted even if no name has that value, so a caller
// with a narrower range must test it afterwards.
bool ReadNamed(const Where& where, std::string_view field, std::string_view what,
               std::span<const Named> names, int& out, Diagnostics& diag) {
    for (const Named& n : names)
        if (n.name == field) {
            out = n.value;
            return true;
        }
    long v = 0;
    if (ParseLong(field, v) && v >= -32768 && v <= 32767) {
        out = int(v);
        return true;
    }
    std::string choices;
    for (const Named& n : names)
        choices += (choices.empty() ? "" : ", ") + std::string(n.name);
    diag.Error(where, std::string(what) + " " + Quoted(field) + " is none of " + choices);
    return false;
}

// The first name with the value wins, so the order of the list decides which of several words is
// written.
std::string NamedText(std::span<const Named> names, int value) {
    for (const Named& n : names)
        if (n.value == value) return std::string(n.name);
    return std::to_string(value);
}

bool ReadKeyValues(const Where& where, std::string_view field, std::string_view what,
                   std::span<const std::string_view> keys, long lo, long hi, std::vector<long>& out,
                   Diagnostics& diag) {
    // One number per key, in the order of keys; a key that is not mentioned stays 0. With keys a
    // and b, the field "b=5" gives 0, 5.
    out.assign(keys.size(), 0);
    if (field == kEmptyField) return true;
    std::vector<bool> seen(keys.size(), false);
    bool ok = true;
    std::size_t pos = 0;
    while (pos < field.size()) {
        std::size_t sp = field.find(' ', pos);
        std::string_view pair = field.substr(pos, sp == std::string_view::npos ? sp : sp - pos);
        pos = sp == std::string_view::npos ? field.size() : sp + 1;
        // Two spaces in a row make an empty pair, which is passed over.
        if (pair.empty()) continue;
        std::size_t eq = pair.find('=');
        // Without '=' this is the whole pair, which may even match a key, so the missing '=' is
        // tested separately below.
        std::string_view key = pair.substr(0, eq);
        std::size_t k = 0;
        while (k < keys.size() && keys[k] != key)
            ++k;
        if (eq == std::string_view::npos || k == keys.size()) {
            diag.Error(where, std::string(what) + ": " + Quoted(pair) +
                                  " is not key=value with a known key");
            ok = false;
            continue;
        }
        if (seen[k]) {
            diag.Error(where, std::string(what) + ": " + Quoted(key) + " is given twice");
            ok = false;
            continue;
        }
        seen[k] = true;
        // ReadInt comes before "&& ok" so that later pairs are still read and reported after a
        // fault.
        ok = ReadInt(where, pair.substr(eq + 1), std::string(what) + " " + std::string(key), lo, hi,
                     out[k], diag) &&
             ok;
    }
    return ok;
}

std::string KeyValuesText(std::span<const std::string_view> keys, std::span<const long> values) {
    std::string out;
    for (std::size_t k = 0; k < keys.size() && k < values.size(); ++k) {
        // Zeros can be dropped because ReadKeyValues fills in 0 for a key that is not there.
        if (values[k] == 0) continue;
        if (!out.empty()) out += ' ';
        out += std::string(keys[k]) + "=" + std::to_string(values[k]);
    }
    return out.empty() ? std::string(kEmptyField) : out;
}

std::vector<std::string> SplitList(std::string_view field) {
    std::vector<std::string> out;
    if (field == kEmptyField || field.empty()) return out;
    std::size_t pos = 0;
    // The "<=" lets a trailing comma count: "a," gives "a" and an empty item.
    while (pos <= field.size()) {
        std::size_t comma = field.find(',', pos);
        std::string_view item =
            field.substr(pos, comma == std::string_view::npos ? comma : comma - pos);
        // Spaces around an item are dropped, which lets SplitList read the ", " that ListText
        // writes.
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        out.emplace_back(item);
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    return out;
}

std::string ListText(const std::vector<std::string>& items) {
    if (items.empty()) return std::string(kEmptyField);
    std::string out;
    for (const std::string& s : items)
        out += (out.empty() ? "" : ", ") + s;
    return out;
}

std::string TextOf(std::string_view field) {
    return field == kEmptyField ? std::string() : std::string(field);
}

// The counterpart of TextOf. A text that is itself kEmptyField comes back from TextOf as empty.
std::string FieldOf(std::string_view text) {
    return text.empty() ? std::string(kEmptyField) : std::string(text);
}

} // namespace content
