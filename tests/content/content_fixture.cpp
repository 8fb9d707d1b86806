/*
 * Turns the shipped tables into text that tests can change, compiles the item table, and searches
 * diagnostics for an expected message. The edits split a text into lines and tab-separated fields,
 * change or drop the row whose first field is the key, and join the lines again, so a row changed
 * in place keeps its line number. ShippedItems gets its text through ContentText, compiles it on
 * the first call and binds the result on each call.
 */
#include "content_fixture.h"

#include "data/item_table.h"
#include "tools/om2-data/items.h"

#include <fstream>
#include <sstream>

namespace fixture {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// Empty fields are kept: "a", tab, tab, "b" gives "a", "" and "b". Even an empty line gives one
// empty field, so element 0 can be read without a check.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        f.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) return f;
        start = tab + 1;
    }
}

int HeaderIndex(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] != '#') return int(i);
    return -1;
}

} // namespace

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ContentText(const std::string& table) {
    return ReadText(std::string(OM2_CONTENT_DIR) + "/" + table + ".tsv");
}

std::string WithField(const std::string& text, const std::string& key, const std::string& column,
                      const std::string& value, int* line) {
    std::vector<std::string> lines = Lines(text);
    int h = HeaderIndex(lines);
    std::vector<std::string> header = Fields(lines[std::size_t(h)]);
    std::size_t col = 0;
    while (col < header.size() && header[col] != column)
        ++col;
    for (std::size_t i = std::size_t(h) + 1; i < lines.size(); ++i) {
        std::vector<std::string> f = Fields(lines[i]);
        // A row too short to have the column is passed over. When no row fits, the rows come back
        // as they were and line is not written.
        if (lines[i].empty() || lines[i][0] == '#' || f[0] != key || col >= f.size()) continue;
        f[col] = value;
        std::string joined;
        for (std::size_t k = 0; k < f.size(); ++k)
            joined += (k ? "\t" : "") + f[k];
        lines[i] = joined;
        if (line) *line = int(i) + 1;
        break;
    }
    return Joined(lines);
}

std::string WithoutRow(const std::string& text, const std::string& key) {
    std::vector<std::string> lines = Lines(text), out;
    for (const std::string& l : lines)
        if (l.empty() || l[0] == '#' || Fields(l)[0] != key) out.push_back(l);
    return Joined(out);
}

const std::vector<ITEM>& ShippedItems() {
    static const std::vector<ITEM> items = [] {
        content::Diagnostics diag;
        return content::CompileItems(
            content::Table::Parse("items.tsv", ContentText("items"), content::kItemColumns, diag),
            diag);
    }();
    // Outside the initializer on purpose: other tests bind their own table or nullptr, so each
    // call must bind this one again.
    BindItemTable(items.data());
    return items;
}

bool HasMessage(const content::Diagnostics& diag, const std::string& file, int line,
                const std::string& text) {
    std::string prefix = line == 0 ? file + ": " : file + ":" + std::to_string(line) + ": ";
    for (const std::string& m : diag.Messages())
        if (m.rfind(prefix, 0) == 0 && m.find(text) != std::string::npos) return true;
    return false;
}

std::string AllMessages(const content::Diagnostics& diag) {
    std::string out;
    for (const std::string& m : diag.Messages())
        out += m + "\n";
    return out;
}

} // namespace fixture
