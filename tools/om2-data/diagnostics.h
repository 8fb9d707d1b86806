// The compiler's error list: every message names the source file and line
// it is about ("items.tsv:12: ..."), and one error anywhere means nothing is
// written.
#pragma once

#include <string>
#include <vector>

namespace content {

struct Where {
    std::string file;
    int line = 0;
};

class Diagnostics {
  public:
    void Error(const Where& where, const std::string& message);
    void Error(const std::string& file, const std::string& message);
    bool Failed() const { return !messages.empty(); }
    const std::vector<std::string>& Messages() const { return messages; }

  private:
    std::vector<std::string> messages;
};

} // namespace content
