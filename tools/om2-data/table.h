// The one source format of the content: tab-separated tables. A line that
// starts with '#' is a comment, blank lines are skipped, the first other line
// names the columns, and every following line is one row with exactly one
// field per column. "-" stands for an empty field.
#pragma once

#include "tools/om2-data/diagnostics.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct Row {
    Where where;
    std::vector<std::string> fields;
};

class Table {
  public:
    // Parses text; a missing required column or a row of the wrong width is
    // reported and the row is left out.
    static Table Parse(const std::string& file, std::string_view text,
                       const std::vector<std::string>& required, Diagnostics& diag);
    // Reads a file; a file that cannot be read is reported.
    static Table Read(const std::string& path, const std::vector<std::string>& required,
                      Diagnostics& diag);

    const std::string& File() const { return file; }
    const std::vector<Row>& Rows() const { return rows; }
    bool HasColumn(std::string_view name) const { return ColumnOf(name) >= 0; }
    // The field of the named column, "" when the table has no such column.
    const std::string& Field(const Row& row, std::string_view column) const;

  private:
    int ColumnOf(std::string_view name) const;

    std::string file;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

// Joins fields with tabs into one line of a table.
std::string JoinRow(const std::vector<std::string>& fields);

} // namespace content
