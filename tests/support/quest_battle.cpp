/*
 * Sets up a quest battle from the game's global buffers, sheets and records in a BATTLE the caller
 * owns. StartQuestBattle loads what is needed, reads the quest into CurrentQuest, copies it into
 * the battle's own quest and then places party and enemies. ShowFirstTurn relies on the party this
 * leaves behind. A later start writes its map into the same global buffer.
 */
#include "quest_battle.h"

#include "battle/grid/node_list.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/startup_load.h"
#include "shell/startup_bitmaps.h"

#include "w32/gdi.h"
#include "w32/res.h"

#include <cstring>

namespace questbattle {

void BindGameSheets() {
    static bool bound = false;
    if (bound) return;
    // Set before loading, so a sheet that failed is not tried again; StartQuestBattle checks the
    // background sheet for null.
    bound = true;
    for (const STARTUPBITMAP& b : kSheetBitmaps)
        StartupBitmaps.*b.slot = w32::LoadBitmapA(nullptr, b.name);
}

bool LoadGameData() {
    // The static keeps the first outcome, a failure too: later calls return it without allocating
    // or reading again.
    static const bool loaded = [] {
        if (AllocGameBuffers() != 1) return false;
        TagTemplates();
        AimQuestRecordsAtBuffers();
        SetGameDirectory(OM2_RUN_DIR);
        return LoadStartupData(nullptr) == 1;
    }();
    return loaded;
}

bool StartQuestBattle(BATTLE& battle, int q, int b, w32::HDC dc) {
    BindGameSheets();
    if (!LoadGameData() || StartupBitmaps.hBackGrd == nullptr) return false;
    battle.SetQuestStoryText(GameBuffers.pBattleText);
    battle.SetQuestTitle(GameBuffers.pBattleTitle);
    battle.SetQuestEnemies(GameBuffers.pBattleEnemies);
    battle.SetQuestBoxes(GameBuffers.pBattleBoxes);
    // Callers count battles from 0, the progress record from 1: b = 0 is stored as 1.
    QuestProgress.SetBattle(std::uint16_t(b + 1));
    if (LoadQuestBattle(QuestFilePath(q), QuestProgress, CurrentQuest) != 1) return false;
    QUEST& to = *battle.GetQuest();
    to.Image() = CurrentQuest.Image();
    to.SetMagic("GAME");
    // Enemies and boxes are copied to their full capacity, whatever number the quest uses.
    std::memcpy(to.GetEnemies(), CurrentQuest.GetEnemies(), kEnemyCapacity * sizeof(ENEMY));
    std::memcpy(to.GetBoxes(), CurrentQuest.GetBoxes(), kBoxCapacity * sizeof(TBOX));
    std::memcpy(GameBuffers.pBattleMap, CurrentQuest.GetCells(), kMapCells * sizeof(std::uint16_t));
    battle.SetupLevel(GameBuffers.pBattleMap, dc, StartupBitmaps.hBackGrd, 0);
    // A copy, so putting the quest's hero in front leaves the preset party as it was for the next
    // battle.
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

void ShowFirstTurn(BATTLE& battle) {
    const int members = battle.GetParty()->MemberCount();
    NODELIST* heroes = battle.NewHighlightList();
    for (int i = 0; i < members; ++i)
        heroes->AppendPacked(battle.GetHero(std::int16_t(i))->creature.GetLocation(), i, 0);
    heroes->SetCount(std::int16_t(members));
    battle.CenterOn(battle.GetHero(0)->creature.GetLocation());
    GameFlags.Set(flags::Phase, flags::PhaseBattle);
}

} // namespace questbattle
