/*
 * Turns battle records into a Markdown table held in one string, which a caller can compare, print
 * or write to a file as it is.
 */
#include "battle_report.h"

#include <sstream>
#include <string>

namespace autoplay {

std::string ReportTable(const std::vector<BATTLERECORD>& rows) {
    std::ostringstream out;
    out << "| quest | battle | start | result | turns | heroes lost | gold |\n"
        << "|---|---|---|---|---|---|---|\n";
    // `won` is looked at first, so "stalled" shows only for a battle not won.
    for (const BATTLERECORD& r : rows)
        out << "| " << r.quest << " | "
            << (r.training ? std::string("training") : std::to_string(r.battle)) << " | "
            << r.startTicks << " | "
            << (r.won       ? "won"
                : r.stalled ? "stalled"
                            : "lost")
            << " | " << r.turns << " | " << r.heroesLost << " | " << r.gold << " |\n";
    return out.str();
}

} // namespace autoplay
