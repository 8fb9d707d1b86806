// The automatic player's report: one row per battle played, written as a
// text table (the same table docs/content.md keeps).
#pragma once

#include <string>
#include <vector>

namespace autoplay {

struct BATTLERECORD {
    std::string quest; // the quest's name
    int battle = 0;    // 1 to 10, 11 the epilogue; for training the battle it came before
    long startTicks = 0;
    bool won = false;
    int turns = 0;         // the heroes' sides played
    int heroesLost = 0;    // members dead at the end
    long gold = 0;         // the party's gold at the end
    bool stalled = false;  // stopped after hours of game time without an end
    long gameMs = 0;       // virtual time the battle took (not in the table)
    long spent = 0;        // gold spent in the shops before it (not in the table)
    bool training = false; // the training battle of the genie's services
};

// "| quest | battle | start | result | turns | heroes lost | gold |" and a row
// per record, in the order given; the battle is "training" for the training
// battle; the result is "won", "lost" or "stalled".
std::string ReportTable(const std::vector<BATTLERECORD>& rows);

} // namespace autoplay
