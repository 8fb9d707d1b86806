/*
 * Turns each error into one line of text and appends it; a single entry makes Failed() true.
 */
#include "tools/om2-data/diagnostics.h"

namespace content {

void Diagnostics::Error(const Where& where, const std::string& message) {
    messages.push_back(where.file + ":" + std::to_string(where.line) + ": " + message);
}

void Diagnostics::Error(const std::string& file, const std::string& message) {
    messages.push_back(file + ": " + message);
}

} // namespace content
