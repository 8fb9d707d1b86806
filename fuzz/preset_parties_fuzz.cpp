// Outside bytes as the preset-party file: five parties, each checked before
// any is kept.
#include "data_file_fuzz_util.h"

#include "data/quest_file.h"
#include "data/record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfiles::WriteFile("pp.dta", data, size);
    static PARTY parties[5];
    if (LoadPresetParties(path.c_str(), parties))
        for (const PARTY& p : parties)
            if (CheckParty(p) != RecordFault::None) std::abort();
    return 0;
}
