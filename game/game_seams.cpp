/*
 * Connects the hooks of the lower libraries to the dialogs, commands and painters that fill them,
 * in one straight run of calls whose results are not looked at. RunGame makes that run after the
 * single-copy test and before it registers the window classes.
 */
#include "game/game_seams.h"

#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialogs.h"
#include "battle/screen/battle_screen_hooks.h"
#include "battle/screen/battle_start.h"
#include "battle/commands/hero_commands.h"
#include "battle/commands/item_commands.h"
#include "battle/commands/magic_commands.h"
#include "battle/commands/panel_commands.h"
#include "battle/saves/saved_game.h"
#include "battle/turn/turn_engine.h"
#include "frontend/genie_services_dlg.h"
#include "frontend/info_dlgs.h"
#include "frontend/party_create_dlg.h"
#include "frontend/party_type_dlg.h"
#include "frontend/quest_map_dlg.h"
#include "frontend/screen_chain.h"
#include "party/equip_dlgs.h"
#include "party/inventory_dlg.h"
#include "party/party_dialogs.h"
#include "party/stats_dlg.h"
#include "game/init_instance.h"
#include "game/tiled_background.h"
#include "shell/screen_services.h"
#include "ui/text_pane.h"

#include <array>

namespace {

// Empty: every hook's owner is built.
constexpr std::array<const char*, 0> kPending{};

} // namespace

// Has to come before the main window is created: creating a window already sends messages to
// MainWndProc, and the first paint happens inside InitInstanceWith, so a hook set later could be
// asked for while still empty.
void InstallGameSeams() {
    // Closing the window depends on this hook: ShutdownGame posts the quit message that ends
    // RunGame's loop.
    SetGameShutdown(ShutdownGame);
    SetBackgroundPainter(DrawTiledBackground);
    InstallSavedGames();
    InstallBattleScreen();
    SetQuestPaneTextSource(QuestPaneText);
    SetPartyTypeScreen(PartyTypeDlgProc);
    SetMemberStatsDlgProc(StatsDlgProc);
    InstallBattleDialogRows();
    SetItemCommand(CH_Item);
    SetMagicCommand(CH_Magic);
    SetGameMenuDialog(RunGameMenu);
    SetResurrectChooser(ChooseResurrectHero);
    SetInformationDlgProc(InformationDlgProc);
    SetReadOnlyInventoryDlgProc(InventoryDlgProc);
    RegisterPartyDialogs();
    // GenieServicesDlgProc fills two hooks, this one and SetGenieServicesDlgProc below, so a
    // replacement has to be given to both.
    SetGenieServicesScreen(GenieServicesDlgProc);
    SetEquipDialog(RunEquipDialog);
    SetItemSecondStep(CH_Item_2);
    SetMagicSecondStep(CH_Magic_2);
    SetHeroInfoDlgProc(HeroStatsDlgProc);
    SetEnemyInfoDlgProc(EnemyStatsDlgProc);
    SetQuestEndDlgProc(QuestEndDlgProc);
    SetTreasureLeftDlgProc(TreasureLeftDlgProc);
    SetTreasureDoneDlgProc(TreasureDoneDlgProc);
    SetGenieServicesDlgProc(GenieServicesDlgProc);
}

std::span<const char* const> PendingSeams() {
    // The span refers to a constant with static storage, so it stays valid for the whole run.
    return kPending;
}
