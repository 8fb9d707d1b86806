// Outside bytes as the training file (one battle record tagged "QUST").
#include "data_file_fuzz_util.h"

#include "data/quest_file.h"
#include "data/record_check.h"

// The quest is static and keeps its contents between inputs, so the checks run only after Loaded;
// a refused file may leave anything from before, and nothing here looks at it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfiles::WriteFile("train.dta", data, size);
    static QUEST quest;
    if (ReadQuestFile(path.c_str(), quest) == QuestFileResult::Loaded) {
        if (CheckQuest(quest.Image()) != RecordFault::None) std::abort();
        for (std::uint16_t i = 0; i < quest.GetEnemyCount(); ++i)
            if (CheckEnemy(*quest.GetEnemy(i)) != RecordFault::None) std::abort();
    }
    return 0;
}
