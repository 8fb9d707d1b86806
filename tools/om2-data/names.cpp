/*
 * Compiles the table of program texts into two lists and writes them out as a C++ header.
 * CompileNames divides the rows by their table column, checks each text on the way and the list
 * lengths at the end. Problems go to diag and the lists are returned regardless, so a caller has
 * to look at diag before using them. NamesHeader turns each list into an array of string literals.
 */
#include "tools/om2-data/names.h"

#include "data/quest.h"
#include "tools/om2-data/lettering.h"

namespace content {

namespace {

// Quotes and backslashes need a backslash inside a literal: a"b becomes "a\"b".
std::string CString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void CheckTitle(const Where& where, const std::string& title, Diagnostics& diag) {
    // A missing character does not end the check; the width is still measured, with a hyphen's
    // width in its place.
    if (char c = MissingGlyph(title))
        diag.Error(where, std::string("the title lettering has no '") + c + "'");
    if (LetteringWidth(title, Lettering::Large) > kQuestTitleWidth)
        diag.Error(where, "the title is wider than the quest map's " +
                              std::to_string(kQuestTitleWidth) + " pixels");
}

void WriteArray(std::string& out, const char* comment, const char* name,
                const std::vector<std::string>& texts, bool nullEnd) {
    out += std::string("// ") + comment + "\n";
    out += std::string("inline constexpr const char* ") + name + "[] = {\n";
    for (const std::string& s : texts)
        out += "    " + CString(s) + ",\n";
    if (nullEnd) out += "    nullptr,\n";
    out += "};\n";
}

} // namespace

NameTables CompileNames(const Table& table, Diagnostics& diag) {
    NameTables names;
    for (const Row& row : table.Rows()) {
        const std::string& kind = table.Field(row, "table");
        const std::string& text = table.Field(row, "text");
        if (kind == "first_name") {
            if (text.empty() || text.size() > 30)
                diag.Error(row.where, "a first name has 1 to 30 characters");
            else if (!names.firstNames.empty() && !(names.firstNames.back() < text))
                diag.Error(row.where,
                           "the first names are listed in alphabetical order, each once");
            // Faulty names are kept too, so that the count below does not report a second error
            // for them.
            names.firstNames.push_back(text);
        } else if (kind == "quest_title") {
            CheckTitle(row.where, text, diag);
            names.questTitles.push_back(text);
        } else {
            diag.Error(row.where, "table \"" + kind + "\" is none of first_name, quest_title");
        }
    }
    if (names.firstNames.size() != kFirstNameCount)
        diag.Error(table.File(), "the member editor offers 42 first names, not " +
                                     std::to_string(names.firstNames.size()));
    if (names.questTitles.size() != kQuestCount)
        diag.Error(table.File(),
                   "there are four quest titles, not " + std::to_string(names.questTitles.size()));
    return names;
}

std::string NamesHeader(const NameTables& names) {
    std::string out =
        "// Made by om2-data from content/names.tsv; change that file, not this one.\n"
        "#pragma once\n\n";
    WriteArray(out, "The first names of the member editor, ended by a null entry.", "kFirstNames",
               names.firstNames, true);
    out += "\n";
    WriteArray(out, "The titles of quests 0 to 3 on the main menu's buttons.", "kQuestTitles",
               names.questTitles, false);
    return out;
}

} // namespace content
