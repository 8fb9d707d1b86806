// The quest battles of the run directory, as the game starts them: the data
// files read once per program, then battle b of quest q set up in a BATTLE
// with the first preset party (the quest's own hero in slot 0), its figures
// drawn from their equipment and every member at its start cell.
#pragma once

#include "battle/screen/battle.h"
#include "data/game_buffers.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/startup_load.h"
#include "shell/startup_bitmaps.h"

#include "w32/gdi.h"
#include "w32/res.h"

#include <cstring>

namespace benchquest {

// The data files and the picture sheets; false when the run directory
// (OM2_RUN_DIR) does not hold them.
inline bool LoadGameData() {
    static const bool loaded = [] {
        for (const STARTUPBITMAP& b : kSheetBitmaps)
            StartupBitmaps.*b.slot = w32::LoadBitmapA(nullptr, b.name);
        if (AllocGameBuffers() != 1) return false;
        AimQuestRecordsAtBuffers();
        SetGameDirectory(OM2_RUN_DIR);
        return LoadStartupData(nullptr) == 1 && StartupBitmaps.hBackGrd != nullptr;
    }();
    return loaded;
}

// Battle b (0 to 9) of quest q (0 to 3) into `battle`, drawn through `dc`.
inline bool StartQuestBattle(BATTLE& battle, int q, int b, w32::HDC dc) {
    if (!LoadGameData()) return false;
    battle.SetQuestStoryText(GameBuffers.pBattleText);
    battle.SetQuestTitle(GameBuffers.pBattleTitle);
    battle.SetQuestEnemies(GameBuffers.pBattleEnemies);
    battle.SetQuestBoxes(GameBuffers.pBattleBoxes);
    QuestProgress.SetBattle(std::uint16_t(b + 1));
    if (LoadQuestBattle(QuestFilePath(q), QuestProgress, CurrentQuest) != 1) return false;
    QUEST& to = *battle.GetQuest();
    to.Image() = CurrentQuest.Image();
    to.SetMagic("GAME");
    std::memcpy(to.GetEnemies(), CurrentQuest.GetEnemies(), kEnemyCapacity * sizeof(ENEMY));
    std::memcpy(to.GetBoxes(), CurrentQuest.GetBoxes(), kBoxCapacity * sizeof(TBOX));
    std::memcpy(GameBuffers.pBattleMap, CurrentQuest.GetCells(), kMapCells * sizeof(std::uint16_t));
    battle.SetupLevel(GameBuffers.pBattleMap, dc, StartupBitmaps.hBackGrd, 0);
    PARTY party = PresetParties[0];
    party.member[0] = QuestHeroes[q];
    battle.SetParty(party);
    for (std::int16_t i = 0; i < party.MemberCount(); ++i)
        battle.ResetHero(i);
    for (std::int16_t i = 0; i < to.GetEnemyCount(); ++i)
        battle.ResetEnemy(i);
    battle.SetupParty(dc);
    return true;
}

} // namespace benchquest
