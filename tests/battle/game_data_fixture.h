// The game's data files from the run directory (OM2_RUN_DIR), read once per
// test program as the start-up reads them: the game buffers, the tables, the
// quest files' paths and the preset parties.
#pragma once

#include "support/quest_battle.h"

#include <gtest/gtest.h>

namespace battletest {

inline void LoadGameData() {
    ASSERT_TRUE(questbattle::LoadGameData());
}

} // namespace battletest
