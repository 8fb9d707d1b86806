// The whole content: content/ in, the data files and the names header out.
// Everything is compiled and checked in memory first; the files are written
// only when not a single check failed.
#pragma once

#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/images.h"

#include <map>
#include <string>
#include <vector>

namespace content {

struct CompiledContent {
    std::map<std::string, Bytes> files; // by file name: items.dta ...
    std::string namesHeader;
    std::string itemReport;         // the shop table of docs/content.md
    std::string questReport;        // the battles' difficulty table of docs/content.md
    std::vector<std::string> notes; // what was left out, and why
};

CompiledContent CompileContent(const std::string& contentDir, Diagnostics& diag);

// Writes every file into outDir and the header to headerPath (when not
// empty), each through a temporary name; false with a reason on failure.
bool WriteContent(const CompiledContent& content, const std::string& outDir,
                  const std::string& headerPath, std::string& error);

} // namespace content
