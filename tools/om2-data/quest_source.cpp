/*
 * Splits a quest source into named sections and offers a reader for each form of content. Parse
 * sorts lines into sections without interpreting them, so comments and blank lines stay in and
 * each reader decides what they mean. Callers find a section with Find and pass it on with the
 * file name, which the readers need for their messages. Errors go to the Diagnostics object and
 * reading continues, so one run can report several.
 */
#include "tools/om2-data/quest_source.h"

#include "data/quest.h"
#include "tools/om2-data/values.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {

namespace {

// The brackets must be the very first and last characters, with something between them: "[]" or a
// heading with a trailing space is an ordinary line.
bool IsHeading(std::string_view line) {
    return line.size() > 2 && line.front() == '[' && line.back() == ']';
}

bool IsComment(std::string_view line) {
    return line.empty() || line.front() == '#' ||
           line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

SourceFile SourceFile::Parse(const std::string& file, std::string_view text, Diagnostics& diag) {
    SourceFile out;
    out.file = file;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        // The last line may lack a line break; substr with npos then takes the rest of the text.
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsHeading(line)) {
            Section s{std::string(line.substr(1, line.size() - 2)), {file, lineNo}, {}};
            // A repeated section is reported but still added, so its lines don't run into the
            // section before it. Find returns the first of that name.
            for (const Section& seen : out.sections)
                if (seen.name == s.name)
                    diag.Error(s.where, "the section [" + s.name + "] appears twice");
            out.sections.push_back(std::move(s));
            continue;
        }
        if (out.sections.empty()) {
            if (!IsComment(line))
                diag.Error(Where{file, lineNo}, "text before the first [section] line");
            continue;
        }
        out.sections.back().lines.push_back({lineNo, std::string(line)});
    }
    return out;
}

SourceFile SourceFile::Read(const std::string& path, const std::string& shownName,
                            Diagnostics& diag) {
    // Binary mode passes the bytes through unchanged; Parse removes the '\r' of CRLF line ends
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diag.Error(shownName, "cannot be read");
        SourceFile none;
        // The empty result keeps its name so that later messages, such as those from Find, still
        // name the file.
        none.file = shownName;
        return none;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(shownName, ss.str(), diag);
}

// The pointer refers into this object's own list, so it must not outlive the SourceFile.
const Section* SourceFile::Find(std::string_view name, Diagnostics* required) const {
    for (const Section& s : sections)
        if (s.name == name) return &s;
    if (required) required->Error(file, "has no [" + std::string(name) + "] section");
    return nullptr;
}

void SourceFile::AllowOnly(const std::vector<std::string>& names, Diagnostics& diag) const {
    for (const Section& s : sections)
        if (std::find(names.begin(), names.end(), s.name) == names.end())
            diag.Error(s.where, "there is no section [" + s.name + "] in this kind of file");
}

std::map<std::string, KeyValue> ReadKeys(const std::string& file, const Section& section,
                                         const std::vector<std::string>& allowed,
                                         Diagnostics& diag) {
    std::map<std::string, KeyValue> out;
    for (const SourceLine& l : section.lines) {
        if (IsComment(l.text)) continue;
        Where where{file, l.line};
        std::size_t tab = l.text.find('\t');
        if (tab == std::string::npos) {
            diag.Error(where, "expected key<TAB>value");
            continue;
        }
        std::string key = l.text.substr(0, tab);
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            diag.Error(where, "unknown key \"" + key + "\"");
            continue;
        }
        if (out.count(key)) {
            diag.Error(where, "the key \"" + key + "\" is given twice");
            continue;
        }
        // The value is everything after the first tab, further tabs included, and may be empty.
        // For a repeated key the first value stands.
        out[key] = {where, l.text.substr(tab + 1)};
    }
    return out;
}

Table ReadTableSection(const std::string& file, const Section& section,
                       const std::vector<std::string>& required, Diagnostics& diag) {
    // Empty lines stand in for everything above the section, so that the
    // table's own line numbers are the file's.
    std::string text(std::size_t(section.where.line), '\n');
    int at = section.where.line;
    for (const SourceLine& l : section.lines) {
        text.append(std::size_t(l.line - at - 1), '\n');
        text += l.text + "\n";
        at = l.line;
    }
    return Table::Parse(file, text, required, diag);
}

std::string ReadTextSection(const std::string& file, const Section& section, Diagnostics& diag) {
    std::string out;
    bool paragraphBreak = false;
    for (const SourceLine& l : section.lines) {
        std::string_view t = l.text;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
            t.remove_suffix(1);
        if (t.empty()) {
            // Blank lines before any text make no break, and several in a row make one: "A", "b",
            // "", "", "C" becomes "A b\nC".
            paragraphBreak = !out.empty();
            continue;
        }
        for (char c : t)
            if (c < 0x20 || c > 0x7e) {
                diag.Error(Where{file, l.line}, "texts keep to printable ASCII characters");
                break;
            }
        if (!out.empty()) out += paragraphBreak ? "\n" : " ";
        out += t;
        paragraphBreak = false;
    }
    return out;
}

bool ReadCellField(const Where& where, std::string_view field, std::string_view what, int& x,
                   int& y, Diagnostics& diag) {
    std::size_t comma = field.find(',');
    if (comma == std::string_view::npos) {
        diag.Error(where, std::string(what) + " \"" + std::string(field) + "\" is not column,row");
        return false;
    }
    long cx = 0, cy = 0;
    bool ok = ReadInt(where, field.substr(0, comma), std::string(what) + " column", 0,
                      kMapWidth - 1, cx, diag);
    // ReadInt stands before "&& ok" so that the row is checked even when the column was bad.
    // "12,7" gives x = 12 and y = 7; use them only when the result is true.
    ok = ReadInt(where, field.substr(comma + 1), std::string(what) + " row", 0, kMapHeight - 1, cy,
                 diag) &&
         ok;
    x = int(cx);
    y = int(cy);
    return ok;
}

} // namespace content
