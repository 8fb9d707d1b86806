// The quest sources of content/quests/: files of sections, each opened by a
// line "[name]". Key sections hold "key<TAB>value" lines, table sections a
// table in the format of the content tables, text sections running text
// (lines are joined with spaces, an empty line starts a new paragraph), and
// the map section exactly 30 lines of 40 characters. Every line keeps its
// place in the file, so that every message names FILE:LINE.
#pragma once

#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct SourceLine {
    int line = 0;
    std::string text;
};

struct Section {
    std::string name;
    Where where; // the "[name]" line
    std::vector<SourceLine> lines;
};

class SourceFile {
  public:
    static SourceFile Parse(const std::string& file, std::string_view text, Diagnostics& diag);
    static SourceFile Read(const std::string& path, const std::string& shownName,
                           Diagnostics& diag);

    const std::string& File() const { return file; }
    // The section of that name, or nullptr; "required" reports a missing one.
    const Section* Find(std::string_view name, Diagnostics* required = nullptr) const;
    // Sections other than the allowed ones are reported.
    void AllowOnly(const std::vector<std::string>& names, Diagnostics& diag) const;

  private:
    std::string file;
    std::vector<Section> sections;
};

// "key<TAB>value" lines, comments and blank lines skipped; each key once and
// from the allowed list.
struct KeyValue {
    Where where;
    std::string value;
};
std::map<std::string, KeyValue> ReadKeys(const std::string& file, const Section& section,
                                         const std::vector<std::string>& allowed,
                                         Diagnostics& diag);

// The section's lines as a table, line numbers kept.
Table ReadTableSection(const std::string& file, const Section& section,
                       const std::vector<std::string>& required, Diagnostics& diag);

// Running text: lines joined with single spaces, "\n" between paragraphs.
// Only printable ASCII is allowed (the pane's font draws nothing else).
std::string ReadTextSection(const std::string& file, const Section& section, Diagnostics& diag);

// "x,y" with x 0-39 and y 0-29.
bool ReadCellField(const Where& where, std::string_view field, std::string_view what, int& x,
                   int& y, Diagnostics& diag);

} // namespace content
