#include "shell/game/game_seams.h"

#include "battle/hero_commands.h"
#include "battle/saved_game.h"
#include "frontend/genie_services_dlg.h"
#include "frontend/screen_chain.h"
#include "frontend/quest_map_dlg.h"
#include "party/equip_dlgs.h"
#include "party/party_dialogs.h"
#include "shell/game/init_instance.h"
#include "shell/game/tiled_background.h"
#include "shell/screen_services.h"
#include "ui/text_pane.h"

namespace {

constexpr const char* kPending[] = {
    "PartyScreens.partyType",     // party creation
    "ItemCommand",                // items in battle
    "MagicCommand",               // spells in battle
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
    RegisterPartyDialogs();
    SetGenieServicesScreen(GenieServicesDlgProc);
    SetEquipDialog(RunEquipDialog);
}

std::span<const char* const> PendingSeams() { return kPending; }
