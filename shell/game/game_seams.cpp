#include "shell/game/game_seams.h"

#include "battle/battle_start.h"
#include "battle/saved_game.h"
#include "frontend/quest_map_dlg.h"
#include "shell/game/init_instance.h"
#include "shell/game/tiled_background.h"
#include "shell/screen_services.h"
#include "ui/text_pane.h"

namespace {

constexpr const char* kPending[] = {
    "PartyScreens.partyType",     // party creation
    "PartyScreens.genieServices", // the genie's services
    "ItemCommand",                // items in battle
    "MagicCommand",               // spells in battle
    "EquipDialog",                // the equipment dialogs
    "GameMenuDialog",             // the battle's game menu
    "ResurrectChooser",           // the resurrect choice
    "ItemSecondStep",             // items in battle (command mode 12)
    "MagicSecondStep",            // spells in battle (command mode 15)
    "HeroInfoDlgProc",            // the battle dialogs (38)
    "EnemyInfoDlgProc",           // the battle dialogs (39)
    "QuestEndDlgProc",            // the battle dialogs (40, 61)
    "TreasureLeftDlgProc",        // the battle dialogs (47)
    "TreasureDoneDlgProc",        // the battle dialogs (48)
    "GenieServicesDlgProc",       // the genie's services after a battle (19)
};

} // namespace

void InstallGameSeams() {
    SetScreenServices({ShutdownGame, DrawTiledBackground});
    InstallSavedGames();
    InstallBattleScreen();
    SetQuestPaneTextSource(QuestPaneText);
}

std::span<const char* const> PendingSeams() { return kPending; }
