// Outside bytes as a quest file: the first two bytes are the battle counter,
// the rest the file. Whatever the lengths, counts and sizes say, the reader
// stays inside its buffers and either loads a checked battle or refuses.
#include "data_file_fuzz_util.h"

#include "data/quest_file.h"
#include "data/record_check.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::uint16_t counter;
    std::memcpy(&counter, data, 2);
    const std::string path = fuzzfiles::WriteFile("quest.dta", data + 2, size - 2);
    static PROGRESS progress;
    static QUEST quest;
    progress.SetBattle(counter);
    if (LoadQuestBattle(path.c_str(), progress, quest)) {
        if (CheckQuest(quest.Image()) != RecordFault::None) std::abort();
        if (progress.GetBattle() != counter) std::abort();
        volatile std::size_t n = quest.GetStoryText().size() + quest.GetTitleText().size();
        (void)n;
    }
    return 0;
}
