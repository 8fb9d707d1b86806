#include "shell/game/game_seams.h"

#include "battle/saved_game.h"
#include "frontend/party_type_dlg.h"
#include "frontend/quest_map_dlg.h"
#include "frontend/screen_chain.h"
#include "shell/game/init_instance.h"
#include "shell/game/tiled_background.h"
#include "shell/screen_services.h"
#include "ui/text_pane.h"

namespace {

constexpr const char* kPending[] = {
    "PartyScreens.genieServices", // the genie's services
    "MemberStatsDlgProc",         // View in party creation (the statistics)
    "ItemCommand",                // items in battle
    "MagicCommand",               // spells in battle
    "EquipDialog",                // the equipment dialogs
    "GameMenuDialog",             // the battle's game menu
    "ResurrectChooser",           // the resurrect choice
    "QuestToBattleCopier",        // the battle screen
    "EdgeScrollStopper",          // the battle screen
};

} // namespace

void InstallGameSeams() {
    SetScreenServices({ShutdownGame, DrawTiledBackground});
    InstallSavedGames();
    SetQuestPaneTextSource(QuestPaneText);
    SetPartyTypeScreen(PartyTypeDlgProc);
}

std::span<const char* const> PendingSeams() { return kPending; }
