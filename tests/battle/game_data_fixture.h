// The game's data files from the run directory (OM2_RUN_DIR), read once per
// test program as the start-up reads them: the game buffers, the tables, the
// quest files' paths and the preset parties.
#pragma once

#include "data/game_buffers.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/startup_load.h"

#include <gtest/gtest.h>

namespace battletest {

inline void LoadGameData() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    ASSERT_EQ(AllocGameBuffers(), 1);
    AimQuestRecordsAtBuffers();
    SetGameDirectory(OM2_RUN_DIR);
    ASSERT_EQ(LoadStartupData(nullptr), 1);
}

} // namespace battletest
