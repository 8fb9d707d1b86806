/*
 * Reads tab-separated text into a Table and joins fields back into lines. Read loads the file and
 * hands its text to Parse, which takes the first line that is not skipped as the header and the
 * later ones as rows. Rows are kept only at the header's width, and Field relies on that when it
 * turns a column name into an index.
 */
#include "tools/om2-data/table.h"

#include <fstream>
#include <sstream>

namespace content {

namespace {

// Empty fields are kept: a line with two tabs in a row has an empty field between them, and n tabs
// give n + 1 fields.
std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// The '#' must be the very first character; after a space it is ordinary data.
bool IsSkipped(std::string_view line) {
    return line.empty() || line.front() == '#' ||
           line.find_first_not_of(" \t") == std::string_view::npos;
}

// Field returns a reference, so its answer for an unknown column must be an object that outlives
// the call.
const std::string kEmpty;

} // namespace

Table Table::Parse(const std::string& file, std::string_view text,
                   const std::vector<std::string>& required, Diagnostics& diag) {
    Table t;
    t.file = file;
    int lineNo = 0;
    bool haveHeader = false;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
        // Without a further newline, pos is set past the end of the text, which ends the loop
        // after this line.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // Files with CRLF endings would otherwise have a '\r' stuck to the last column's name and
        // to the last field of a row.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsSkipped(line)) continue;
        Where where{file, lineNo};
        if (!haveHeader) {
            t.columns = SplitTabs(line);
            haveHeader = true;
            for (const std::string& c : required)
                if (!t.HasColumn(c)) diag.Error(where, "the header has no column \"" + c + "\"");
            continue;
        }
        Row row{where, SplitTabs(line)};
        if (row.fields.size() != t.columns.size()) {
            diag.Error(where, "expected " + std::to_string(t.columns.size()) +
                                  " tab-separated fields, found " +
                                  std::to_string(row.fields.size()));
            continue;
        }
        t.rows.push_back(std::move(row));
    }
    if (!haveHeader) diag.Error(Where{file, lineNo}, "the table has no header line");
    return t;
}

Table Table::Read(const std::string& path, const std::vector<std::string>& required,
                  Diagnostics& diag) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diag.Error(path, "cannot be read");
        Table t;
        t.file = path;
        return t;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(path, text.str(), required, diag);
}

int Table::ColumnOf(std::string_view name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return int(i);
    return -1;
}

// The row must come from this table, as the index is not checked against the row's own width.
const std::string& Table::Field(const Row& row, std::string_view column) const {
    int i = ColumnOf(column);
    return i < 0 ? kEmpty : row.fields[std::size_t(i)];
}

std::string JoinRow(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '\t';
        out += fields[i];
    }
    return out;
}

} // namespace content
