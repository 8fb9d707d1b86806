// Reading and writing the fields of the content tables: numbers in a range,
// words from a fixed list, "key=value" lists and comma-separated lists of
// names. A field that does not read is reported at its row.
#pragma once

#include "tools/om2-data/diagnostics.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

constexpr std::string_view kEmptyField = "-";

struct Named {
    int value;
    std::string_view name;
};

// What an empty field ("-") of a number column means.
enum class EmptyField { Error, Zero };
// A whole number from lo to hi; "-" as the caller says.
bool ReadInt(const Where& where, std::string_view field, std::string_view what, long lo, long hi,
             long& out, Diagnostics& diag, EmptyField empty = EmptyField::Error);
std::string IntText(long v);

// One of the words of the list, or its number.
bool ReadNamed(const Where& where, std::string_view field, std::string_view what,
               std::span<const Named> names, int& out, Diagnostics& diag);
std::string NamedText(std::span<const Named> names, int value);

// "key=value ..." with keys from the list, each at most once; "-" is empty.
// out receives one value per key, 0 where the key is absent.
bool ReadKeyValues(const Where& where, std::string_view field, std::string_view what,
                   std::span<const std::string_view> keys, long lo, long hi, std::vector<long>& out,
                   Diagnostics& diag);
// The non-zero values in key order, or "-".
std::string KeyValuesText(std::span<const std::string_view> keys, std::span<const long> values);

// "a, b, c"; "-" is the empty list.
std::vector<std::string> SplitList(std::string_view field);
std::string ListText(const std::vector<std::string>& items);

// A text field: "-" is the empty text.
std::string TextOf(std::string_view field);
std::string FieldOf(std::string_view text);

} // namespace content
